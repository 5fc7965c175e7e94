// Every geometry function on coordinates at and near the ends of the int range. A symbol file can
// hold any int, so none of them may overflow: each call must keep its function's promises, and
// the sanitizer build also turns any overflow into a failure. Results that leave the int range
// saturate.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "bounds_of.h"
#include "geometry/arcs.h"
#include "geometry/bezier.h"
#include "geometry/distances.h"
#include "geometry/lines.h"
#include "geometry/polyline.h"
#include "geometry/transforms.h"
#include "print_helpers.h"
#include "util/saturating.h"

namespace {

// Values at and near both ends of the int range, near +-2^30 (where doubling overflows) and 0.
const int kExtremes[] = {INT_MIN, INT_MIN + 1, -(1 << 30) - 1, 0, 1 << 30, INT_MAX - 1, INT_MAX};
// Fewer values for the functions of three points, which are costlier.
const int kEnds[] = {INT_MIN, INT_MIN + 1, 0, INT_MAX - 1, INT_MAX};

// Distances and feet at these coordinates are computed in doubles, whose rounding near 2^31 can
// move a foot point by a unit or two.
constexpr int kSlack = 2;

// Pairs each value with each value, itself included, so N values give N * N points: 49 for
// kExtremes and 25 for kEnds.
template <std::size_t N>
std::vector<CPoint> pointsOf(const int (&values)[N]) {
    std::vector<CPoint> points;
    for (int x : values) {
        for (int y : values) {
            points.emplace_back(x, y);
        }
    }
    return points;
}

// The references below are computed in 64 bits or in doubles, where nothing overflows.
std::int64_t wide(int value) {
    // Widening one operand is enough, because the other then follows: wide(p.x) + q.x is a 64-bit
    // sum, while p.x + q.x would overflow before any later conversion.
    return value;
}

// Builds the expected point of a saturating function from exact 64-bit coordinates. An exact x of
// INT_MAX + 1 becomes INT_MAX, while y is clamped on its own and keeps its value if it fits.
CPoint clampedPoint(std::int64_t x, std::int64_t y) {
    return CPoint(clampToInt(x), clampToInt(y));
}

// Takes the exact 64-bit edges and clamps each one separately. The edges are compared as they
// stand, without sorting, so a rectangle turned inside out by a negative inflate must show left >
// right here; comparing with a CRect built from corners would hide that.
bool hasEdges(const CRect& rect, std::int64_t left, std::int64_t top, std::int64_t right,
              std::int64_t bottom) {
    return rect.left() == clampToInt(left) && rect.top() == clampToInt(top) &&
           rect.right() == clampToInt(right) && rect.bottom() == clampToInt(bottom);
}

// A coordinate at a limit may have been clamped, and a clamped point no longer keeps its
// distances. Checks on distances therefore let such points pass, including those that land on the
// limit exactly.
bool atRangeEnd(const CPoint& point) {
    return point.x == INT_MIN || point.x == INT_MAX || point.y == INT_MIN || point.y == INT_MAX;
}

// Points on the edges count as inside, and an empty list passes.
bool allInside(const std::vector<CPoint>& points, const CRect& rect) {
    return std::all_of(points.begin(), points.end(),
                       [&](const CPoint& point) { return rect.contains(point); });
}

// The exact distance from point to the outline of rect.
double outlineDistance(const CRect& rect, const CPoint& point) {
    // Doubles hold each int and each difference of two ints exactly, so the subtractions below
    // neither overflow nor round.
    const double x = point.x;
    const double y = point.y;
    if (rect.contains(point)) {
        return std::min({x - rect.left(), rect.right() - x, y - rect.top(), rect.bottom() - y});
    }
    // Each term is 0 while the point lies within the rectangle's span on that axis, so beside an
    // edge only one term remains, and past a corner both do. For the rectangle (0, 0)-(10, 10) and
    // the point (13, 14) they are 3 and 4, which gives 5.
    const double dx = std::max({rect.left() - x, 0.0, x - rect.right()});
    const double dy = std::max({rect.top() - y, 0.0, y - rect.bottom()});
    return std::hypot(dx, dy);
}

// Whether a rounded distance is the exact one, saturated at INT_MAX. Exact halves round down;
// the slack covers the rounding of squares near 2^64 in doubles.
bool isRoundedDistance(int rounded, double exact) {
    // From INT_MAX upward the only accepted answer is INT_MAX itself. Below it, an exact 42.43
    // accepts 42 but not 43.
    return exact >= INT_MAX ? rounded == INT_MAX : std::abs(rounded - exact) <= 0.5 + 1e-6;
}

// Whether an offset points the way of the reference offset; 0 on either side always does.
bool sameSide(std::int64_t offset, std::int64_t reference) {
    // An offset can round to 0 though the reference is not 0, which is why 0 has to pass on either
    // side.
    return offset == 0 || reference == 0 || (offset > 0) == (reference > 0);
}

// Whether kept is what remains of input after dropping some of its elements.
bool isSubsequence(const std::vector<CPoint>& kept, const std::vector<CPoint>& input) {
    // The search only moves forward, so the order of the input has to be kept as well. Taking the
    // earliest match is enough, since it leaves the longest rest for the points that follow.
    auto next = input.begin();
    for (const CPoint& point : kept) {
        next = std::find(next, input.end(), point);
        if (next == input.end()) {
            return false;
        }
        // Steps past the match so that one input element can't serve two kept ones: from {p, q, p}
        // the list {p, p} passes, but {p, p, p} fails.
        ++next;
    }
    return true;
}

// Each check applies its functions to two points p and q, a third point r and an int n (a
// distance, radius, angle, delta or tolerance), and returns the first promise that does not
// hold, or null.

const char* pointSums(const CPoint& p, const CPoint& q, const CPoint&, int) {
    if (p + q != clampedPoint(wide(p.x) + q.x, wide(p.y) + q.y)) {
        return "the sum saturates";
    }
    if (p - q != clampedPoint(wide(p.x) - q.x, wide(p.y) - q.y)) {
        return "the difference saturates";
    }
    return nullptr;
}

const char* rectSizeAndCentre(const CPoint& p, const CPoint& q, const CPoint&, int) {
    // p and q come in any order, so this also covers corners given right to left or bottom to top.
    const CRect rect(p, q);
    if (!hasEdges(rect, std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x),
                  std::max(p.y, q.y)) ||
        !rect.isValid()) {
        return "the corners are sorted";
    }
    if (rect.isNull() != (p == q)) {
        return "null exactly for equal corners";
    }
    // The width is right minus left, with no 1 added, so a single point has width 0. Over the
    // whole int range the difference is 2^32 - 1, which has to come out as INT_MAX.
    if (rect.width() != clampToInt(wide(rect.right()) - rect.left()) ||
        rect.height() != clampToInt(wide(rect.bottom()) - rect.top())) {
        return "the extents saturate";
    }
    // Compares twice the centre with the sum of the edges, which avoids halves. An odd sum leaves
    // a difference of 1 whichever way it is rounded: for edges 0 and 5 both 2 and 3 pass.
    const CPoint c = rect.center();
    if (!rect.contains(c) || std::abs(2 * wide(c.x) - rect.left() - rect.right()) > 1 ||
        std::abs(2 * wide(c.y) - rect.top() - rect.bottom()) > 1) {
        return "the centre is the midpoint";
    }
    return nullptr;
}

