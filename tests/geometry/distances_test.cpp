/*
 * Checks whole-number distances from a point to segments, polylines, polygons, rectangle outlines
 * and ellipses, along with the nearest-point and ray-crossing functions that go with them. The
 * tests go from the plain distance between two points, through single segments and edges, to whole
 * shapes. Most use tables of rows with a trace naming the row. INT_MAX stands for "no edge to
 * measure to", and several rows use coordinates whose differences or products do not fit in 32
 * bits.
 */
#include "geometry/distances.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "print_helpers.h"

namespace {

// A point, a segment from a to b, and the segment's point nearest to it.
struct FootRow {
    const char* name;
    CPoint a;
    CPoint b;
    CPoint point;
    CPoint nearest;
    int distance;
};

// The shape is fixed by the test that uses the row; expected is the rounded distance to it.
struct PointDistanceRow {
    CPoint point;
    int expected;
};

}  // namespace

TEST(Distance, RoundsTheEuclideanLength) {
    struct Row {
        CPoint a;
        CPoint b;
        int expected;
    };
    // clang-format off
    const Row rows[] = {
        {{0, 0},  {3, 4},  5},
        {{0, 0},  {1, 1},  1},   // 1.414
        {{0, 0},  {1, 2},  2},   // 2.236
        {{0, 0},  {0, 0},  0},
        {{-3, 0}, {0, -4}, 5},
        {{0, 0},  {1, 0},  1},
        // Squares beyond 32 bits.
        {{0, 0},          {300000, 400000},   500000},
        {{-60000, 70000}, {60000, -90000},    200000},
        {{-1000000000, 0}, {1000000000, 0},   2000000000},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row.a) + " to " + testing::PrintToString(row.b));
        EXPECT_EQ(distance(row.a, row.b), row.expected);
        // Swapping the ends must not change the length, which also exercises differences of both
        // signs.
        EXPECT_EQ(distance(row.b, row.a), row.expected);
    }
    EXPECT_DOUBLE_EQ(square(-3), 9.0);
    // 1e10 does not fit in a 32-bit int, so the product has to be formed in a wider type.
    EXPECT_DOUBLE_EQ(square(100000), 1e10);
}

// Covers a foot inside the segment, feet beyond either end, and a segment of zero length. That
// last one has no direction to project on, so its single point is the answer: (3, 3) to (6, 7) is
// 5.
TEST(FootPoint, DistanceAndNearestPointOnSegment) {
    // clang-format off
    const FootRow rows[] = {
        {"above a horizontal segment", {0, 0},  {10, 0},  {5, 5},   {5, 0},   5},
        {"beyond the end b",           {0, 0},  {10, 0},  {20, 0},  {10, 0},  10},
        {"beyond the start a",         {0, 0},  {10, 0},  {-4, 3},  {0, 0},   5},
        {"zero-length segment",        {3, 3},  {3, 3},   {6, 7},   {3, 3},   5},
        {"beside a vertical segment",  {0, 0},  {0, 10},  {4, 6},   {0, 6},   4},
        {"beyond a vertical segment",  {0, 0},  {0, 10},  {3, 14},  {0, 10},  5},
        {"on a diagonal",              {0, 0},  {10, 10}, {3, 3},   {3, 3},   0},
        {"beside a diagonal",          {0, 0},  {10, 10}, {0, 10},  {5, 5},   7},
        // The foot (2.5, 2.5) rounds down to (2, 2).
        {"foot rounded down",          {0, 0},  {10, 10}, {0, 5},   {2, 2},   4},
        {"beyond a diagonal's start",  {0, 0},  {10, 10}, {-3, -1}, {0, 0},   3},
        {"beyond a diagonal's end",    {10, 10}, {0, 0},  {-3, -1}, {0, 0},   3},
        {"sloped, beyond its end",     {0, 0},  {4, 2},   {9, 1},   {4, 2},   5},
    };
    // clang-format on
    for (const FootRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(nearestPointOnSegment(row.a, row.b, row.point), row.nearest);
        // For the rounded foot, (0, 5) to (2, 2) is 3.61 and the exact distance to the diagonal is
        // 3.54; both round to 4.
        EXPECT_EQ(distanceToSegment(row.a, row.b, row.point), row.distance);
    }
}

