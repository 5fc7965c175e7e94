// Every geometry function on coordinates at and near the ends of the int range. A symbol file can
// hold any int, so none of them may overflow; the sanitizer build turns any overflow into a
// failure, and results that leave the int range saturate.

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "geometry/arcs.h"
#include "geometry/bezier.h"
#include "geometry/distances.h"
#include "geometry/lines.h"
#include "geometry/polyline.h"
#include "geometry/transforms.h"
#include "print_helpers.h"

namespace {

// Values at and near both ends of the int range, near +-2^30 (where doubling overflows) and 0.
const int kExtremes[] = {INT_MIN, INT_MIN + 1, -(1 << 30) - 1, 0, 1 << 30, INT_MAX - 1, INT_MAX};
// Fewer values for the functions of three points, which are costlier.
const int kEnds[] = {INT_MIN, INT_MIN + 1, 0, INT_MAX - 1, INT_MAX};

// N is deduced from the array, so a value added to either list needs no change here. The result is
// the full grid of N * N points with x varying slowest: the seven values of kExtremes give 49
// points, the five of kEnds give 25.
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

// One function applied to two points p and q, a third point r and an int n (a distance,
// radius, angle, delta or tolerance). Results are accumulated so that no call is left out.
struct Row {
    const char* name;
    // A plain function pointer, so a row can only use a lambda without captures, and the lambda's
    // deduced return type must be exactly long long. Bodies that would otherwise yield int or bool
    // cast for that reason.
    long long (*run)(const CPoint& p, const CPoint& q, const CPoint& r, int n);
};

long long sum(const CPoint& point) {
    // One operand is widened before the addition. x and y can both be INT_MAX here, and adding
    // them as int would raise the very overflow that the sanitizer looks for.
    return static_cast<long long>(point.x) + point.y;
}

long long sum(const CRect& rect) {
    // The additions run left to right, so the cast on the first edge makes the rest long long too.
    // Rows that add plain ints below depend on the same rule, so their first term has to stay
    // wide.
    return static_cast<long long>(rect.left()) + rect.top() + rect.right() + rect.bottom();
}

long long sum(const std::vector<CPoint>& points) {
    long long total = 0;
    for (const CPoint& point : points) {
        total += sum(point);
    }
    return total;
}

long long sum(const LineEquation& line) {
    // The fields are reduced to 0 or 1 because converting a double outside the long long range is
    // undefined. A slope near 2^32 times an x near 2^31 already gives an intercept around 2^63.
    return static_cast<long long>(line.slope != 0.0) + (line.intercept != 0.0);
}

// clang-format off
const Row kTwoPointRows[] = {
    {"CPoint + and -", [](const CPoint& p, const CPoint& q, const CPoint&, int) {
        return sum(p + q) + sum(p - q); }},
    {"CRect size and centre", [](const CPoint& p, const CPoint& q, const CPoint&, int) {
        const CRect rect(p, q);
        return static_cast<long long>(rect.width()) + rect.height() + sum(rect.center()) +
               sum(topRight(rect)) + sum(bottomLeft(rect)) + rect.isNull() + rect.isValid(); }},
    {"CRect contains and intersects", [](const CPoint& p, const CPoint& q, const CPoint& r, int) {
        const CRect rect(p, q);
        return static_cast<long long>(rect.contains(r)) + rect.intersects(CRect(q, r)); }},
    {"CRect extend and unite", [](const CPoint& p, const CPoint& q, const CPoint& r, int) {
        return sum(CRect(p, q).extend(r)) + sum(CRect(p, p).unite(CRect(q, r))); }},
    {"CRect translate", [](const CPoint& p, const CPoint& q, const CPoint& r, int n) {
        // n / -2 gives the second offset the opposite sign without overflowing: INT_MIN / -2 is 1
        // << 30, whereas -INT_MIN does not fit an int.
        return sum(CRect(p, q).translate(n, n / -2)) + sum(CRect(p, q).translate(r)); }},
    {"CRect inflate and adjust", [](const CPoint& p, const CPoint& q, const CPoint& r, int n) {
        return sum(CRect(p, q).inflate(n, r.y)) + sum(CRect(p, q).adjust(n, r.x, r.y, n)); }},
    {"CRect setters", [](const CPoint& p, const CPoint& q, const CPoint& r, int n) {
        CRect rect(p, q);
        // The setters put the edges back in order, so setBottomRight works on edges that
        // setTopLeft may already have swapped.
        rect.setTopLeft(r).setBottomRight(n, p.x).normalize();
        return sum(rect.set(q, r)); }},
    {"distance and square", [](const CPoint& p, const CPoint& q, const CPoint&, int n) {
        // square is reduced to 0 or 1 before it is added. INT_MIN squared is 2^62, and two such
        // terms would already overflow the long long total kept by the test.
        return static_cast<long long>(distance(p, q)) + (square(n) > 0.0); }},
    {"segment foot", [](const CPoint& p, const CPoint& q, const CPoint& r, int n) {
        return static_cast<long long>(distanceToSegment(p, q, r)) +
               sum(nearestPointOnSegment(p, q, r)) + pointOnSegment(p, r, q) +
               nearSegment(r, p, q, n); }},
    {"crossesRay", [](const CPoint& p, const CPoint& q, const CPoint& r, int) {
        return static_cast<long long>(crossesRay(p, q, r)); }},
    {"polyline and polygon", [](const CPoint& p, const CPoint& q, const CPoint& r, int n) {
        const std::vector<CPoint> points = {p, q, r};
        return static_cast<long long>(distanceToPolyline(points, CPoint(n, p.y))) +
               distanceToPolygon(points, CPoint(q.x, n)); }},
    {"rect outline", [](const CPoint& p, const CPoint& q, const CPoint& r, int) {
        return static_cast<long long>(distanceToRectOutline(CRect(p, q), r)); }},
    {"ellipse", [](const CPoint& p, const CPoint& q, const CPoint& r, int n) {
        return sum(ellipseRayPoint(p, n, q.y, r)) + sum(ellipseRayPoint(p, q.x, q.y, r)) +
               distanceToEllipse(CRect(p, q), r); }},
    {"lines", [](const CPoint& p, const CPoint& q, const CPoint& r, int) {
        LineEquation line;
        LineEquation other;
        LineEquation perpendicular;
        // lineThrough leaves its output unwritten when the two points share an x, which happens
        // often on this grid. The later calls then work on a default-constructed equation.
        long long total = lineThrough(line, p, q) + lineThrough(other, q, r);
        total += perpendicularLine(perpendicular, line, r) + sum(perpendicular);
        CPoint crossing;
        double x = 0.0;
        double y = 0.0;
        total += intersectLines(line, other, crossing) + sum(crossing);
        total += intersectLines(line, perpendicular, x, y);
        return total + lineCrossesRect(CRect(p, r), q, r) + segmentIntersectsRect(CRect(q, r), p, q);
    }},
    {"reflect and mirror", [](const CPoint& p, const CPoint& q, const CPoint& r, int) {
        return sum(reflectPoint(p, q)) + sum(mirrorX(p, q)) + sum(mirrorY(p, q)) +
               sum(mirrorRectX(p, CRect(q, r))); }},
    {"rotate", [](const CPoint& p, const CPoint& q, const CPoint& r, int n) {
        // n is an angle in degrees here, so turns as large as INT_MIN degrees are taken besides
        // the quarter and half turns.
        return sum(rotatePoint(p, q, n)) + sum(rotatePoint(p, q, 90)) +
               sum(rotateRect(p, CRect(q, r), 180)); }},
    {"bezier", [](const CPoint& p, const CPoint& q, const CPoint& r, int n) {
        const CSegment first(p, q);
        const CSegment second(r, CPoint(n, q.x));
        std::vector<CPoint> points;
        flattenBezier(points, first, second);
        flattenPolyBezier({{q, p, r}, {p, r, q}}, points);
        return static_cast<long long>(distanceToBezier(first, second, CPoint(q.y, n))) +
               sum(bezierBounds(first, second)) + sum(points); }},
    {"simplifyPolyline", [](const CPoint& p, const CPoint& q, const CPoint& r, int n) {
        // With r built by the test as (n, q.x), the third and fourth points share an x and form a
        // vertical piece, or coincide when p.x equals q.x. The last point closes the loop at p.
        std::vector<CPoint> points = {p, q, r, CPoint(n, p.x), p};
        simplifyPolyline(points);
        return sum(points); }},
    {"two-point arcs", [](const CPoint& p, const CPoint& q, const CPoint& r, int n) {
        CSegment first;
        CSegment second;
        // The test builds r as (n, q.x), so r.x below only repeats n, while r.y brings q.x into
        // arcBounds as a value independent of n.
        arcToBezier(first, second, p, q, n, n, 1.0);
        std::vector<CPoint> points;
        flattenArc(points, p, q, n, r.x, 0.5);
        return sum(first.p2) + sum(second.p2) + distanceToArc(p, q, n, n, 2.0, r) +
               sum(arcBounds(p, q, r.y, r.y, 1.0)) + sum(points); }},
    {"chord points", [](const CPoint& p, const CPoint& q, const CPoint&, int n) {
        // Small start values keep the sum below defined and in range even for a call that writes
        // no result.
        CPoint centre(7, 7);
        CPoint apex(7, 7);
        centreFromChordAndRadius(centre, p, q, n);
        arcApexFromChordAndRadius(apex, p, q, n);
        return sum(circleCentreFromChord(p, q, n)) + sum(centre) + sum(apex); }},
    {"arc ends, split and far point", [](const CPoint& p, const CPoint& q, const CPoint& r,
                                         int n) {
        // Copies, so that whatever orderArcEnds does to its two ends, the calls below still get p
        // and q as the loops chose them.
        CPoint a = p;
        CPoint b = q;
        orderArcEnds(a, r, b);
        return sum(a) + sum(b) + arcNeedsSplit(r, p, q, CPoint(n, n), 1.0) +
               arcNeedsSplit(r, p, q, CPoint(n, -1), 0.5) + sum(arcFarPoint(r, p, q, 1.0, n)) +
               sum(arcFarPoint(r, p, q, 0.0, n)) + sweepDegrees(p, r, q); }},
    {"flattenEllipse", [](const CPoint& p, const CPoint& q, const CPoint&, int) {
        std::vector<CPoint> points;
        flattenEllipse(points, CRect(p, q));
        return sum(points); }},
};

// In these rows r runs freely over the grid instead of being derived from q and n, and the int is
// ignored. A function that needs a varying n belongs in the table above.
const Row kThreePointRows[] = {
    {"ellipse through three points", [](const CPoint& p, const CPoint& q, const CPoint& r, int) {
        CPoint centre;
        // Unlike a CPoint, a plain int has no default value, so the radii need a start value for
        // the sum to be defined if the call writes nothing.
        int rx = 0;
        int ry = 0;
        ellipseThrough3Points(centre, rx, ry, p, q, r, 2.0);
        // sum(centre) comes first so that rx and ry are added as long long; the two radii added to
        // each other as int could overflow.
        return sum(centre) + rx + ry + sum(ellipseBoundsThrough3Points(p, q, r, 1.0)); }},
    {"three-point arcs", [](const CPoint& p, const CPoint& q, const CPoint& r, int) {
        std::vector<CPoint> points;
        flattenArc3(points, p, q, r, 1.0);
        flattenArc3(points, p, q, r, 3.0);
        return sum(points) + distanceToArc3(p, q, r, 0.5, CPoint(q.y, p.x)) +
               sum(arc3Bounds(p, q, r, 1.0)); }},
};
// clang-format on

}  // namespace