const char* rectContainsAndIntersects(const CPoint& p, const CPoint& q, const CPoint& r, int) {
    const CRect rect(p, q);
    // The edges belong to the rectangle, so all comparisons are inclusive; a rectangle of width or
    // height 0 still holds its own corners.
    const bool between = std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) &&
                         std::min(p.y, q.y) <= r.y && r.y <= std::max(p.y, q.y);
    if (rect.contains(r) != between || !rect.contains(p) || !rect.contains(q)) {
        return "holds exactly the points between its corners";
    }
    // Both rectangles have q as a corner, so they must intersect even if they touch in that one
    // point or one of them is flat.
    if (!rect.intersects(CRect(q, r))) {
        return "rectangles that share a corner intersect";
    }
    if (CRect(p, p).intersects(CRect(r, r)) != (p == r)) {
        return "single points intersect when equal";
    }
    return nullptr;
}

const char* rectExtendAndUnite(const CPoint& p, const CPoint& q, const CPoint& r, int) {
    // The reference is built from minima and maxima over all three points, so it is already sorted
    // and doesn't depend on extend or unite.
    const CRect all(std::min({p.x, q.x, r.x}), std::min({p.y, q.y, r.y}), std::max({p.x, q.x, r.x}),
                    std::max({p.y, q.y, r.y}));
    if (CRect(p, q).extend(r) != all) {
        return "extend takes in the point";
    }
    // Starts from the single point p, so a rectangle without area must still count as part of the
    // union.
    if (CRect(p, p).unite(CRect(q, r)) != all) {
        return "unite takes in the rectangle";
    }
    return nullptr;
}

const char* rectTranslate(const CPoint& p, const CPoint& q, const CPoint& r, int n) {
    const CRect rect(p, q);
    // Gives the two axes different offsets of opposite sign. Halving also keeps the division in
    // range: INT_MIN / -2 is 2^30, while INT_MIN / -1 would overflow.
    const int dy = n / -2;
    // Each call works on a fresh copy, so the second translate starts from the same edges as the
    // first.
    if (!hasEdges(CRect(rect).translate(n, dy), wide(rect.left()) + n, wide(rect.top()) + dy,
                  wide(rect.right()) + n, wide(rect.bottom()) + dy) ||
        !hasEdges(CRect(rect).translate(r), wide(rect.left()) + r.x, wide(rect.top()) + r.y,
                  wide(rect.right()) + r.x, wide(rect.bottom()) + r.y)) {
        return "every edge moves and saturates";
    }
    return nullptr;
}

const char* rectInflateAndAdjust(const CPoint& p, const CPoint& q, const CPoint& r, int n) {
    const CRect rect(p, q);
    // With a negative n the edges move inward and may pass each other. For a single point at 0 and
    // n = INT_MIN the left edge is expected at INT_MAX and the right one at INT_MIN, unsorted.
    if (!hasEdges(CRect(rect).inflate(n, r.y), wide(rect.left()) - n, wide(rect.top()) - r.y,
                  wide(rect.right()) + n, wide(rect.bottom()) + r.y)) {
        return "inflate moves every edge out and saturates";
    }
    // The arguments go to left, top, right and bottom in that order, and a positive value moves
    // its edge outward. The values differ between neighbouring edges, so most mix-ups of two edges
    // show.
    if (!hasEdges(CRect(rect).adjust(n, r.x, r.y, n), wide(rect.left()) - n, wide(rect.top()) - r.x,
                  wide(rect.right()) + r.y, wide(rect.bottom()) + n)) {
        return "adjust moves every edge out and saturates";
    }
    return nullptr;
}

