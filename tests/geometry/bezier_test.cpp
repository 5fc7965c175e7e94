#include "geometry/bezier.h"

#include <gtest/gtest.h>

#include <vector>

#include "print_helpers.h"

namespace {

// A straight piece along x with its controls at the thirds: B(t) = (300 t, 0).
const CSegment kLineStart(CPoint(0, 0), CPoint(100, 0));
const CSegment kLineEnd(CPoint(300, 0), CPoint(200, 0));

// A bump from (0, 0) to (100, 0) whose controls stand at y = 100; the curve peaks at y = 75.
const CSegment kBumpStart(CPoint(0, 0), CPoint(0, 100));
const CSegment kBumpEnd(CPoint(100, 0), CPoint(100, 100));

}  // namespace

TEST(Bezier, FlattenAppendsStartSamplesAndEnd) {
    std::vector<CPoint> points = {CPoint(-1, -1)};
    flattenBezier(points, kLineStart, kLineEnd);
    ASSERT_EQ(points.size(), 1u + 35u);
    EXPECT_EQ(points[0], CPoint(-1, -1));  // kept
    EXPECT_EQ(points[1], CPoint(0, 0));
    // Samples at t = 0.03, 0.06, ..., 0.99; t = 1 is never sampled.
    for (int i = 1; i <= 33; ++i) {
        EXPECT_EQ(points[1 + i], CPoint(9 * i, 0)) << "sample " << i;
    }
    EXPECT_EQ(points.back(), CPoint(300, 0));
}

TEST(Bezier, BoundsLeaveTheControlPointsOut) {
    EXPECT_EQ(bezierBounds(kBumpStart, kBumpEnd), CRect(0, 0, 100, 75));
    EXPECT_EQ(bezierBounds(kLineStart, kLineEnd), CRect(0, 0, 300, 0));
}

TEST(Bezier, DistanceToTheSampledCurve) {
    struct Row {
        CPoint point;
        int expected;
    };
    // clang-format off
    const Row rows[] = {
        {{0, 0},     0},    // start anchor
        {{100, 0},   0},    // end anchor
        {{50, 80},   5},    // above the peak
        {{50, 40},   35},   // under the peak
        {{-30, -40}, 50},   // beyond the start
        {{0, 100},   42},   // at a control point
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row.point));
        EXPECT_EQ(distanceToBezier(kBumpStart, kBumpEnd, row.point), row.expected);
    }
}

TEST(Bezier, PolyBezierRepeatsInnerAnchors) {
    const std::vector<CBezierVertex> vertices = {
        {CPoint(0, 0), CPoint(0, 0), CPoint(100, 0)},
        {CPoint(200, 0), CPoint(300, 0), CPoint(400, 0)},
        {CPoint(500, 0), CPoint(600, 0), CPoint(600, 0)},
    };
    std::vector<CPoint> points;
    flattenPolyBezier(vertices, points);
    ASSERT_EQ(points.size(), 70u);
    EXPECT_EQ(points[0], CPoint(0, 0));
    EXPECT_EQ(points[1], CPoint(9, 0));
    EXPECT_EQ(points[34], CPoint(300, 0));
    EXPECT_EQ(points[35], CPoint(300, 0));
    EXPECT_EQ(points[69], CPoint(600, 0));

    std::vector<CPoint> none;
    flattenPolyBezier({vertices[0]}, none);
    flattenPolyBezier({}, none);
    EXPECT_TRUE(none.empty());
}
