#include "geometry/arcs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "bounds_of.h"
#include "geometry/distances.h"
#include "print_helpers.h"

namespace {

// Whether every point lies in the box of the segment from a to b and within one unit of its line:
// the rounded samples of a straight piece do.
bool allOnSegment(const std::vector<CPoint>& points, const CPoint& a, const CPoint& b) {
    const CRect box(a, b);
    const std::int64_t deltaX = std::int64_t{b.x} - a.x;
    const std::int64_t deltaY = std::int64_t{b.y} - a.y;
    const double length = std::hypot(static_cast<double>(deltaX), static_cast<double>(deltaY));
    return std::all_of(points.begin(), points.end(), [&](const CPoint& point) {
        const double cross =
            static_cast<double>(deltaX) * static_cast<double>(std::int64_t{point.y} - a.y) -
            static_cast<double>(deltaY) * static_cast<double>(std::int64_t{point.x} - a.x);
        return box.contains(point) && std::abs(cross) <= length;
    });
}

}  // namespace

TEST(EllipseThrough3Points, CentreAndRadii) {
    struct Row {
        const char* name;
        CPoint p1, p2, p3;
        double k;
        CPoint centre;
        int rx, ry;
    };
    // clang-format off
    const Row rows[] = {
        {"circle",                {0, 10}, {10, 0}, {0, -10},  1.0, {0, 0},  10, 10},
        {"ellipse of aspect 2",   {10, 0}, {0, 5},  {-10, 0},  2.0, {0, 0},  10, 5},
        {"circle off the origin", {0, 5},  {5, 0},  {10, 5},   1.0, {5, 5},  5, 5},
        {"centre rounded",        {0, 0},  {1, 1},  {2, 0},    1.0, {1, 0},  1, 1},
        {"collinear",             {0, 0},  {5, 5},  {10, 10},  1.0, {0, 0},  0, 0},
        {"coinciding",            {3, 3},  {3, 3},  {3, 3},    1.0, {3, 3},  0, 0},
        {"aspect 0",              {0, 10}, {10, 0}, {0, -10},  0.0, {0, 10}, 0, 0},
        // Nearly collinear: the centre would lie some 5e9 units away, beyond the int range.
        {"nearly collinear",      {0, 0},  {1, 0},  {100000, 1}, 1.0, {0, 0}, 0, 0},
        // The centre fits, but centre - radius would not: its bounds would overflow.
        {"bounds beyond ints",    {0, 0},  {50000, 1}, {100000, 0}, 1.0, {0, 0}, 0, 0},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CPoint centre(-99, -99);
        int rx = -1;
        int ry = -1;
        ellipseThrough3Points(centre, rx, ry, row.p1, row.p2, row.p3, row.k);
        EXPECT_EQ(centre, row.centre);
        EXPECT_EQ(rx, row.rx);
        EXPECT_EQ(ry, row.ry);
    }
    EXPECT_EQ(ellipseBoundsThrough3Points(CPoint(0, 10), CPoint(10, 0), CPoint(0, -10), 1.0),
              CRect(-10, -10, 10, 10));
    EXPECT_EQ(ellipseBoundsThrough3Points(CPoint(10, 0), CPoint(0, 5), CPoint(-10, 0), 2.0),
              CRect(-10, -5, 10, 5));
    EXPECT_EQ(ellipseBoundsThrough3Points(CPoint(0, 0), CPoint(5, 5), CPoint(10, 10), 1.0),
              CRect(0, 0, 0, 0));
}

TEST(ArcToBezier, ControlPoints) {
    struct Row {
        const char* name;
        CPoint a, b;
        int rx, ry;
        double k;
        CPoint control1, control2;
    };
    // clang-format off
    const Row rows[] = {
        {"quarter circle",           {100, 0},  {0, 100},  100, 100, 1.0, {100, 55},   {55, 100}},
        {"half circle",              {100, 0},  {-100, 0}, 100, 100, 1.0, {100, 133},  {-100, 133}},
        {"half circle, other way",   {-100, 0}, {100, 0},  100, 100, 1.0, {-100, -133}, {100, -133}},
        {"quarter ellipse",          {100, 0},  {0, 50},   100, 50,  2.0, {100, 28},   {55, 50}},
        {"chord beyond the diameter", {300, 0}, {-300, 0}, 100, 100, 1.0, {300, 133},  {-300, 133}},
        {"rx 0",                     {100, 0},  {0, 100},  0,   100, 1.0, {100, 0},    {100, 0}},
        {"ry 0",                     {100, 0},  {0, 100},  100, 0,   1.0, {100, 0},    {100, 0}},
        {"equal ends",               {7, 7},    {7, 7},    100, 100, 1.0, {7, 7},      {7, 7}},
        {"aspect 0",                 {100, 0},  {0, 100},  100, 100, 0.0, {100, 0},    {100, 0}},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CSegment first;
        CSegment second;
        arcToBezier(first, second, row.a, row.b, row.rx, row.ry, row.k);
        EXPECT_EQ(first.p1, row.a);
        EXPECT_EQ(second.p1, row.b);
        EXPECT_EQ(first.p2, row.control1);
        EXPECT_EQ(second.p2, row.control2);
    }
}