const char* rectSetters(const CPoint& p, const CPoint& q, const CPoint& r, int n) {
    CRect rect(p, q);
    // Copied before the setter runs, because the new corner may lie beyond this one and the
    // rectangle is then sorted again. With (0, 0)-(10, 10) and a new top left of (20, 5) the
    // result is (10, 5)-(20, 10).
    const CPoint far = rect.bottomRight();
    rect.setTopLeft(r);
    if (rect != CRect(std::min(r.x, far.x), std::min(r.y, far.y), std::max(r.x, far.x),
                      std::max(r.y, far.y))) {
        return "setTopLeft keeps the other corner";
    }
    // Read only after setTopLeft, since this is the corner that setBottomRight has to keep.
    const CPoint near = rect.topLeft();
    rect.setBottomRight(n, p.x);
    if (rect != CRect(std::min(n, near.x), std::min(p.x, near.y), std::max(n, near.x),
                      std::max(p.x, near.y))) {
        return "setBottomRight keeps the other corner";
    }
    if (rect.set(q, r) != CRect(q, r)) {
        return "set sorts the corners";
    }
    return nullptr;
}

const char* distanceAndSquare(const CPoint& p, const CPoint& q, const CPoint&, int n) {
    const int d = distance(p, q);
    if (d != distance(q, p)) {
        return "the distance is symmetric";
    }
    const double length =
        std::hypot(static_cast<double>(wide(q.x) - p.x), static_cast<double>(wide(q.y) - p.y));
    if (!isRoundedDistance(d, length)) {
        return "the distance is the rounded length";
    }
    // The magnitude is taken in double because that of INT_MIN doesn't fit an int. No tolerance is
    // needed: the root of a rounded square of this size comes back as the whole number.
    if (std::sqrt(square(n)) != std::abs(static_cast<double>(n))) {
        return "square is the square";
    }
    return nullptr;
}

const char* segmentFoot(const CPoint& p, const CPoint& q, const CPoint& r, int n) {
    // distanceToSegment takes the two ends first and the point last, whereas nearSegment below
    // takes the point first. The nearer end is itself on the segment, so its distance is an upper
    // bound.
    const int d = distanceToSegment(p, q, r);
    if (d < 0 || wide(d) > wide(std::min(distance(p, r), distance(q, r))) + kSlack) {
        return "no farther than the nearer end";
    }
    if (distanceToSegment(p, q, p) > kSlack || distanceToSegment(p, q, q) > kSlack) {
        return "the ends lie on the segment";
    }
    // The nearest point has rounded coordinates, so measuring from it can differ slightly from d,
    // which need not pass through that rounding.
    if (std::abs(wide(distance(nearestPointOnSegment(p, q, r), r)) - d) > kSlack) {
        return "the nearest point lies at the distance";
    }
    // The limit is inclusive. A negative n is never near, because d has been found not to be
    // negative above.
    if (nearSegment(r, p, q, n) != (d <= n)) {
        return "near within the distance";
    }
    return nullptr;
}

const char* rayCrossing(const CPoint& p, const CPoint& q, const CPoint& r, int) {
    const bool crosses = crossesRay(p, q, r);
    // The edge covers the x range between its ends, including its end q but not its start p. With
    // p.x = 0 and q.x = 10, r.x = 10 counts and r.x = 0 doesn't, so where two edges run on through
    // a shared vertex in the same x direction, it counts once. A vertical edge never counts.
    const bool overPoint =
        (std::min(p.x, q.x) < r.x && r.x < std::max(p.x, q.x)) || (r.x == q.x && p.x != q.x);
    if (crosses && !overPoint) {
        return "only an edge over the point counts";
    }
    // Above means greater y here, so the ray runs from r toward larger y. When r.y lies between
    // the ends' y values, neither this test nor the next demands an answer.
    if (overPoint && r.y < std::min(p.y, q.y) && !crosses) {
        return "an edge wholly above the point counts";
    }
    if (crosses && r.y >= std::max(p.y, q.y)) {
        return "an edge wholly below the point does not count";
    }
    return nullptr;
}

const char* polylineAndPolygon(const CPoint& p, const CPoint& q, const CPoint& r, int n) {
    const std::vector<CPoint> points = {p, q, r};
    // s shares its y with p and t shares its x with q, so the tested points are often level with a
    // vertex, where the cases at a segment's end are decided.
    const CPoint s(n, p.y);
    if (distanceToPolyline(points, s) !=
        std::min(distanceToSegment(p, q, s), distanceToSegment(q, r, s))) {
        return "a polyline is as far as its nearest segment";
    }
    // The polygon has one edge more than the polyline, the closing one from r back to p, which is
    // why three distances go into the minimum.
    const CPoint t(q.x, n);
    const int outline = std::min(
        {distanceToSegment(p, q, t), distanceToSegment(q, r, t), distanceToSegment(r, p, t)});
    const int inPolygon = distanceToPolygon(points, t);
    // Accepts 0 for a point inside and the outline distance otherwise, without working out which
    // of the two applies.
    if (inPolygon != 0 && inPolygon != outline) {
        return "a polygon is 0 or as far as its nearest edge";
    }
    if (distanceToPolygon(points, p) > kSlack) {
        return "a vertex lies on the polygon";
    }
    return nullptr;
}