TEST(FootPoint, EndsOfLongSegments) {
    // Lengths beyond the int range must not saturate before the foot is compared with the
    // segment's length: a foot beyond an end is replaced by that end.
    // clang-format off
    const FootRow rows[] = {
        {"beyond the end b",      {-1200000000, 0}, {1000000000, 0}, {2000000000, 0},
                                  {1000000000, 0}, 1000000000},
        {"beyond the start a",    {1000000000, 0}, {-1200000000, 0}, {-2000000000, 0},
                                  {-1200000000, 0}, 800000000},
        {"beyond a vertical one", {0, -1200000000}, {0, 1000000000}, {5, 2000000000},
                                  {0, 1000000000}, 1000000000},
        {"beyond a diagonal one", {-1200000000, -1200000000}, {1000000000, 1000000000},
                                  {2000000000, 2000000000}, {1000000000, 1000000000}, 1414213562},
        {"beside the whole range", {INT_MIN, 0}, {INT_MAX, 0}, {INT_MAX, 7}, {INT_MAX, 0}, 7},
        {"beyond the whole range", {INT_MIN, 0}, {INT_MAX - 1, 0}, {INT_MAX, 0},
                                   {INT_MAX - 1, 0}, 1},
    };
    // clang-format on
    for (const FootRow& row : rows) {
        SCOPED_TRACE(row.name);
        // In the first row the segment is 2.2e9 long and the foot lies 3.2e9 from a. Capped at
        // INT_MAX the two would look equal, and the foot would not be seen to lie beyond b.
        EXPECT_EQ(nearestPointOnSegment(row.a, row.b, row.point), row.nearest);
        EXPECT_EQ(distanceToSegment(row.a, row.b, row.point), row.distance);
        // The tested point is the middle argument here but the first one in nearSegment. All are
        // CPoint, so the compiler does not notice a swap. The distances in these rows are at least
        // 1, so no point counts as on its segment.
        EXPECT_FALSE(pointOnSegment(row.a, row.point, row.b));
        // One less than the true distance must be refused; the row with distance 1 tries a limit
        // of 0.
        EXPECT_FALSE(nearSegment(row.point, row.a, row.b, row.distance - 1));
    }
}

TEST(FootPoint, OnAndNearSegment) {
    EXPECT_TRUE(pointOnSegment(CPoint(0, 0), CPoint(5, 0), CPoint(10, 0)));
    // On the line through the segment, but one unit past its end.
    EXPECT_FALSE(pointOnSegment(CPoint(0, 0), CPoint(11, 0), CPoint(10, 0)));
    // Within half a unit of the segment counts as on it.
    EXPECT_TRUE(pointOnSegment(CPoint(0, 0), CPoint(5, 2), CPoint(10, 5)));
    // The limit is inclusive: a distance of exactly 3 passes with 3 and fails with 2.
    EXPECT_TRUE(nearSegment(CPoint(5, 3), CPoint(0, 0), CPoint(10, 0), 3));
    EXPECT_FALSE(nearSegment(CPoint(5, 3), CPoint(0, 0), CPoint(10, 0), 2));
}

