#pragma once

#include "geometry/point.h"
#include "geometry/rect.h"

// Non-vertical straight line y = slope * x + intercept.
struct LineEquation {
    double slope = 0.0;
    double intercept = 0.0;
};

// The line through a and b. Returns true, leaving line unwritten, when it is vertical
// (a.x == b.x).
bool lineThrough(LineEquation& line, const CPoint& a, const CPoint& b) noexcept;

// The perpendicular to line through point. Returns true, leaving perpendicular unwritten, when
// it would be vertical (line's slope is 0).
bool perpendicularLine(LineEquation& perpendicular, const LineEquation& line,
                       const CPoint& point) noexcept;

// The crossing of two lines, rounded; y is taken from line1. Returns false, leaving crossing
// unwritten, when the slopes are equal.
bool intersectLines(const LineEquation& line1, const LineEquation& line2,
                    CPoint& crossing) noexcept;
// The same crossing unrounded, for callers whose crossing may lie beyond the int range.
bool intersectLines(const LineEquation& line1, const LineEquation& line2, double& x,
                    double& y) noexcept;

// Whether the infinite line through a and b meets the closed rectangle, judged at the rounded
// points where it crosses the lines of the four edges.
bool lineCrossesRect(const CRect& rect, const CPoint& a, const CPoint& b) noexcept;

// Whether the segment from a to b meets the closed rectangle; the crossing points with the lines
// of the edges are truncated toward zero.
bool segmentIntersectsRect(const CRect& rect, const CPoint& a, const CPoint& b) noexcept;