const char* rectOutline(const CPoint& p, const CPoint& q, const CPoint& r, int) {
    const CRect rect(p, q);
    // No slack here, unlike for segments: a corner shares its coordinates with the edges, so its
    // distance has to be exactly 0.
    if (distanceToRectOutline(rect, p) != 0 || distanceToRectOutline(rect, q) != 0) {
        return "the corners lie on the outline";
    }
    if (!isRoundedDistance(distanceToRectOutline(rect, r), outlineDistance(rect, r))) {
        return "the distance is the rounded length";
    }
    return nullptr;
}

const char* ellipse(const CPoint& p, const CPoint& q, const CPoint& r, int n) {
    const int b = q.y;
    // n and q.x both serve as the x axis, which also tries axes of unequal length and of opposite
    // sign against b.
    for (const int a : {n, q.x}) {
        const CPoint ray = ellipseRayPoint(p, a, b, r);
        // With either axis 0 there is no ellipse to meet, and the centre has to come back exactly,
        // however large the other axis is. The remaining tests need both axes and are skipped.
        if (a == 0 || b == 0) {
            if (ray != p) {
                return "a flat ellipse gives its centre";
            }
            continue;
        }
        const std::int64_t dx = wide(ray.x) - p.x;
        // a is widened before its magnitude is taken, because that of INT_MIN doesn't fit an int.
        // The extra unit allows for rounding.
        const std::int64_t dy = wide(ray.y) - p.y;
        // y is the slope times the rounded x, so only x keeps within its axis.
        if (std::abs(dx) > std::abs(wide(a)) + 1) {
            return "the ray point lies within the x axis";
        }
        // A negative axis turns the result round, so the direction is only tested when both axes
        // are positive.
        if (a > 0 && b > 0 && (!sameSide(dx, wide(r.x) - p.x) || !sameSide(dy, wide(r.y) - p.y))) {
            return "the ray point lies toward the point";
        }
    }
    const CRect rect(p, q);
    const CPoint c = rect.center();
    // Both points are the centre moved along one axis onto an edge. For an odd width or height the
    // centre is half a unit off, so a distance of 1 still passes. Rectangles up to one unit thick
    // are left out.
    if (rect.width() > 1 && rect.height() > 1 &&
        (distanceToEllipse(rect, CPoint(rect.right(), c.y)) > 1 ||
         distanceToEllipse(rect, CPoint(c.x, rect.top())) > 1)) {
        return "the axes' ends lie on the ellipse";
    }
    return nullptr;
}

const char* lines(const CPoint& p, const CPoint& q, const CPoint& r, int) {
    LineEquation line;
    // The return value tells whether the line is vertical, which leaves no slope to work with;
    // everything after the early return relies on slope and intercept being set.
    const bool vertical = lineThrough(line, p, q);
    if (vertical != (p.x == q.x)) {
        return "vertical exactly for equal x";
    }
    if (vertical) {
        return nullptr;
    }
    // Sums the sizes of the terms that meet in slope * x + intercept - y. Their rounding error
    // grows with them, so a fixed tolerance would be too strict for steep lines with large
    // intercepts. The 1.0 keeps the tolerance above 0 when all terms are 0.
    const double scale =
        std::abs(line.slope) *
            (std::abs(static_cast<double>(p.x)) + std::abs(static_cast<double>(q.x))) +
        std::abs(static_cast<double>(p.y)) + std::abs(static_cast<double>(q.y)) + 1.0;
    const auto offLine = [&](const LineEquation& l, const CPoint& point) {
        return std::abs(l.slope * point.x + l.intercept - point.y) > 1e-9 * scale;
    };
    if (offLine(line, p) || offLine(line, q)) {
        return "the line runs through both points";
    }
    LineEquation perpendicular;
    if (perpendicularLine(perpendicular, line, r) != (line.slope == 0.0)) {
        return "the perpendicular is vertical exactly for a level line";
    }
    if (line.slope != 0.0 && std::abs(perpendicular.slope * line.slope + 1.0) > 1e-12) {
        return "the perpendicular's slope is the negative reciprocal";
    }
    LineEquation other;
    double x = 0.0;
    double y = 0.0;
    // lineThrough has to run first: it fills other, and when it reports a vertical line the
    // comparison of slopes is skipped. The coordinates x and y only receive the crossing and are
    // not tested.
    if (!lineThrough(other, q, r) &&
        intersectLines(line, other, x, y) == (line.slope == other.slope)) {
        return "lines cross exactly when their slopes differ";
    }
    // The line through q and r passes the corner r of the rectangle, so it must meet it. Rounding
    // may move it slightly off the corner, so it is enough if one order of the two points gives a
    // hit.
    if (!lineCrossesRect(CRect(p, r), q, r) && !lineCrossesRect(CRect(p, r), r, q)) {
        return "a line through a corner meets the rectangle";
    }
    const CRect box(q, r);
    // Above a width and height of 1 the rounded centre lies strictly inside, clear of the edges,
    // so the segment must be reported wherever p is.
    if (box.width() > 1 && box.height() > 1 && !segmentIntersectsRect(box, p, box.center())) {
        return "a segment ending inside meets the rectangle";
    }
    return nullptr;
}