// No result is checked for correctness here: the test passes if the calls finish without a
// sanitizer report. A row of the first table runs 49 * 49 * 7 = 16807 times, one of the second 25
// * 25 * 25 = 15625 times.
TEST(ExtremeCoordinates, EveryFunctionRunsCleanly) {
    const std::vector<CPoint> points = pointsOf(kExtremes);
    for (const Row& row : kTwoPointRows) {
        SCOPED_TRACE(row.name);
        long long total = 0;
        for (const CPoint& p : points) {
            for (const CPoint& q : points) {
                for (int n : kExtremes) {
                    // The third point is derived from n and q.x rather than looped over, since a
                    // loop over 49 more points would multiply the calls by 49. Rows must therefore
                    // not treat r as independent of q and n.
                    total += row.run(p, q, CPoint(n, q.x), n);
                }
            }
        }
        EXPECT_NE(total, 1);  // keeps the calls
    }
    const std::vector<CPoint> ends = pointsOf(kEnds);
    for (const Row& row : kThreePointRows) {
        SCOPED_TRACE(row.name);
        long long total = 0;
        for (const CPoint& p : ends) {
            for (const CPoint& q : ends) {
                // The three loops share one grid, so coinciding points and points on one line are
                // among the triples.
                for (const CPoint& r : ends) {
                    // The rows of this table leave their int parameter unnamed, so the 0 has no
                    // effect.
                    total += row.run(p, q, r, 0);
                }
            }
        }
        EXPECT_NE(total, 1);
    }
}