TEST(ArcToBezier, DistanceBoundsAndFlattening) {
    const CPoint a(100, 0);
    const CPoint b(0, 100);
    EXPECT_EQ(distanceToArc(a, b, 100, 100, 1.0, CPoint(0, 0)), 100);
    EXPECT_EQ(distanceToArc(a, b, 100, 100, 1.0, CPoint(100, 100)), 41);
    EXPECT_EQ(distanceToArc(a, b, 100, 100, 1.0, CPoint(71, 71)), 0);
    EXPECT_EQ(arcBounds(a, b, 100, 100, 1.0), CRect(0, 0, 100, 100));

    std::vector<CPoint> points;
    flattenArc(points, a, b, 100, 100, 1.0);
    ASSERT_EQ(points.size(), 35u);
    EXPECT_EQ(points.front(), a);
    EXPECT_EQ(points.back(), b);
}

TEST(ChordPoints, CircleCentreFromChord) {
    struct Row {
        const char* name;
        CPoint p, q;
        int distance;
        CPoint expected;
    };
    // clang-format off
    const Row rows[] = {
        {"vertical, upward",            {0, 0},   {0, 10},  5, {-5, 5}},
        {"vertical, downward",          {0, 10},  {0, 0},   5, {5, 5}},
        {"horizontal, rightward",       {0, 0},   {10, 0},  5, {5, 5}},
        {"horizontal, leftward",        {10, 0},  {0, 0},   5, {5, -5}},
        {"midpoint truncated to zero",  {0, -3},  {0, 0},   0, {0, -1}},
        {"oblique",                     {0, 0},   {10, 10}, 7, {0, 10}},
        {"oblique, reversed",           {10, 10}, {0, 0},   7, {10, 0}},
        {"oblique, distance 0",         {0, 0},   {10, 10}, 0, {5, 5}},
        // The truncated midpoint (0, 1) lies off the bisector, which a circle of radius 0
        // around it does not reach; the bisector's nearest point is taken.
        {"off-bisector midpoint",       {1, 2},   {0, 0},   0, {0, 1}},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(circleCentreFromChord(row.p, row.q, row.distance), row.expected);
    }
}

TEST(ChordPoints, CentreAndApexFromChordAndRadius) {
    CPoint centre(-99, -99);
    centreFromChordAndRadius(centre, CPoint(0, 0), CPoint(10, 0), 13);
    EXPECT_EQ(centre, CPoint(5, 12));
    CPoint untouched(-99, -99);
    centreFromChordAndRadius(untouched, CPoint(0, 0), CPoint(10, 0), 5);  // the diameter
    EXPECT_EQ(untouched, CPoint(-99, -99));

    CPoint apex;
    arcApexFromChordAndRadius(apex, CPoint(0, 0), CPoint(10, 0), 13);
    EXPECT_EQ(apex, CPoint(5, -1));
    arcApexFromChordAndRadius(apex, CPoint(0, 0), CPoint(10, 0), 5);
    EXPECT_EQ(apex, CPoint(5, -5));
}

TEST(ChordPoints, ApexOfShortObliqueChords) {
    // The arc's height rounds to 0 and the chord's integer midpoint lies off its bisector: the
    // apex is the bisector's point nearest that midpoint.
    struct Row {
        CPoint p, q;
        int radius;
        CPoint expected;
    };
    // clang-format off
    const Row rows[] = {
        {{0, 0},  {1, 2},   100,  {0, 1}},
        {{0, 0},  {3, 1},   1000, {2, 0}},
        {{5, 5},  {8, 6},   50,   {7, 5}},
        {{-3, 7}, {0, 4},   40,   {-2, 5}},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row.p) + " to " + testing::PrintToString(row.q));
        CPoint apex(-99, -99);
        arcApexFromChordAndRadius(apex, row.p, row.q, row.radius);
        EXPECT_EQ(apex, row.expected);
    }
}

