#pragma once

#include <vector>

#include "geometry/bezier_vertex.h"
#include "geometry/point.h"
#include "geometry/rect.h"
#include "geometry/segment.h"

// A cubic Bezier piece is given as two anchor + control pairs: first holds the start anchor in
// p1 and its control point in p2, second the end anchor in p1 and its control point in p2.
// Every piece is sampled at the same 33 inner parameters (0.03, 0.06, ..., 0.99); the end anchor
// stands in for the parameter 1.

// Smallest distance from point to the polyline of the start anchor, the samples and the end
// anchor.
int distanceToBezier(const CSegment& first, const CSegment& second, const CPoint& point) noexcept;

// Bounds of the anchors and the samples; the control points are not taken in.
CRect bezierBounds(const CSegment& first, const CSegment& second) noexcept;

// Appends 35 points: the start anchor, the 33 samples, the end anchor.
void flattenBezier(std::vector<CPoint>& points, const CSegment& first, const CSegment& second);

// Appends every piece between consecutive vertices with flattenBezier, so every inner anchor
// appears twice in a row; nothing for fewer than two vertices.
void flattenPolyBezier(const std::vector<CBezierVertex>& vertices, std::vector<CPoint>& points);
