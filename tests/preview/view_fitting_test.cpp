/*
 * Checks the geometry that fits a symbol into its view: expandRect puts a margin around the items,
 * and sceneRectForView then stretches the result along one axis, about its centre, until it has
 * the view's aspect ratio.
 */
#include "preview/view_fitting.h"

#include "tests/preview/qt_printers.h"

#include <gtest/gtest.h>

namespace vysp {
namespace {

// For 100 x 40 the margin is 40 / 4 = 10, so the origin moves by -10 and both sides grow by 20.
TEST(ExpandRect, AddsAQuarterOfTheSmallerSideAllRound) {
    EXPECT_EQ(expandRect(QRectF(0, 0, 100, 40)), QRectF(-10, -10, 120, 60));
    EXPECT_EQ(expandRect(QRectF(10, 10, 8, 8)), QRectF(8, 8, 12, 12));
    // A negative height keeps its sign and shrinks the margin below zero.
    EXPECT_EQ(expandRect(QRectF(0, 0, 100, -40)), QRectF(10, 10, 80, -60));
}

struct SceneRectCase {
    const char* name;
    QRectF view;
    QRectF items;
    QRectF expected;
};

// In the first case the items grow to 120 x 60, and the square view stretches the height to 120
// around y = 20, which puts the top at -40. When a side of the items or the view is zero there is
// no ratio to match, and the items come back without even the margin.
TEST(SceneRectForView, ViewAspectAroundTheExpandedItems) {
    // clang-format off
    const SceneRectCase cases[] = {
        {"wide items in a square view", {0, 0, 200, 200}, {0, 0, 100, 40},  {-10, -40, 120, 120}},
        {"tall items in a wide view",   {0, 0, 400, 100}, {0, 0, 20, 100},   {-210, -5, 440, 110}},
        {"items of zero height",        {0, 0, 200, 200}, {5, 5, 100, 0},    {5, 5, 100, 0}},
        {"items of zero width",         {0, 0, 200, 200}, {5, 5, 0, 30},     {5, 5, 0, 30}},
        {"view of zero width",          {0, 0, 0, 200},   {0, 0, 100, 40},   {0, 0, 100, 40}},
        {"view of zero height",         {0, 0, 200, 0},   {0, 0, 100, 40},   {0, 0, 100, 40}},
        {"empty symbol",                {0, 0, 200, 200}, QRectF(),          QRectF()},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QRectF s = sceneRectForView(c.view, c.items);
        EXPECT_NEAR(s.x(), c.expected.x(), 1e-9);
        EXPECT_NEAR(s.y(), c.expected.y(), 1e-9);
        EXPECT_NEAR(s.width(), c.expected.width(), 1e-9);
        EXPECT_NEAR(s.height(), c.expected.height(), 1e-9);
    }
}

TEST(SceneRectForView, OnlyTheViewSizeMatters) {
    EXPECT_EQ(sceneRectForView(QRectF(300, 700, 200, 200), QRectF(0, 0, 100, 40)),
              sceneRectForView(QRectF(0, 0, 200, 200), QRectF(0, 0, 100, 40)));
}

}  // namespace
}  // namespace vysp