const char* reflectAndMirror(const CPoint& p, const CPoint& q, const CPoint& r, int) {
    // A reflection is twice the centre minus the point, which can reach three times the int range.
    // Clamping belongs after the whole sum, since clamping 2 * p.x first would give a wrong result
    // when q.x brings it back into range.
    if (reflectPoint(p, q) != clampedPoint(2 * wide(p.x) - q.x, 2 * wide(p.y) - q.y)) {
        return "reflectPoint saturates";
    }
    if (mirrorX(p, q) != clampedPoint(2 * wide(p.x) - q.x, q.y)) {
        return "mirrorX saturates";
    }
    if (mirrorY(p, q) != clampedPoint(q.x, 2 * wide(p.y) - q.y)) {
        return "mirrorY saturates";
    }
    const CRect rect(q, r);
    // Mirroring swaps the sides, so the new left edge comes from the old right one. Both can clamp
    // to the same limit, which leaves a rectangle of width 0.
    if (mirrorRectX(p, rect) != CRect(clampToInt(2 * wide(p.x) - rect.right()), rect.top(),
                                      clampToInt(2 * wide(p.x) - rect.left()), rect.bottom())) {
        return "mirrorRectX saturates and sorts";
    }
    return nullptr;
}

const char* rotate(const CPoint& p, const CPoint& q, const CPoint& r, int n) {
    if (rotatePoint(p, q, 0) != q || rotatePoint(p, q, 360) != q) {
        return "whole turns keep the point";
    }
    // Turning by 90 takes an offset (dx, dy) to (-dy, dx): about (0, 0) the point (10, 0) goes to
    // (0, 10). It is compared exactly, so no rounding of sine or cosine may show in the result.
    if (rotatePoint(p, q, 90) !=
        clampedPoint(wide(p.x) - (wide(q.y) - p.y), wide(p.y) + (wide(q.x) - p.x))) {
        return "a quarter turn is exact and saturates";
    }
    // n serves as an angle in degrees and can be as large as INT_MAX, so the angle itself must be
    // handled without overflow too.
    const CPoint turned = rotatePoint(p, q, n);
    if (!atRangeEnd(turned) && std::abs(wide(distance(p, turned)) - distance(p, q)) > kSlack) {
        return "a turn keeps the distance to the centre";
    }
    const CRect rect(q, r);
    if (rotateRect(p, rect, 180) !=
        CRect(reflectPoint(p, rect.topLeft()), reflectPoint(p, rect.bottomRight()))) {
        return "a half turn reflects the corners";
    }
    return nullptr;
}

const char* bezier(const CPoint& p, const CPoint& q, const CPoint& r, int n) {
    // The curve runs from p to r with q and this point as its controls; in a CSegment the anchor
    // comes first and its control second.
    const CPoint control(n, q.x);
    const CSegment first(p, q);
    const CSegment second(r, control);
    std::vector<CPoint> points;
    flattenBezier(points, first, second);
    // The 35 points are the start anchor, 33 samples and the end anchor. The anchors must be
    // copied exactly rather than computed.
    if (points.size() != 35 || points.front() != p || points.back() != r) {
        return "35 points from anchor to anchor";
    }
    // A Bezier curve never leaves the bounds of its four points, so a sample outside them would
    // mean that a product or sum went wrong.
    if (!allInside(points, boundsOf({p, q, r, control}))) {
        return "the samples lie within the control points";
    }
    if (bezierBounds(first, second) != boundsOf(points)) {
        return "the bounds are the samples'";
    }
    const CPoint s(q.y, n);
    if (distanceToBezier(first, second, s) != distanceToPolyline(points, s)) {
        return "the distance is the samples'";
    }
    std::vector<CPoint> pieces;
    // The middle point of each vertex is its anchor, so these two give a single piece from p to r,
    // with r and p as its controls.
    flattenPolyBezier({{q, p, r}, {p, r, q}}, pieces);
    if (pieces.size() != 35 || pieces.front() != p || pieces.back() != r) {
        return "one piece between two vertices";
    }
    return nullptr;
}

const char* simplify(const CPoint& p, const CPoint& q, const CPoint& r, int n) {
    // Begins and ends at p, like a closed outline, so the function can't treat equal ends as a
    // repeat and drop one. Many inputs also repeat points in the middle.
    const std::vector<CPoint> input = {p, q, r, CPoint(n, p.x), p};
    std::vector<CPoint> points = input;
    simplifyPolyline(points);
    if (points.size() < 2 || points.front() != p || points.back() != p ||
        !isSubsequence(points, input)) {
        return "keeps both ends and only drops points";
    }
    // The last point is left out of the loop, because it has to stay even if it equals the one
    // before it: five equal points may shrink to {p, p}.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        if (points[i] == points[i - 1]) {
            return "no inner point repeats the last kept one";
        }
    }
    return nullptr;
}

const char* twoPointArcs(const CPoint& p, const CPoint& q, const CPoint& r, int n) {
    CSegment first;
    CSegment second;
    arcToBezier(first, second, p, q, n, n, 1.0);
    // The anchors have to be the given ends for each n, including 0 and negative values, so that
    // neighbouring pieces of an outline still join.
    if (first.p1 != p || second.p1 != q) {
        return "the anchors are the ends";
    }
    std::vector<CPoint> points;
    flattenArc(points, p, q, n, r.x, 0.5);
    if (points.size() != 35 || points.front() != p || points.back() != q) {
        return "35 points from end to end";
    }
    // Empties the list so that boundsOf sees the new arc alone and not the points of the one
    // before.
    points.clear();
    flattenArc(points, p, q, r.y, r.y, 1.0);
    // Compared without slack, so the bounds have to come from the same rounded points as the
    // flattened arc.
    if (arcBounds(p, q, r.y, r.y, 1.0) != boundsOf(points)) {
        return "the bounds are the flattened arc's";
    }
    points.clear();
    flattenArc(points, p, q, n, n, 2.0);
    // The distance also takes the ends' own distances, which can beat the foot points' by the
    // slack.
    if (std::abs(wide(distanceToArc(p, q, n, n, 2.0, r)) - distanceToPolyline(points, r)) >
        kSlack) {
        return "the distance is the flattened arc's";
    }
    return nullptr;
}

