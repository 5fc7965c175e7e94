#include "geometry/lines.h"

#include <gtest/gtest.h>

#include "print_helpers.h"

TEST(LineEquation, LineThroughTwoPoints) {
    LineEquation line{7.0, 8.0};
    EXPECT_TRUE(lineThrough(line, CPoint(0, 0), CPoint(0, 5)));  // vertical
    EXPECT_EQ(line.slope, 7.0);                                  // left unwritten
    EXPECT_EQ(line.intercept, 8.0);

    EXPECT_FALSE(lineThrough(line, CPoint(0, 1), CPoint(2, 5)));
    EXPECT_DOUBLE_EQ(line.slope, 2.0);
    EXPECT_DOUBLE_EQ(line.intercept, 1.0);
}

TEST(LineEquation, Perpendicular) {
    LineEquation perpendicular{7.0, 8.0};
    EXPECT_FALSE(perpendicularLine(perpendicular, LineEquation{2.0, 1.0}, CPoint(2, 5)));
    EXPECT_DOUBLE_EQ(perpendicular.slope, -0.5);
    EXPECT_DOUBLE_EQ(perpendicular.intercept, 6.0);

    LineEquation untouched{7.0, 8.0};
    EXPECT_TRUE(perpendicularLine(untouched, LineEquation{0.0, 3.0}, CPoint(2, 5)));
    EXPECT_EQ(untouched.slope, 7.0);
    EXPECT_EQ(untouched.intercept, 8.0);
}

TEST(LineEquation, IntersectionRoundsHalvesDown) {
    CPoint crossing(9, 9);
    EXPECT_TRUE(intersectLines(LineEquation{1.0, 0.0}, LineEquation{-1.0, 5.0}, crossing));
    EXPECT_EQ(crossing, CPoint(2, 2));  // (2.5, 2.5)

    CPoint untouched(9, 9);
    EXPECT_FALSE(intersectLines(LineEquation{1.0, 0.0}, LineEquation{1.0, 5.0}, untouched));
    EXPECT_EQ(untouched, CPoint(9, 9));
}

struct RectHitRow {
    const char* name;
    CPoint a;
    CPoint b;
    bool hit;
};

TEST(LineCrossesRect, InfiniteLineAgainstClosedRect) {
    const CRect rect(0, 0, 10, 10);
    // clang-format off
    const RectHitRow rows[] = {
        {"horizontal line outside the segment", {20, 5},  {30, 5},   true},
        {"horizontal line below",               {0, 20},  {5, 20},   false},
        {"vertical line through",               {5, -50}, {5, -40},  true},
        {"vertical line beside",                {11, 0},  {11, 1},   false},
        {"vertical line on the edge",           {10, 30}, {10, 40},  true},
        {"diagonal through a corner",           {20, -10}, {30, -20}, true},
        {"diagonal missing",                    {30, 0},  {40, -10}, false},
        // Crossings with the vertical edge lines lie far beyond the int range.
        {"steep line missing",                  {20, 0},  {21, 2000000000}, false},
        {"steep line through",                  {5, 0},   {6, 2000000000},  true},
    };
    // clang-format on
    for (const RectHitRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(lineCrossesRect(rect, row.a, row.b), row.hit);
    }
}

TEST(SegmentIntersectsRect, SegmentAgainstClosedRect) {
    const CRect rect(0, 0, 10, 10);
    // clang-format off
    const RectHitRow rows[] = {
        {"both ends left",           {-5, 5},  {-1, 5},  false},
        {"both ends above",          {2, -5},  {8, -1},  false},
        {"both strictly inside",     {2, 2},   {3, 3},   true},
        {"vertical across",          {5, -5},  {5, 20},  true},
        {"vertical beside",          {11, -5}, {11, 20}, false},
        {"diagonal across a corner", {-5, 5},  {5, -5},  true},
        {"one end inside",           {5, 5},   {20, 30}, true},
        // Horizontal segments: the crossings with the top and bottom edge lines do not exist.
        {"horizontal across",        {-5, 5},  {15, 5},  true},
        {"horizontal along the top", {-5, 0},  {15, 0},  true},
        {"horizontal along bottom",  {-5, 10}, {15, 10}, true},
        {"horizontal into",          {5, 5},   {20, 5},  true},
        {"horizontal on the top edge, inside x", {2, 0}, {8, 0}, true},
        // Crossings with the vertical edge lines lie far beyond the int range.
        {"steep segment across",     {5, -1000000000}, {6, 2000000000}, true},
    };
    // clang-format on
    for (const RectHitRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(segmentIntersectsRect(rect, row.a, row.b), row.hit);
    }
}

TEST(SegmentIntersectsRect, HorizontalSegmentAndShrunkRect) {
    // After a shrinking inflate left > right, so no candidate lies inside and the crossings with
    // the top and bottom edge lines, which a horizontal line has none of, are reached.
    CRect shrunk(0, 0, 10, 10);
    shrunk.inflate(-6, 0);
    EXPECT_FALSE(segmentIntersectsRect(shrunk, CPoint(-5, 5), CPoint(15, 5)));
    EXPECT_FALSE(segmentIntersectsRect(shrunk, CPoint(-5, 0), CPoint(15, 0)));
    EXPECT_FALSE(lineCrossesRect(shrunk, CPoint(-5, 5), CPoint(15, 5)));
}

TEST(SegmentIntersectsRect, TruncatesCrossings) {
    // The line y = x / 100 - 0.7 passes below the top edge, at -0.7 and -0.6 on the vertical
    // edge lines; truncation makes both 0 (on the edge), where rounding would give -1.
    const CRect rect(0, 0, 10, 10);
    EXPECT_TRUE(segmentIntersectsRect(rect, CPoint(-30, -1), CPoint(70, 0)));
    EXPECT_FALSE(lineCrossesRect(rect, CPoint(-30, -1), CPoint(70, 0)));
}