// Saturation applies to the final coordinate, not to the steps before it. Reflecting INT_MAX about
// 1 << 30 passes through 2^31, outside the int range, yet 2^31 - (2^31 - 1) must come out as
// exactly 1.
TEST(ExtremeCoordinates, ResultsSaturate) {
    struct PointRow {
        const char* name;
        // Computed while the table is built, before the loop sets a trace, so an overflow inside a
        // call is reported without the row's name.
        CPoint result;
        CPoint expected;
    };
    // centre and apex must be filled before the table, because its rows copy them. The 7s differ
    // from the expected 5 and INT_MAX, so an output left unwritten would fail.
    CPoint centre(7, 7);
    // Half the chord is 5 and the squared radius 2^62, so the centre lies about 2^31 from the
    // chord's middle (5, 0). That is one more than INT_MAX and has to be clamped.
    centreFromChordAndRadius(centre, CPoint(0, 0), CPoint(10, 0), INT_MIN);
    CPoint apex(7, 7);
    // Twice this radius is -2147485648, which is 2000 below INT_MIN, so the apex height cannot be
    // held in an int. A negative height moves the apex toward larger y, hence the expected
    // INT_MAX.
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

    // The true width and height are 2^32 - 1, so both saturate.
    const CRect whole(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    EXPECT_EQ(whole.width(), INT_MAX);
    EXPECT_EQ(whole.height(), INT_MAX);
    // The edges saturate one by one and the size is not preserved: left and right both end at
    // INT_MAX, giving width 0, while top and bottom still fit and stay 10 apart.
    EXPECT_EQ(CRect(0, 0, 10, 10).translate(INT_MAX, INT_MIN),
              CRect(INT_MAX, INT_MIN, INT_MAX, INT_MIN + 10));
    // -5 - INT_MAX is 4 below INT_MIN and 5 + INT_MAX is 5 above the upper end, so opposite edges
    // clamp to opposite ends.
    EXPECT_EQ(CRect(-5, -5, 5, 5).inflate(INT_MAX, INT_MAX),
              CRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX));
    // The mirrored edges are 2 * INT_MAX - 10 and 2 * INT_MAX; both clamp to INT_MAX, so the rect
    // collapses to a vertical line with its y range unchanged.
    EXPECT_EQ(mirrorRectX(CPoint(INT_MAX, 0), CRect(0, 0, 10, 5)), CRect(INT_MAX, 0, INT_MAX, 5));
    // Half of the whole range's width fits an int exactly.
    EXPECT_EQ(distanceToEllipse(CRect(INT_MIN, -10, INT_MAX, 10), CPoint(0, 0)), 10);
    // The centre x is -1 / 2, truncated to 0, and the half width is INT_MAX. The expected distance
    // runs from (5, 0) along the line from the centre to (INT_MAX, 0), not to the nearest outline
    // point, which is only about 10 away.
    EXPECT_EQ(distanceToEllipse(CRect(INT_MIN, -10, INT_MAX, 10), CPoint(5, 0)), INT_MAX - 5);
    // The true distance is about 6.07e9, nearly three times INT_MAX.
    EXPECT_EQ(distance(CPoint(INT_MIN, INT_MIN), CPoint(INT_MAX, INT_MAX)), INT_MAX);
}