const char* chordPoints(const CPoint& p, const CPoint& q, const CPoint&, int n) {
    // Points at the limits pass because clamping moves them off the bisector. Elsewhere the slack
    // covers the rounding of the point and of both distances.
    const auto equidistant = [&](const CPoint& point) {
        return atRangeEnd(point) ||
               std::abs(wide(distance(point, p)) - distance(point, q)) <= kSlack;
    };
    // A marker to recognise a centre that was not written: centreFromChordAndRadius is expected to
    // leave its argument alone when no circle fits.
    const CPoint unset(7, 7);
    CPoint centre = unset;
    centreFromChordAndRadius(centre, p, q, n);
    const double halfChord = 0.5 * std::hypot(static_cast<double>(wide(q.x) - p.x),
                                              static_cast<double>(wide(q.y) - p.y));
    // A circle can't have a chord longer than its diameter. A chord exactly as long is refused as
    // well, so with n = 5 a chord of 10 must leave the centre unset.
    if (halfChord >= std::abs(static_cast<double>(n)) && centre != unset) {
        return "no centre for a chord as long as the diameter";
    }
    if (centre != unset && !equidistant(centre)) {
        return "the centre is as far from both ends";
    }
    CPoint apex = unset;
    arcApexFromChordAndRadius(apex, p, q, n);
    // The apex has no exception for the unset marker, so a call that wrote nothing would fail here
    // unless (7, 7) happened to be about as far from p as from q.
    if (!equidistant(apex)) {
        return "the apex is as far from both ends";
    }
    if (!equidistant(circleCentreFromChord(p, q, n))) {
        return "the point on the bisector is as far from both ends";
    }
    return nullptr;
}

const char* arcEndsSplitAndFarPoint(const CPoint& p, const CPoint& q, const CPoint& r, int n) {
    CPoint a = p;
    CPoint b = q;
    orderArcEnds(a, r, b);
    // The function may only exchange its two ends, so the pair must still be p and q, in either
    // order.
    if (!((a == p && b == q) || (a == q && b == p))) {
        return "the ends are kept or swapped";
    }
    CPoint again = a;
    CPoint otherEnd = b;
    // Runs the function on its own result: a second call must not swap again, or the order would
    // depend on how often it was called.
    orderArcEnds(again, r, otherEnd);
    if (again != a || otherEnd != b) {
        return "ordered ends stay in order";
    }
    for (const CPoint& end : {CPoint(n, n), CPoint(n, -1)}) {
        for (const double slope : {1.0, 0.5}) {
            // Only r and q change places between the two calls. Two end points and two slopes are
            // tried for each input.
            if (arcNeedsSplit(r, p, q, end, slope) != arcNeedsSplit(q, p, r, end, slope)) {
                return "the split is symmetric in the centre and the middle point";
            }
        }
    }
    // Here r is the centre and p and q are the ends of the chord. The expected x lies as far
    // beyond the centre as the chord's midpoint lies before it: for r.x = 10 and ends at 0 and 4
    // the midpoint is 2 and the result 18.
    const CPoint far = arcFarPoint(r, p, q, 1.0, n);
    const double mirroredX = 2.0 * r.x - 0.5 * (static_cast<double>(p.x) + q.x);
    // Clamped in double rather than with clampToInt because the mirrored value can end in a half,
    // which the comparison with 0.5 below still needs.
    const double clampedX =
        std::min(std::max(mirroredX, static_cast<double>(INT_MIN)), static_cast<double>(INT_MAX));
    if (std::abs(far.x - clampedX) > 0.5 || std::abs(wide(far.y) - r.y) > std::abs(wide(n)) + 1) {
        return "the far point mirrors the chord's midpoint";
    }
    if (arcFarPoint(r, p, q, 0.0, n).y != r.y) {
        return "without an aspect the far point is level with the centre";
    }
    // Swapping the ends must turn the sweep's sign, so the two add up to 0, or to 1 at most when
    // both are rounded to whole degrees.
    const int sweep = sweepDegrees(p, r, q);
    if (sweep < -360 || sweep > 360 || std::abs(sweep + sweepDegrees(q, r, p)) > 1) {
        return "the sweep lies within a turn and turns back";
    }
    return nullptr;
}

const char* ellipseOutline(const CPoint& p, const CPoint& q, const CPoint&, int) {
    const CRect rect(p, q);
    std::vector<CPoint> points;
    flattenEllipse(points, rect);
    if (!allInside(points, rect)) {
        return "the outline lies within the rectangle";
    }
    return nullptr;
}

