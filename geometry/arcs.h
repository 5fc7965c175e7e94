#pragma once

#include <vector>

#include "geometry/point.h"
#include "geometry/rect.h"
#include "geometry/segment.h"

// Ellipses here are axis-aligned: (x - cx)^2 + k^2 * (y - cy)^2 = rx^2, with the aspect k and
// ry = rx / k. Scaling y by k turns such an ellipse into a circle of radius rx. The "positive
// side" of a directed line from u to v holds the points x with cross(v - u, x - u) > 0.

// The ellipse of aspect k through three points (the circle for k = 1). Collinear or coinciding
// points, or k = 0, give p1 as the centre and radii 0.
void ellipseThrough3Points(CPoint& centre, int& rx, int& ry, const CPoint& p1, const CPoint& p2,
                           const CPoint& p3, double k) noexcept;

// The bounds of ellipseThrough3Points: the single point p1 for collinear points.
CRect ellipseBoundsThrough3Points(const CPoint& p1, const CPoint& p2, const CPoint& p3,
                                  double k) noexcept;

// One cubic Bezier piece from a to b for the shorter elliptic arc of radius rx (in the space
// scaled by k) over the chord; it bulges to the negative side of the line from a to b. Results
// are the pairs (a, control 1) and (b, control 2). A radius of 0, equal ends or k = 0 give the
// straight piece (both controls at a).
void arcToBezier(CSegment& first, CSegment& second, const CPoint& a, const CPoint& b, int rx,
                 int ry, double k) noexcept;

// arcToBezier followed by distanceToBezier, bezierBounds or flattenBezier.
int distanceToArc(const CPoint& a, const CPoint& b, int rx, int ry, double k,
                  const CPoint& point) noexcept;
CRect arcBounds(const CPoint& a, const CPoint& b, int rx, int ry, double k) noexcept;
void flattenArc(std::vector<CPoint>& points, const CPoint& a, const CPoint& b, int rx, int ry,
                double k);

// The point at the given distance from the chord's midpoint (integer halves) on its
// perpendicular bisector, on the positive side of the line from p to q.
CPoint circleCentreFromChord(const CPoint& p, const CPoint& q, int distance) noexcept;

// The centre of the circle of the given radius through p and q, on the positive side of the line
// from p to q; centre is left alone when the chord is not shorter than the diameter.
void centreFromChordAndRadius(CPoint& centre, const CPoint& p, const CPoint& q,
                              int radius) noexcept;

// The middle point of the shorter arc of that circle, on the side opposite its centre.
void arcApexFromChordAndRadius(CPoint& apex, const CPoint& p, const CPoint& q, int radius) noexcept;

// Swaps a and b when m lies on the positive side of the line from a to b, so that m lies on the
// side to which arcToBezier bulges.
void orderArcEnds(CPoint& a, const CPoint& m, CPoint& b) noexcept;

// Whether centre and m lie strictly on the same side of the chord line through a with the given
// slope (a vertical chord when a.x == b.x): the arc through m is longer than half the ellipse.
bool arcNeedsSplit(const CPoint& centre, const CPoint& a, const CPoint& m, const CPoint& b,
                   double chordSlope) noexcept;

// The point of the ellipse whose x mirrors the chord's midpoint through the centre, on the
// other side of the centre in y than that midpoint.
CPoint arcFarPoint(const CPoint& centre, const CPoint& a, const CPoint& b, double k,
                   int ry) noexcept;

// Angle from p to q about centre in whole degrees, between -360 and 360; both directions are
// taken in [0, 360) first.
int sweepDegrees(const CPoint& p, const CPoint& centre, const CPoint& q) noexcept;

// Arcs through three points: from a through m to b on the ellipse of aspect k through them.
// m chooses the side and whether the arc is cut into two pieces; it is not an end of a piece.
// Collinear points give the straight segment between the ends.
int distanceToArc3(const CPoint& a, const CPoint& m, const CPoint& b, double k,
                   const CPoint& point) noexcept;
CRect arc3Bounds(const CPoint& a, const CPoint& m, const CPoint& b, double k) noexcept;
// Returns whether the ellipse's radii differ.
bool flattenArc3(std::vector<CPoint>& points, const CPoint& a, const CPoint& m, const CPoint& b,
                 double k);

// Appends the outline of the ellipse inscribed in rect, 70 points once around: the left half
// from the bottom point up, then the right half from the top point down. A rectangle of height 0
// gives its horizontal line from left to right and back.
void flattenEllipse(std::vector<CPoint>& points, const CRect& rect);