TEST(ThreePointArcs, OrderEndsAndSplit) {
    CPoint a(10, 0);
    CPoint b(-10, 0);
    orderArcEnds(a, CPoint(0, 10), b);  // m on the negative side already
    EXPECT_EQ(a, CPoint(10, 0));
    orderArcEnds(a, CPoint(0, -10), b);
    EXPECT_EQ(a, CPoint(-10, 0));
    EXPECT_EQ(b, CPoint(10, 0));

    CPoint top(0, 10);
    CPoint bottom(0, -10);
    orderArcEnds(top, CPoint(10, 0), bottom);  // vertical chord
    EXPECT_EQ(top, CPoint(0, -10));
    orderArcEnds(top, CPoint(10, 0), bottom);
    EXPECT_EQ(top, CPoint(0, -10));  // now in order

    const CPoint centre(0, 0);
    EXPECT_TRUE(arcNeedsSplit(centre, CPoint(10, 0), CPoint(-10, 0), CPoint(0, 10), -1.0));
    EXPECT_FALSE(arcNeedsSplit(centre, CPoint(10, 0), CPoint(7, 7), CPoint(0, 10), -1.0));
    EXPECT_FALSE(arcNeedsSplit(centre, CPoint(10, 0), CPoint(0, 10), CPoint(-10, 0), 0.0));
    EXPECT_TRUE(arcNeedsSplit(centre, CPoint(10, 10), CPoint(-10, 0), CPoint(10, -10), 1.0));
    EXPECT_FALSE(arcNeedsSplit(centre, CPoint(10, 10), CPoint(11, 0), CPoint(10, -10), 1.0));
}

TEST(ThreePointArcs, FarPoint) {
    struct Row {
        const char* name;
        CPoint a, b;
        double k;
        int ry;
        CPoint expected;
    };
    // clang-format off
    const Row rows[] = {
        {"chord right of the centre", {6, 8},   {6, -8}, 1.0, 10, {-6, 8}},
        {"chord above the centre",    {-8, 6},  {8, 6},  1.0, 10, {0, -10}},
        {"chord below the centre",    {-8, -6}, {8, -6}, 1.0, 10, {0, 10}},
        {"ellipse",                   {-8, 3},  {8, 3},  2.0, 5,  {0, -5}},
        // The rounded x lies beyond the ellipse, so the root's argument is negative.
        {"beyond the extreme x",      {-11, 1}, {-11, -1}, 2.0, 5, {11, 0}},
        {"aspect 0",                  {-8, 6},  {6, 6},  0.0, 10, {1, 0}},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(arcFarPoint(CPoint(0, 0), row.a, row.b, row.k, row.ry), row.expected);
    }
}

TEST(ThreePointArcs, FarPointOfARoundedCircle) {
    // The circle through these points has its centre at (-7.5, -4) and radius 2.5, both rounded
    // down, so the chord's mirrored midpoint lies beyond the rounded circle.
    const CPoint a(-6, -6);
    const CPoint m(-6, -2);
    const CPoint b(-5, -4);
    std::vector<CPoint> points;
    flattenArc3(points, a, m, b, 1.0);
    ASSERT_EQ(points.size(), 70u);
    EXPECT_EQ(points[34], CPoint(-11, -4));
    EXPECT_EQ(points[35], CPoint(-11, -4));
    EXPECT_EQ(arc3Bounds(a, m, b, 1.0), CRect(-11, -7, -5, -2));
    EXPECT_EQ(distanceToArc3(a, m, b, 1.0, CPoint(-8, -4)), 2);
}

TEST(ThreePointArcs, SweepDegrees) {
    struct Row {
        CPoint p, centre, q;
        int expected;
    };
    // clang-format off
    const Row rows[] = {
        {{10, 0},  {0, 0}, {0, 10},  90},
        {{0, 10},  {0, 0}, {10, 0},  -90},
        {{10, 0},  {0, 0}, {0, -10}, 270},   // no wrap into (-180, 180]
        {{0, -10}, {0, 0}, {10, 0},  -270},
        {{10, 0},  {0, 0}, {-10, 0}, 180},
        {{10, 0},  {0, 0}, {10, 0},  0},
        {{10, 0},  {0, 0}, {10, -1}, 354},
        {{15, 5},  {5, 5}, {5, 15},  90},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row.p) + " to " + testing::PrintToString(row.q));
        EXPECT_EQ(sweepDegrees(row.p, row.centre, row.q), row.expected);
    }
}

