#include "geometry/distances.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>

#include "geometry/int_math.h"
#include "geometry/lines.h"
#include "util/numbers.h"
#include "util/saturating.h"

namespace {

// Which end replaces a foot point beyond the segment when both ends are equally far from it.
enum class TieEnd { kStart, kEnd };

// A point whose coordinates are whole numbers that need not fit an int: a foot point on the line
// through a segment with extreme ends can lie beyond the int range.
struct WholePoint {
    double x = 0.0;
    double y = 0.0;
};

WholePoint wholePoint(const CPoint& point) noexcept {
    return {intToDouble(point.x), intToDouble(point.y)};
}

// The rounded length from a to b, kept as a double so that long lengths still compare.
double roundedLength(const WholePoint& a, const WholePoint& b) noexcept {
    const double deltaX = b.x - a.x;
    const double deltaY = b.y - a.y;
    return roundToWhole(std::sqrt(deltaX * deltaX + deltaY * deltaY));
}

WholePoint footPoint(const CPoint& a, const CPoint& b, const CPoint& point, TieEnd tie) noexcept {
    LineEquation line;
    WholePoint foot;
    if (lineThrough(line, a, b)) {
        foot = wholePoint(a == b ? a : CPoint(a.x, point.y));
    } else if (line.slope == 0.0) {
        foot = wholePoint(CPoint(point.x, a.y));
    } else {
        LineEquation perpendicular;
        perpendicularLine(perpendicular, line, point);
        intersectLines(perpendicular, line, foot.x, foot.y);
        foot = {roundToWhole(foot.x), roundToWhole(foot.y)};
    }
    const WholePoint start = wholePoint(a);
    const WholePoint end = wholePoint(b);
    const double lengthAB = roundedLength(start, end);
    const double fromA = roundedLength(start, foot);
    const double fromB = roundedLength(end, foot);
    if (fromA > lengthAB || fromB > lengthAB) {
        if (fromB > fromA) {
            foot = start;
        } else if (fromB < fromA) {
            foot = end;
        } else {
            foot = tie == TieEnd::kStart ? start : end;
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
    return saturatedInt(roundedLength(wholePoint(a), wholePoint(b)));
}

double square(int a) noexcept {
    return intToDouble(a) * intToDouble(a);
}

int distanceToSegment(const CPoint& a, const CPoint& b, const CPoint& point) noexcept {
    return saturatedInt(roundedLength(wholePoint(point), footPoint(a, b, point, TieEnd::kEnd)));
}

CPoint nearestPointOnSegment(const CPoint& a, const CPoint& b, const CPoint& point) noexcept {
    const WholePoint foot = footPoint(a, b, point, TieEnd::kStart);
    return CPoint(saturatedInt(foot.x), saturatedInt(foot.y));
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
        return CPoint(centre.x, point.y < centre.y ? saturatedDifference(centre.y, b)
                                                   : saturatedSum(centre.y, b));
    }
    const double slope = (intToDouble(point.y) - intToDouble(centre.y)) /
                         (intToDouble(point.x) - intToDouble(centre.x));
    // The offsets are whole numbers kept in doubles: with extreme axes or slopes they, and the
    // point they lead to, need not fit an int.
    double x = roundToWhole(intToDouble(a) * intToDouble(b) /
                            std::sqrt(square(b) + square(a) * slope * slope));
    if (point.x < centre.x) {
        x = -x;
    }
    const double y = roundToWhole(slope * x);
    return CPoint(saturatedInt(intToDouble(centre.x) + x), saturatedInt(intToDouble(centre.y) + y));
}

int distanceToEllipse(const CRect& rect, const CPoint& point) noexcept {
    return distance(point, ellipseRayPoint(rect.center(), halfExtent(rect.left(), rect.right()),
                                           halfExtent(rect.top(), rect.bottom()), point));
}
