#include "geometry/distances.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>

#include "geometry/lines.h"
#include "util/numbers.h"

namespace {

// Which end replaces a foot point beyond the segment when both ends are equally far from it.
enum class TieEnd { kStart, kEnd };

CPoint footPoint(const CPoint& a, const CPoint& b, const CPoint& point, TieEnd tie) noexcept {
    LineEquation line;
    CPoint foot;
    if (lineThrough(line, a, b)) {
        foot = a == b ? a : CPoint(a.x, point.y);
    } else if (line.slope == 0.0) {
        foot = CPoint(point.x, a.y);
    } else {
        LineEquation perpendicular;
        perpendicularLine(perpendicular, line, point);
        intersectLines(perpendicular, line, foot);
    }
    const int lengthAB = distance(a, b);
    const int fromA = distance(a, foot);
    const int fromB = distance(b, foot);
    if (fromA > lengthAB || fromB > lengthAB) {
        if (fromB > fromA) {
            foot = a;
        } else if (fromB < fromA) {
            foot = b;
        } else {
            foot = tie == TieEnd::kStart ? a : b;
        }
    }
    return foot;
}

// Whether the line through a and b, at point.x, lies strictly ahead of point on the ray toward
// increasing y; the edge must not be vertical.
bool rayMeetsEdgeLine(const CPoint& a, const CPoint& b, const CPoint& point) noexcept {
    const double ax = intToDouble(a.x);
    const double ay = intToDouble(a.y);
    const double edgeY =
        (ay - intToDouble(b.y)) / (ax - intToDouble(b.x)) * (intToDouble(point.x) - ax) + ay;
    return intToDouble(point.y) < edgeY;
}

// Crossing test of the inside count: an edge counts when exactly one of its ends lies at or left
// of point.x, so every vertex is counted once whatever the edges' directions, and a point level
// with an extreme vertex but outside the polygon is not counted in.
bool edgeCrossesRayHalfOpen(const CPoint& a, const CPoint& b, const CPoint& point) noexcept {
    return (a.x <= point.x) != (b.x <= point.x) && rayMeetsEdgeLine(a, b, point);
}

}  // namespace

int distance(const CPoint& a, const CPoint& b) noexcept {
    const double deltaX = intToDouble(b.x) - intToDouble(a.x);
    const double deltaY = intToDouble(b.y) - intToDouble(a.y);
    return roundToInt(std::sqrt(deltaX * deltaX + deltaY * deltaY));
}

double square(int a) noexcept {
    return intToDouble(a) * intToDouble(a);
}

int distanceToSegment(const CPoint& a, const CPoint& b, const CPoint& point) noexcept {
    return distance(point, footPoint(a, b, point, TieEnd::kEnd));
}

CPoint nearestPointOnSegment(const CPoint& a, const CPoint& b, const CPoint& point) noexcept {
    return footPoint(a, b, point, TieEnd::kStart);
}

bool pointOnSegment(const CPoint& a, const CPoint& point, const CPoint& b) noexcept {
    return distanceToSegment(a, b, point) == 0;
}

bool nearSegment(const CPoint& point, const CPoint& a, const CPoint& b, int tolerance) noexcept {
    return distanceToSegment(a, b, point) <= tolerance;
}

bool crossesRay(const CPoint& a, const CPoint& b, const CPoint& point) noexcept {
    if (a.x == b.x) {
        return false;
    }
    // Compared instead of multiplied, so that far-apart coordinates cannot overflow.
    const bool strictlyBetween =
        (a.x < point.x && point.x < b.x) || (b.x < point.x && point.x < a.x);
    return (strictlyBetween || point.x == b.x) && rayMeetsEdgeLine(a, b, point);
}

int distanceToPolyline(const std::vector<CPoint>& points, const CPoint& point) noexcept {
    int best = INT_MAX;
    for (std::size_t i = 1; i < points.size(); ++i) {
        best = std::min(best, distanceToSegment(points[i - 1], points[i], point));
    }
    return best;
}

int distanceToPolygon(const std::vector<CPoint>& points, const CPoint& point) noexcept {
    const size_t n = points.size();
    if (n < 2) {
        return INT_MAX;
    }
    int crossings = 0;
    int best = INT_MAX;
    for (std::size_t i = 0; i < n; ++i) {
        const CPoint& start = points[i];
        const CPoint& end = points[(i + 1) % n];
        if (edgeCrossesRayHalfOpen(start, end, point)) {
            ++crossings;
        }
        best = std::min(best, distanceToSegment(start, end, point));
    }
    return crossings % 2 == 1 ? 0 : best;
}

int distanceToRectOutline(const CRect& rect, const CPoint& point) noexcept {
    const CPoint corners[] = {rect.topLeft(), topRight(rect), rect.bottomRight(), bottomLeft(rect)};
    int best = INT_MAX;
    for (std::size_t i = 0; i < 4; ++i) {
        best = std::min(best, distanceToSegment(corners[i], corners[(i + 1) % 4], point));
    }
    return best;
}

CPoint ellipseRayPoint(const CPoint& centre, int a, int b, const CPoint& point) noexcept {
    if (a == 0 || b == 0) {
        return centre;
    }
    if (centre.x == point.x) {
        return CPoint(centre.x, point.y < centre.y ? centre.y - b : centre.y + b);
    }
    const double slope = (intToDouble(point.y) - intToDouble(centre.y)) /
                         (intToDouble(point.x) - intToDouble(centre.x));
    int x = roundToInt(intToDouble(a) * intToDouble(b) /
                       std::sqrt(square(b) + square(a) * slope * slope));
    if (point.x < centre.x) {
        x = -x;
    }
    const int y = roundToInt(slope * intToDouble(x));
    return CPoint(centre.x + x, centre.y + y);
}

int distanceToEllipse(const CRect& rect, const CPoint& point) noexcept {
    return distance(point,
                    ellipseRayPoint(rect.center(), rect.width() / 2, rect.height() / 2, point));
}
