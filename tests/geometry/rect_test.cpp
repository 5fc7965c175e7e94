/*
 * Checks the value types for points, segments and rects on small numbers whose results can be
 * followed by hand. Constructing a rect or setting its corners orders the edges, while moving,
 * growing or extending it does not, so an inverted rect can arise and is tested as such. Edges
 * count as part of a rect. Most tables hold rects built by chained calls, and expectEdges then
 * compares the four edges.
 */
#include "geometry/rect.h"

#include <gtest/gtest.h>

#include "geometry/point.h"
#include "geometry/segment.h"
#include "print_helpers.h"

namespace {

// Compares the stored edges one by one rather than against another CRect, because a CRect built
// from the expected numbers would reorder them and could not express an inverted rect.
void expectEdges(const CRect& rect, int left, int top, int right, int bottom) {
    EXPECT_EQ(rect.left(), left);
    EXPECT_EQ(rect.top(), top);
    EXPECT_EQ(rect.right(), right);
    EXPECT_EQ(rect.bottom(), bottom);
}

}  // namespace

TEST(Point, ArithmeticAndComparison) {
    EXPECT_EQ(CPoint(), CPoint(0, 0));
    EXPECT_EQ(CPoint(5, 5) - CPoint(1, 2), CPoint(4, 3));  // this minus the argument
    EXPECT_EQ(CPoint(5, 5) + CPoint(1, 2), CPoint(6, 7));
    EXPECT_NE(CPoint(1, 2), CPoint(2, 1));
    CPoint point;
    point.setX(3);
    point.setY(-4);
    EXPECT_EQ(point, CPoint(3, -4));
}

// Unlike a rect, a segment never swaps its ends: p1 stays (5, 5) although p2 is smaller on both
// axes.
TEST(Segment, KeepsItsDirection) {
    const CSegment segment(5, 5, 1, 1);
    EXPECT_EQ(segment.p1, CPoint(5, 5));
    EXPECT_EQ(segment.p2, CPoint(1, 1));
    EXPECT_EQ(makeSegment(1, 2, 3, 4).p2, CPoint(3, 4));
    EXPECT_EQ(CSegment().p1, CPoint());
}

// The axes are ordered independently. setTopLeft(20, 5) on a rect from 0 to 10 puts left at 20,
// past right, so only x is swapped and the result spans 10 to 20, while top simply becomes 5.
TEST(Rect, ConstructorsAndSettersNormalise) {
    struct Row {
        const char* name;
        CRect rect;
        int left, top, right, bottom;
    };
    // clang-format off
    const Row rows[] = {
        {"swapped both axes",  CRect(10, 20, 0, 5),                  0, 5, 10, 20},
        {"from points",        CRect(CPoint(3, -1), CPoint(-2, 4)), -2, -1, 3, 4},
        {"set",                CRect().set(4, 3, 2, 1),              2, 1, 4, 3},
        {"setTopLeft swaps",   CRect(0, 0, 10, 10).setTopLeft(20, 5),          10, 5, 20, 10},
        {"setBottomRight",     CRect(0, 0, 10, 10).setBottomRight(CPoint(-5, 3)), -5, 0, 0, 3},
        {"mirrored by setter", CRect().set(CPoint(1, 9), CPoint(0, 8)),        0, 8, 1, 9},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        expectEdges(row.rect, row.left, row.top, row.right, row.bottom);
        EXPECT_TRUE(row.rect.isValid());
    }
}

TEST(Rect, SizeCornersAndCenter) {
    const CRect rect(10, 20, 0, 5);
    EXPECT_EQ(rect.width(), 10);
    EXPECT_EQ(rect.height(), 15);
    // The y centre is (5 + 20) / 2 = 12.5, truncated to 12.
    EXPECT_EQ(rect.center(), CPoint(5, 12));
    EXPECT_EQ(rect.topLeft(), CPoint(0, 5));
    EXPECT_EQ(rect.bottomRight(), CPoint(10, 20));
    EXPECT_EQ(topRight(rect), CPoint(10, 5));
    EXPECT_EQ(bottomLeft(rect), CPoint(0, 20));
    // Truncation toward zero, not floor.
    EXPECT_EQ(CRect(-3, -3, 0, 0).center(), CPoint(-1, -1));
}

TEST(Rect, CenterOfFarApartEdgesDoesNotOverflow) {
    // The edge sums are 4100000000 and -4100000000, beyond the int range, although their halves
    // fit.
    EXPECT_EQ(CRect(2000000000, -2100000000, 2100000000, -2000000000).center(),
              CPoint(2050000000, -2050000000));
    // The ends of the int range add up to -1, and half of that truncates to 0.
    EXPECT_EQ(CRect(-2147483647 - 1, 0, 2147483647, 0).center(), CPoint(0, 0));
}