TEST(ThreePointArcs, HalfCircleIsOnePieceOnTheMiddlePointsSide) {
    const CPoint a(10, 0);
    const CPoint m(0, 10);
    const CPoint b(-10, 0);
    std::vector<CPoint> points;
    EXPECT_FALSE(flattenArc3(points, a, m, b, 1.0));
    ASSERT_EQ(points.size(), 35u);
    EXPECT_EQ(points.front(), a);
    EXPECT_EQ(points.back(), b);
    EXPECT_EQ(arc3Bounds(a, m, b, 1.0), CRect(-10, 0, 10, 10));
    EXPECT_EQ(distanceToArc3(a, m, b, 1.0, CPoint(0, 12)), 2);
    EXPECT_EQ(distanceToArc3(a, m, b, 1.0, CPoint(0, -10)), 14);  // nearest: the ends
    // With the middle point below, the ends swap and the arc bulges downward.
    points.clear();
    flattenArc3(points, a, CPoint(0, -10), b, 1.0);
    EXPECT_EQ(points.front(), b);
    EXPECT_EQ(points.back(), a);
    EXPECT_EQ(boundsOf(points), CRect(-10, -10, 10, 0));
}

TEST(ThreePointArcs, LongArcIsSplitAtTheFarPoint) {
    // Three quarters of the circle of radius 10: (10, 0) through (-10, 0) to (0, 10), leaving out
    // the quadrant between them.
    const CPoint a(10, 0);
    const CPoint m(-10, 0);
    const CPoint b(0, 10);
    std::vector<CPoint> points;
    EXPECT_FALSE(flattenArc3(points, a, m, b, 1.0));
    ASSERT_EQ(points.size(), 70u);
    EXPECT_EQ(points.front(), b);  // ends ordered
    EXPECT_EQ(points[34], CPoint(-5, -9));
    EXPECT_EQ(points[35], CPoint(-5, -9));
    EXPECT_EQ(points.back(), a);
    EXPECT_EQ(arc3Bounds(a, m, b, 1.0), boundsOf(points));
    // A single cubic over the wider piece overshoots the circle by a unit.
    EXPECT_EQ(boundsOf(points), CRect(-11, -10, 10, 10));
    EXPECT_EQ(distanceToArc3(a, m, b, 1.0, CPoint(7, -7)), 0);
    EXPECT_EQ(distanceToArc3(a, m, b, 1.0, CPoint(7, 7)), 8);  // the chord is no part of it
}

TEST(ThreePointArcs, EllipticAndCollinear) {
    std::vector<CPoint> points;
    EXPECT_TRUE(flattenArc3(points, CPoint(10, 0), CPoint(0, 5), CPoint(-10, 0), 2.0));
    EXPECT_EQ(boundsOf(points), CRect(-10, 0, 10, 5));

    // Collinear points make the straight segment between the ends.
    points.clear();
    EXPECT_FALSE(flattenArc3(points, CPoint(0, 0), CPoint(5, 5), CPoint(10, 10), 1.0));
    ASSERT_EQ(points.size(), 35u);
    for (const CPoint& point : points) {
        EXPECT_EQ(point.x, point.y);
    }
    EXPECT_EQ(distanceToArc3(CPoint(0, 0), CPoint(5, 5), CPoint(10, 10), 1.0, CPoint(0, 10)), 7);
    EXPECT_EQ(arc3Bounds(CPoint(0, 0), CPoint(5, 5), CPoint(10, 10), 1.0), CRect(0, 0, 10, 10));
}