// The ray runs from the point toward larger y, and a point on the edge itself does not count. An
// edge owns the x of its second end but not of its first, so two edges running on in the same x
// direction count their shared vertex once. A vertical edge has both ends at one x and is never
// counted.
TEST(CrossesRay, CountsTheSecondEndOnly) {
    struct Row {
        const char* name;
        CPoint a;
        CPoint b;
        CPoint point;
        bool crosses;
    };
    // clang-format off
    const Row rows[] = {
        {"vertical edge",            {0, 0},  {0, 10},  {0, 5},   false},
        {"vertical edge, below",     {0, 0},  {0, 10},  {0, -5},  false},
        {"at the second end's x",    {0, 10}, {10, 10}, {10, 5},  true},
        {"at the first end's x",     {0, 10}, {10, 10}, {0, 5},   false},
        {"strictly between",         {0, 10}, {10, 10}, {5, 5},   true},
        {"between, below the edge",  {0, 10}, {10, 10}, {5, 15},  false},
        {"between, on the edge",     {0, 10}, {10, 10}, {5, 10},  false},
        {"outside the x range",      {0, 10}, {10, 10}, {11, 5},  false},
        {"sloped edge",              {0, 0},  {10, 10}, {5, 4},   true},
        {"sloped edge, reversed",    {10, 10}, {0, 0},  {5, 4},   true},
        // Products of the x differences exceed 32 bits.
        {"far apart ends",           {-2000000000, 10}, {2000000000, 10}, {0, 5}, true},
        {"far apart, same side",     {100000, 10}, {200000, 10}, {-100000, 5},    false},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // In the last row the x differences are 200000 and 300000. Their product, 6e10, is
        // positive, meaning both ends lie on one side; cut to 32 bits it would turn negative and
        // put the point between them.
        EXPECT_EQ(crossesRay(row.a, row.b, row.point), row.crosses);
    }
}

TEST(Polyline, DistanceToPolyline) {
    const std::vector<CPoint> path = {{0, 0}, {10, 0}, {10, 10}};
    EXPECT_EQ(distanceToPolyline(path, CPoint(5, 3)), 3);
    EXPECT_EQ(distanceToPolyline(path, CPoint(14, 5)), 4);
    // A closing edge from (10, 10) to (0, 0) would bring this down to 7.
    EXPECT_EQ(distanceToPolyline(path, CPoint(0, 10)), 10);  // not closed: no edge back to (0, 0)
    EXPECT_EQ(distanceToPolyline({}, CPoint(1, 1)), INT_MAX);
    // A single point makes no edge, so the result is INT_MAX even for that very point.
    EXPECT_EQ(distanceToPolyline({CPoint(1, 1)}, CPoint(1, 1)), INT_MAX);
}

TEST(Polygon, DistanceToTriangle) {
    // The last vertex is not a repeat of the first; the edge back to (0, 0) is implied. Points
    // inside give 0 however far the edges are.
    const std::vector<CPoint> triangle = {{0, 0}, {10, 0}, {5, 10}};
    // clang-format off
    const PointDistanceRow rows[] = {
        {{5, 5},  0},
        {{5, 1},  0},
        {{5, -3}, 3},
        {{20, 0}, 10},
        {{5, 12}, 2},
        {{0, 0},  0},   // a vertex
    };
    // clang-format on
    for (const PointDistanceRow& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row.point));
        EXPECT_EQ(distanceToPolygon(triangle, row.point), row.expected);
    }
}

// Adding up crossesRay over the edges is not enough to tell inside from outside at a tip. For the
// diamond and (10, -5), the edge into (10, 5) counts and the edge leaving it does not, giving one
// crossing, yet the point is outside and 7 away.
TEST(Polygon, PointsLevelWithAnExtremeVertexAreOutside) {
    struct Row {
        // In these names "above" means smaller y and "below" larger y.
        const char* name;
        std::vector<CPoint> polygon;
        CPoint point;
        int expected;
    };
    const std::vector<CPoint> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::vector<CPoint> diamond = {{5, 0}, {10, 5}, {5, 10}, {0, 5}};
    // The same shape walked the other way round swaps the first and second ends of its edges, and
    // the results must not depend on that.
    std::vector<CPoint> reversedDiamond(diamond.rbegin(), diamond.rend());
    // clang-format off
    const Row rows[] = {
        {"square, above its right edge",   square,  {10, -5}, 5},
        {"square, above its left edge",    square,  {0, -5},  5},
        {"square, below its right edge",   square,  {10, 15}, 5},
        {"square, inside",                 square,  {9, 1},   0},
        {"square, on the right edge",      square,  {10, 5},  0},
        {"diamond, above its right tip",   diamond, {10, -5}, 7},
        {"diamond, below its right tip",   diamond, {10, 15}, 7},
        {"diamond, above its left tip",    diamond, {0, -5},  7},
        {"diamond, above its top vertex",  diamond, {5, -3},  3},
        {"diamond, inside level with tip", diamond, {9, 5},   0},
        {"reversed, above its right tip",  reversedDiamond, {10, -5}, 7},
        {"reversed, inside",               reversedDiamond, {5, 5},   0},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(distanceToPolygon(row.polygon, row.point), row.expected);
    }
}