const char* ellipseThroughThreePoints(const CPoint& p, const CPoint& q, const CPoint& r, int) {
    CPoint centre;
    int rx = 0;
    int ry = 0;
    // The aspect of 2.0 is the ratio of rx to ry. An rx of 5 asks for 2.5, so the test on ry
    // further down accepts both 2 and 3.
    ellipseThrough3Points(centre, rx, ry, p, q, r, 2.0);
    if (rx < 0 || ry < 0) {
        return "the radii are not negative";
    }
    // When no ellipse fits, both radii are 0 together and the centre is p; a single radius of 0
    // isn't allowed.
    if ((rx == 0 || ry == 0) && (centre != p || rx != ry)) {
        return "a flat ellipse has the centre p and radii 0";
    }
    if (std::abs(ry - 0.5 * rx) > 1) {
        return "ry is rx over the aspect";
    }
    // An aspect of 1.0 makes it a circle, whose bounds must reach all three points. Bounds equal
    // to the single point p stand for the flat case and are exempt.
    const CRect bounds = ellipseBoundsThrough3Points(p, q, r, 1.0);
    const CRect around = CRect(bounds).inflate(kSlack, kSlack);
    if (bounds != CRect(p, p) &&
        !(around.contains(p) && around.contains(q) && around.contains(r))) {
        return "the circle's bounds hold the three points";
    }
    return nullptr;
}

const char* threePointArcs(const CPoint& p, const CPoint& q, const CPoint& r, int) {
    // Covers aspects below, at and above 1, each with a new, empty list.
    for (const double k : {0.5, 1.0, 3.0}) {
        std::vector<CPoint> points;
        flattenArc3(points, p, q, r, k);
        if (points.size() != 35 && points.size() != 70) {
            return "one or two pieces";
        }
        // Both directions are accepted, since the ends may be put in order before the arc is
        // flattened. The bounds and the distance don't depend on the direction.
        if (!((points.front() == p && points.back() == r) ||
              (points.front() == r && points.back() == p))) {
            return "the arc runs between the ends";
        }
        if (arc3Bounds(p, q, r, k) != boundsOf(points)) {
            return "the bounds are the flattened arc's";
        }
        const CPoint s(q.y, p.x);
        if (distanceToArc3(p, q, r, k, s) != distanceToPolyline(points, s)) {
            return "the distance is the flattened arc's";
        }
    }
    return nullptr;
}

// One line of the tables below. All checks share this signature so that one loop can drive them,
// even those that ignore r or n. A new check only runs once it is entered in a table.
struct Row {
    const char* name;
    const char* (*check)(const CPoint& p, const CPoint& q, const CPoint& r, int n);
};

// clang-format off
const Row kTwoPointRows[] = {
    {"CPoint + and -",                 pointSums},
    {"CRect size and centre",          rectSizeAndCentre},
    {"CRect contains and intersects",  rectContainsAndIntersects},
    {"CRect extend and unite",         rectExtendAndUnite},
    {"CRect translate",                rectTranslate},
    {"CRect inflate and adjust",       rectInflateAndAdjust},
    {"CRect setters",                  rectSetters},
    {"distance and square",            distanceAndSquare},
    {"segment foot",                   segmentFoot},
    {"crossesRay",                     rayCrossing},
    {"polyline and polygon",           polylineAndPolygon},
    {"rect outline",                   rectOutline},
    {"ellipse",                        ellipse},
    {"lines",                          lines},
    {"reflect and mirror",             reflectAndMirror},
    {"rotate",                         rotate},
    {"bezier",                         bezier},
    {"simplifyPolyline",               simplify},
    {"two-point arcs",                 twoPointArcs},
    {"chord points",                   chordPoints},
    {"arc ends, split and far point",  arcEndsSplitAndFarPoint},
    {"flattenEllipse",                 ellipseOutline},
};

// These run on each triple of the 25 points from kEnds, 15625 calls a row, and ignore n, which is
// passed as 0.
const Row kThreePointRows[] = {
    {"ellipse through three points",   ellipseThroughThreePoints},
    {"three-point arcs",               threePointArcs},
};
// clang-format on

// Runs one row's check, reporting the first few inputs at which it fails and, at the end, how
// many failed.
class RowRun {
public:
    // Keeps a reference, so the row must outlive the run; the tables are constants at namespace
    // scope.
    explicit RowRun(const Row& row) : row_(row) {}
    // The total is reported when the run goes out of scope, so each row needs its own RowRun
    // inside the loop.
    ~RowRun() { EXPECT_EQ(failures_, 0) << row_.name; }
    // A copy would report the same failures a second time from its own destructor.
    RowRun(const RowRun&) = delete;
    RowRun& operator=(const RowRun&) = delete;

    void check(const CPoint& p, const CPoint& q, const CPoint& r, int n) {
        const char* broken = row_.check(p, q, r, n);
        // The counter only moves for a broken promise, and it moves before the comparison, so the
        // first three are printed and the rest merely counted. Five failures give three messages
        // and a final 5 against 0.
        if (broken != nullptr && ++failures_ <= 3) {
            ADD_FAILURE() << row_.name << ": " << broken << " at p " << testing::PrintToString(p)
                          << ", q " << testing::PrintToString(q) << ", r "
                          << testing::PrintToString(r) << ", n " << n;
        }
    }

private:
    const Row& row_;
    int failures_ = 0;
};

}  // namespace