TEST(Rect, ContainsAndIntersectsIncludeTheEdges) {
    const CRect rect(0, 0, 10, 10);
    struct PointRow {
        CPoint point;
        bool inside;
    };
    // clang-format off
    const PointRow points[] = {
        {{10, 10}, true}, {{0, 5}, true}, {{5, 5}, true},
        {{11, 5}, false}, {{5, -1}, false}, {{-1, -1}, false},
    };
    // clang-format on
    for (const PointRow& row : points) {
        // The rows have no name, so the trace prints the point itself through PrintTo.
        SCOPED_TRACE(testing::PrintToString(row.point));
        EXPECT_EQ(rect.contains(row.point), row.inside);
    }

    struct RectRow {
        CRect other;
        bool meets;
    };
    // clang-format off
    const RectRow rects[] = {
        {CRect(10, 10, 20, 20), true},   // touching corner
        {CRect(10, 0, 20, 10),  true},   // shared edge
        {CRect(2, 2, 3, 3),     true},   // inside
        {CRect(-5, -5, 15, 15), true},   // around
        {CRect(11, 0, 20, 10),  false},
        {CRect(0, -9, 10, -1),  false},
    };
    // clang-format on
    for (const RectRow& row : rects) {
        SCOPED_TRACE(testing::PrintToString(row.other));
        EXPECT_EQ(rect.intersects(row.other), row.meets);
        // Intersection must not depend on which rect is asked; the swapped call also turns the row
        // for a rect inside into one for a rect around.
        EXPECT_EQ(row.other.intersects(rect), row.meets);
    }
}

// For one axis the right or bottom side is considered only if the left or top side did not move.
// After the shrinking adjust, left is 8 and right is 2: x = 5 is below 8, so left becomes 5 and
// right stays 2 although 5 exceeds it. x = 9 is not below 8, so right becomes 9.
TEST(Rect, ExtendMovesAtMostOneSidePerAxis) {
    struct Row {
        const char* name;
        CRect start;
        CPoint point;
        int left, top, right, bottom;
    };
    // clang-format off
    const Row rows[] = {
        {"default is the point (0, 0)", CRect(),              {5, 7},   0, 0, 5, 7},
        {"inside leaves it",            CRect(0, 0, 10, 10),  {3, 4},   0, 0, 10, 10},
        {"left and top",                CRect(0, 0, 10, 10),  {-2, -3}, -2, -3, 10, 10},
        {"right and bottom",            CRect(0, 0, 10, 10),  {12, 13}, 0, 0, 12, 13},
        // left > right after a shrinking adjust: x < left moves left only, nothing is repaired.
        {"not repaired",   CRect(0, 0, 10, 10).adjust(-8, 0, -8, 0), {5, 5},  5, 0, 2, 10},
        {"right side only", CRect(0, 0, 10, 10).adjust(-8, 0, -8, 0), {9, 5}, 8, 0, 9, 10},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // extend changes the rect it is called on, and the rows are const.
        CRect rect = row.start;
        expectEdges(rect.extend(row.point), row.left, row.top, row.right, row.bottom);
    }
}

TEST(Rect, MovingAndGrowingDoNotNormalise) {
    CRect point(5, 5, 5, 5);
    EXPECT_TRUE(point.isNull());
    EXPECT_TRUE(point.isValid());
    // Shrinking a rect of size zero by 1 on each side moves left to 6 and right to 4. It is then
    // neither valid nor null, so isNull is not simply the opposite of isValid.
    point.inflate(-1, -1);
    expectEdges(point, 6, 6, 4, 4);
    EXPECT_FALSE(point.isValid());
    EXPECT_FALSE(point.isNull());

    // The steps below share this rect and build on each other, so their order matters; the second
    // translate undoes the first.
    CRect rect(0, 0, 10, 10);
    expectEdges(rect.translate(2, -3), 2, -3, 12, 7);
    expectEdges(rect.translate(CPoint(-2, 3)), 0, 0, 10, 10);
    // adjust moves the sides outward by positive amounts: the first two are subtracted from left
    // and top, the last two added to right and bottom.
    expectEdges(rect.adjust(1, 2, 3, 4), -1, -2, 13, 14);
    expectEdges(rect.unite(CRect(20, -5, 30, 0)), -1, -5, 30, 14);
    // The constructor orders the swapped corners, so this equals the united rect; the next check
    // differs from it in the bottom edge alone.
    EXPECT_EQ(rect, CRect(30, 14, -1, -5));
    EXPECT_NE(rect, CRect(-1, -5, 30, 15));
}
