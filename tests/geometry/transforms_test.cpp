/*
 * Checks reflection, mirroring and rotation on small integers, with the centre or axis point as
 * the first argument. A positive angle turns the positive x axis toward positive y, and results
 * are rounded to whole coordinates.
 */
#include "geometry/transforms.h"

#include <gtest/gtest.h>

#include "print_helpers.h"

TEST(Transforms, ReflectAndMirror) {
    // A reflected coordinate is twice the centre minus the point: 2 * 1 - 3 = -1 and 2 * 1 - 4 =
    // -2.
    EXPECT_EQ(reflectPoint(CPoint(1, 1), CPoint(3, 4)), CPoint(-1, -2));
    EXPECT_EQ(mirrorY(CPoint(0, 1), CPoint(3, 4)), CPoint(3, -2));
    EXPECT_EQ(mirrorX(CPoint(1, 0), CPoint(3, 4)), CPoint(-1, 4));
    // Only the x of the axis point counts, so 99 has no effect. The edges 0 and 10 become 40 and
    // 30 and are put back in order.
    EXPECT_EQ(mirrorRectX(CPoint(20, 99), CRect(0, 0, 10, 5)), CRect(30, 0, 40, 5));
}

TEST(Transforms, RotatePoint) {
    struct Row {
        CPoint centre;
        CPoint point;
        int degrees;
        CPoint expected;
    };
    // clang-format off
    const Row rows[] = {
        {{0, 0}, {10, 0},  90,  {0, 10}},
        {{0, 0}, {10, 0}, -90,  {0, -10}},
        {{0, 0}, {10, 0},  45,  {7, 7}},
        {{0, 0}, {10, 0},  180, {-10, 0}},
        {{0, 0}, {10, 0},  360, {10, 0}},
        {{5, 5}, {15, 5},  90,  {5, 15}},
        // Halves round down: cos 60 = 0.5 gives 0, and -0.5 gives -1.
        {{0, 0}, {1, 0},   60,  {0, 1}},
        {{0, 0}, {3, 0},   60,  {1, 3}},
        {{0, 0}, {1, 0},   120, {-1, 1}},
        {{0, 0}, {1, 0},  -60,  {0, -1}},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << row.degrees << " degrees of " << testing::PrintToString(row.point));
        EXPECT_EQ(rotatePoint(row.centre, row.point, row.degrees), row.expected);
    }
}

TEST(Transforms, RotateRectTurnsTwoCornersAndNormalises) {
    // The corner (10, 20) turns to (-20, 10) while (0, 0) stays, and ordering the two gives the
    // expected edges.
    EXPECT_EQ(rotateRect(CPoint(0, 0), CRect(0, 0, 10, 20), 90), CRect(-20, 0, 0, 10));
    EXPECT_EQ(rotateRect(CPoint(0, 0), CRect(0, 0, 10, 20), 180), CRect(-10, -20, 0, 0));
    // Not a bounding box for other angles: only (0, 0) and (10, 0) are turned.
    EXPECT_EQ(rotateRect(CPoint(0, 0), CRect(0, 0, 10, 0), 45), CRect(0, 0, 7, 7));
}