TEST(ThreePointArcs, CollinearArcsAreTheirSegment) {
    // Random triples within +-100 in which one point is the midpoint of the other two, in each
    // of the three roles. The side of the middle point and the split must not be decided on the
    // rounding noise of such points: the arc is exactly the segment between its ends.
    std::mt19937 random(20240611);
    // Taken from the engine's own output, which the standard fixes, so that every library draws
    // the same sample; p and q have coordinates of the same parity, so their midpoint is exact.
    const auto coordinate = [&random] { return static_cast<int>(random() % 201) - 100; };
    const auto sameParity = [&random](int other) {
        const int from = other % 2 == 0 ? -100 : -99;
        const unsigned count = other % 2 == 0 ? 101 : 100;
        return from + 2 * static_cast<int>(random() % count);
    };
    int failures = 0;
    std::vector<CPoint> points;
    for (int sample = 0; sample < 20000; ++sample) {
        const CPoint p(coordinate(), coordinate());
        const CPoint q(sameParity(p.x), sameParity(p.y));
        const CPoint mid((p.x + q.x) / 2, (p.y + q.y) / 2);
        const CPoint triples[3][3] = {{p, mid, q}, {mid, p, q}, {p, q, mid}};
        for (const auto& triple : triples) {
            const CPoint& a = triple[0];
            const CPoint& m = triple[1];
            const CPoint& b = triple[2];
            points.clear();
            flattenArc3(points, a, m, b, 1.0);
            const CRect bounds = arc3Bounds(a, m, b, 1.0);
            if ((bounds != CRect(a, b) || !allOnSegment(points, a, b)) && ++failures <= 5) {
                ADD_FAILURE() << "A " << testing::PrintToString(a) << ", M "
                              << testing::PrintToString(m) << ", B " << testing::PrintToString(b)
                              << ": bounds " << testing::PrintToString(bounds);
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(ThreePointArcs, NearlyCollinearArcsAreTheirSegment) {
    // No ellipse through these points fits the int range, so they count as collinear: the arc
    // is the segment between the ends, whichever side of it the middle point lies on.
    struct Row {
        const char* name;
        CPoint a, m, b;
    };
    // clang-format off
    const Row rows[] = {
        {"middle point 1 off",  {-546142, 27820},  {-362900, -203387}, {-179662, -434589}},
        {"middle point 3 off",  {787479, 207008},  {885872, -198385},  {984260, -603782}},
        {"steep chord",         {-129125, -899203}, {72505, 24412},    {274141, 948033}},
        {"long chord",          {-947646, 95923},  {-143711, 509586},  {660222, 923244}},
        {"falling chord",       {597052, 999737},  {497571, 74060},    {398085, -851621}},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<CPoint> points;
        flattenArc3(points, row.a, row.m, row.b, 1.0);
        EXPECT_EQ(points.size(), 35u);
        EXPECT_TRUE(allOnSegment(points, row.a, row.b));
        EXPECT_EQ(arc3Bounds(row.a, row.m, row.b, 1.0), CRect(row.a, row.b));
        // Beyond the first end on the chord's line the nearest point is that end.
        const CPoint beyond(2 * row.a.x - row.m.x, 2 * row.a.y - row.m.y);
        EXPECT_NEAR(distanceToArc3(row.a, row.m, row.b, 1.0, beyond), distance(beyond, row.a), 1);
    }
}

TEST(ThreePointArcs, SegmentOfAMidpointTriple) {
    const CPoint a(-13, -15);
    const CPoint m(0, 0);
    const CPoint b(13, 15);
    std::vector<CPoint> points;
    EXPECT_FALSE(flattenArc3(points, a, m, b, 1.0));
    ASSERT_EQ(points.size(), 35u);
    EXPECT_EQ(points.front(), a);
    EXPECT_EQ(points.back(), b);
    EXPECT_EQ(arc3Bounds(a, m, b, 1.0), CRect(-13, -15, 13, 15));
    EXPECT_EQ(distanceToArc3(a, m, b, 1.0, CPoint(-26, -15)), 13);  // the end A is nearest
    EXPECT_EQ(distanceToArc3(a, m, b, 1.0, CPoint(26, 15)), 13);
}

TEST(FlattenEllipse, GoesAroundOnce) {
    std::vector<CPoint> points = {CPoint(-1, -1)};
    flattenEllipse(points, CRect(0, 0, 100, 50));
    ASSERT_EQ(points.size(), 71u);
    points.erase(points.begin());  // what the list held before is kept
    EXPECT_EQ(points.front(), CPoint(50, 50));
    EXPECT_EQ(points[34], CPoint(50, 0));
    EXPECT_EQ(points[35], CPoint(50, 0));
    EXPECT_EQ(points.back(), CPoint(50, 50));
    // The left half lies left of the centre, the right half right of it.
    for (int i = 0; i < 35; ++i) {
        EXPECT_LE(points[i].x, 50) << i;
        EXPECT_GE(points[35 + i].x, 50) << 35 + i;
    }
    EXPECT_EQ(boundsOf(points), CRect(0, 0, 100, 50));
}

TEST(FlattenEllipse, DegenerateRectangles) {
    struct Row {
        const char* name;
        CRect rect;
    };
    // clang-format off
    const Row rows[] = {
        {"height 0", CRect(0, 5, 100, 5)},
        {"width 0",  CRect(50, 0, 50, 100)},
        {"a point",  CRect(3, 3, 3, 3)},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<CPoint> points;
        flattenEllipse(points, row.rect);
        ASSERT_EQ(points.size(), 70u);
        EXPECT_EQ(boundsOf(points), row.rect);
    }
    // The flat ellipse runs along its line from left to right and back.
    std::vector<CPoint> flat;
    flattenEllipse(flat, CRect(0, 5, 100, 5));
    EXPECT_EQ(flat.front(), CPoint(0, 5));
    EXPECT_EQ(flat[34], CPoint(100, 5));
    EXPECT_EQ(flat.back(), CPoint(0, 5));
}