// Drives both tables over their grids of points. The loops go on after a failure, so one run shows
// all the rows that break.
TEST(ExtremeCoordinates, EveryFunctionRunsCleanly) {
    const std::vector<CPoint> points = pointsOf(kExtremes);
    for (const Row& row : kTwoPointRows) {
        RowRun run(row);
        for (const CPoint& p : points) {
            for (const CPoint& q : points) {
                for (int n : kExtremes) {
                    // r is derived from n and q instead of having a loop of its own, which keeps a
                    // row at 49 * 49 * 7 = 16807 calls. It still takes on both limits in each
                    // coordinate.
                    run.check(p, q, CPoint(n, q.x), n);
                }
            }
        }
    }
    const std::vector<CPoint> ends = pointsOf(kEnds);
    for (const Row& row : kThreePointRows) {
        RowRun run(row);
        for (const CPoint& p : ends) {
            for (const CPoint& q : ends) {
                for (const CPoint& r : ends) {
                    run.check(p, q, r, 0);
                }
            }
        }
    }
}

// Pins single results to exact values, where the checks above only ask for general properties,
// some of which let points at the limits pass.
TEST(ExtremeCoordinates, ResultsSaturate) {
    struct PointRow {
        const char* name;
        CPoint result;
        CPoint expected;
    };
    // Starts from values that differ from the expected result, so a call that leaves its argument
    // untouched fails the comparison below.
    CPoint centre(7, 7);
    centreFromChordAndRadius(centre, CPoint(0, 0), CPoint(10, 0), INT_MIN);
    CPoint apex(7, 7);
    // Twice this radius is -2147485648, which is 2000 below INT_MIN, so the radius fits an int but
    // the apex height doesn't.
    arcApexFromChordAndRadius(apex, CPoint(0, 0), CPoint(10, 0), -(1 << 30) - 1000);
    // clang-format off
    const PointRow points[] = {
        {"sum",                CPoint(INT_MAX, INT_MIN) + CPoint(1, -1),       {INT_MAX, INT_MIN}},
        {"difference",         CPoint(INT_MIN, INT_MAX) - CPoint(1, -1),       {INT_MIN, INT_MAX}},
        {"reflectPoint",       reflectPoint({INT_MAX, INT_MIN}, {INT_MIN, INT_MAX}),
                                                                               {INT_MAX, INT_MIN}},
        {"reflectPoint fits",  reflectPoint({1 << 30, 0}, {INT_MAX, 3}),       {1, -3}},
        {"mirrorX",            mirrorX({INT_MAX, 0}, {-1, 5}),                 {INT_MAX, 5}},
        {"mirrorY",            mirrorY({0, INT_MIN}, {3, 1}),                  {3, INT_MIN}},
        // The deltas leave the int range, the turned point does not.
        {"rotate by 0",        rotatePoint({-1500000000, 0}, {1500000000, 5}, 0),
                                                                               {1500000000, 5}},
        {"rotate by 180",      rotatePoint({1000000000, 0}, {-2000000000, 0}, 180),
                                                                               {INT_MAX, 0}},
        {"rotate by 90",       rotatePoint({INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, 90),
                                                                               {INT_MIN, INT_MAX}},
        {"ray point above",    ellipseRayPoint({0, INT_MAX - 3}, 5, 10, {0, INT_MAX}),
                                                                               {0, INT_MAX}},
        {"ray point right",    ellipseRayPoint({INT_MAX - 3, 0}, 10, 10, {INT_MAX, 0}),
                                                                               {INT_MAX, 0}},
        {"chord centre",       circleCentreFromChord({INT_MAX, 0}, {INT_MAX, 10}, INT_MIN),
                                                                               {INT_MAX, 5}},
        {"centre of a negative radius", centre,                                 {5, INT_MAX}},
        // The apex height r - sqrt(h) is about 2r, below the int range.
        {"apex of a negative radius", apex,                                     {5, INT_MAX}},
        {"far point",          arcFarPoint({INT_MAX, 0}, {0, 1}, {0, -1}, 1.0, INT_MAX),
                                                                               {INT_MAX, 0}},
    };
    // clang-format on
    for (const PointRow& row : points) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.result, row.expected);
    }

    const CRect whole(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    EXPECT_EQ(whole.width(), INT_MAX);
    EXPECT_EQ(whole.height(), INT_MAX);
    // Both x edges clamp to INT_MAX, so the width of 10 is lost, while the y edges still fit and
    // keep their height.
    EXPECT_EQ(CRect(0, 0, 10, 10).translate(INT_MAX, INT_MIN),
              CRect(INT_MAX, INT_MIN, INT_MAX, INT_MIN + 10));
    // -5 - INT_MAX is 4 below INT_MIN and 5 + INT_MAX is 5 above the top, so each edge has to
    // clamp.
    EXPECT_EQ(CRect(-5, -5, 5, 5).inflate(INT_MAX, INT_MAX),
              CRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX));
    // The exact edges are 4294967284 and 4294967294; both clamp to INT_MAX, and the rectangle
    // becomes a vertical line.
    EXPECT_EQ(mirrorRectX(CPoint(INT_MAX, 0), CRect(0, 0, 10, 5)), CRect(INT_MAX, 0, INT_MAX, 5));
    // Half of the whole range's width fits an int exactly.
    EXPECT_EQ(distanceToEllipse(CRect(INT_MIN, -10, INT_MAX, 10), CPoint(0, 0)), 10);
    // The outline is only about 10 away in y, but the distance is taken along the ray from the
    // centre through the point, which here runs along x to the right edge.
    EXPECT_EQ(distanceToEllipse(CRect(INT_MIN, -10, INT_MAX, 10), CPoint(5, 0)), INT_MAX - 5);
    // The exact diagonal is about 6.07e9, nearly three times INT_MAX.
    EXPECT_EQ(distance(CPoint(INT_MIN, INT_MIN), CPoint(INT_MAX, INT_MAX)), INT_MAX);
}