TEST(Polygon, FewerThanTwoPoints) {
    EXPECT_EQ(distanceToPolygon({}, CPoint(0, 0)), INT_MAX);
    EXPECT_EQ(distanceToPolygon({CPoint(3, 3)}, CPoint(3, 3)), INT_MAX);
    // Two points: an edge there and back, never an inside.
    EXPECT_EQ(distanceToPolygon({CPoint(0, 0), CPoint(10, 0)}, CPoint(5, 4)), 4);
}

// Only the outline counts, so an inside point has a distance of its own, unlike in a polygon: (2,
// 5) is 2 from the left side. Outside a corner the corner is nearest: (13, 14) to (10, 10) is 5.
TEST(RectOutline, Distance) {
    const CRect rect(0, 0, 10, 10);
    // clang-format off
    const PointDistanceRow rows[] = {
        {{0, 5},   0},
        {{10, 10}, 0},
        {{2, 5},   2},   // inside
        {{13, 5},  3},
        {{13, 14}, 5},
        {{5, -1},  1},
    };
    // clang-format on
    for (const PointDistanceRow& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row.point));
        EXPECT_EQ(distanceToRectOutline(rect, row.point), row.expected);
    }
}

TEST(Ellipse, RayPoint) {
    struct Row {
        CPoint centre;
        // Semi-axes, a along x and b along y. If either is 0 the expected point is the centre.
        int a;
        int b;
        // Gives only a direction, not a length. When it equals the centre there is no direction,
        // and the point at +b on the y axis is expected.
        CPoint toward;
        CPoint expected;
    };
    // clang-format off
    const Row rows[] = {
        {{0, 0}, 10, 5, {100, 0},  {10, 0}},
        {{0, 0}, 10, 5, {-100, 0}, {-10, 0}},
        {{0, 0}, 10, 5, {0, -7},   {0, -5}},
        {{0, 0}, 10, 5, {0, 7},    {0, 5}},
        {{0, 0}, 10, 5, {0, 0},    {0, 5}},
        {{0, 0}, 10, 5, {-1, -1},  {-4, -4}},
        {{3, 4}, 10, 5, {103, 4},  {13, 4}},
        {{0, 0}, 0, 5,  {7, 7},    {0, 0}},
        {{0, 0}, 10, 0, {7, 7},    {0, 0}},
        // a * b and a * a exceed 32 bits.
        {{0, 0}, 100000, 50000, {1, 1}, {44721, 44721}},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row.toward));
        // On the diagonal of the 10 by 5 ellipse both offsets are 50 / sqrt(125) = 4.47, hence
        // (-4, -4) for a ray toward (-1, -1).
        EXPECT_EQ(ellipseRayPoint(row.centre, row.a, row.b, row.toward), row.expected);
    }
}

TEST(Ellipse, DistanceAlongTheRayThroughTheCentre) {
    const CRect rect(0, 0, 20, 10);  // centre (10, 5), semi-axes 10 and 5
    EXPECT_EQ(distanceToEllipse(rect, CPoint(30, 5)), 10);
    EXPECT_EQ(distanceToEllipse(rect, CPoint(10, -2)), 2);
    // The centre has no ray of its own, so this measures to (10, 10), the fallback point at +b.
    EXPECT_EQ(distanceToEllipse(rect, CPoint(10, 5)), 5);
    // The point is 4.24 from the centre (5, 5), leaving 0.76 to the circle, which rounds to 1.
    // Points inside are measured too, not reported as 0.
    EXPECT_EQ(distanceToEllipse(CRect(0, 0, 10, 10), CPoint(8, 8)), 1);  // circle of radius 5
}
