#pragma once

#include <vector>

#include "geometry/point.h"
#include "geometry/rect.h"

// Every distance is a Euclidean length rounded with roundToInt (exact halves round down).
// INT_MAX stands for no distance at all.

int distance(const CPoint& a, const CPoint& b) noexcept;

double square(int a) noexcept;

// Distance from point to the segment from a to b.
int distanceToSegment(const CPoint& a, const CPoint& b, const CPoint& point) noexcept;

// The point of the segment from a to b nearest to point (the rounded foot of the perpendicular,
// or an end when the foot lies beyond it).
CPoint nearestPointOnSegment(const CPoint& a, const CPoint& b, const CPoint& point) noexcept;

// Whether point (the middle argument) lies on the segment from a to b, at rounded distance 0.
bool pointOnSegment(const CPoint& a, const CPoint& point, const CPoint& b) noexcept;

bool nearSegment(const CPoint& point, const CPoint& a, const CPoint& b, int tolerance) noexcept;

// Whether the ray from point toward increasing y crosses the edge from a to b. An edge counts
// when point.x lies strictly between its ends or equals its end b's x; vertical edges never do.
bool crossesRay(const CPoint& a, const CPoint& b, const CPoint& point) noexcept;

// INT_MAX for fewer than two points.
int distanceToPolyline(const std::vector<CPoint>& points, const CPoint& point) noexcept;

// Distance to the outline of the implicitly closed polygon, 0 inside; INT_MAX for fewer than two
// points.
int distanceToPolygon(const std::vector<CPoint>& points, const CPoint& point) noexcept;

int distanceToRectOutline(const CRect& rect, const CPoint& point) noexcept;

// Where the ray from centre toward point meets the ellipse with semi-axes a (along x) and b
// (along y) around centre; centre itself when an axis is 0.
CPoint ellipseRayPoint(const CPoint& centre, int a, int b, const CPoint& point) noexcept;

// Distance from point to the ellipse inscribed in rect, measured along the ray from its centre
// (exact on the axes and for circles only).
int distanceToEllipse(const CRect& rect, const CPoint& point) noexcept;
