/*
 * Checks the geometry that fits a drawing into a view, from the margin around the items to the
 * final transformation. The item rectangle is first widened, then stretched to the view's aspect
 * ratio, and the scale is the one at which the result fits the viewport. Empty and degenerate
 * input must leave a rectangle unchanged or a scale of 1.
 */
#include "preview/view_fitting.h"

#include "tests/preview/qt_printers.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPen>

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace vysp {
namespace {

TEST(ExpandRect, AddsAQuarterOfTheSmallerSideAllRound) {
    // The margin is min(100, 40) / 4 = 10 on every side, so the sides grow by 20.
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

// In the first row 100 x 40 expands to 120 x 60. A square view needs 120 x 120 around the same
// centre (50, 20), so y is 20 - 60 = -40. Rows with a zero side return the items' rectangle as it
// is, without even the margin.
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

// Whatever the view showed before, a fit is the one from the identity: scale, centre and scene
// rectangle.
TEST(FitToItems, GivesTheSameFitFromAnyTransformation) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        QTransform before;
    };
    const Case cases[] = {
        {"zoomed in", QTransform::fromScale(37, 37)},
        {"zoomed out", QTransform::fromScale(1e-9, 1e-9)},
        {"a scale of 0", QTransform::fromScale(0, 0)},
        {"an infinite scale", QTransform::fromScale(kInf, kInf)},
        {"not a number", QTransform::fromScale(kNaN, kNaN)},
        {"rotated", QTransform().rotate(30)},
    };
    for (const bool empty : {false, true}) {
        QGraphicsScene scene;
        if (!empty) {
            scene.addRect(300, -20, 710, 1130);
        }
        QGraphicsView view(&scene);
        view.resize(240, 180);
        view.show();
        const QSize viewport = view.viewport()->size();
        fitToItems(&view, &scene, viewport);
        const QTransform fitted = view.transform();
        const QPointF centre = view.mapToScene(view.viewport()->rect().center());
        const QRectF sceneRect = scene.sceneRect();
        // An empty scene keeps the scale 1.
        EXPECT_EQ(fitted.m11(), empty ? 1 : fitScale(&view, &scene, viewport));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (empty ? ", no items" : ""));
            view.setTransform(c.before);
            fitToItems(&view, &scene, viewport);
            // Exact equality is meant: a fit multiplied onto the old transformation would keep its
            // rotation, and could not recover from a scale of 0 or NaN.
            EXPECT_EQ(view.transform(), fitted);
            EXPECT_EQ(view.mapToScene(view.viewport()->rect().center()), centre);
            EXPECT_EQ(scene.sceneRect(), sceneRect);
        }
    }
}

TEST(FitScale, IsOneWhereNothingCanBeFitted) {
    QGraphicsScene scene;
    QGraphicsView view(&scene);
    view.resize(240, 180);
    EXPECT_EQ(fitScale(&view, nullptr, QSize(238, 178)), 1) << "no scene";
    EXPECT_EQ(fitScale(&view, &scene, QSize(238, 178)), 1) << "no items";
    // Without a pen the item rectangle is exactly 100 x 40; a drawn outline would widen it.
    scene.addRect(0, 0, 100, 40, QPen(Qt::NoPen));
    // The margin takes 2 pixels on each side, so a width of 4 leaves 0.
    EXPECT_EQ(fitScale(&view, &scene, QSize(4, 178)), 1) << "no room inside the margin";
    // The view's 240 x 180 makes the expanded 120 x 60 into 120 x 90. Inside the margin 234 x 174
    // remain, and 174 / 90 is smaller than 234 / 120, so the height decides.
    EXPECT_DOUBLE_EQ(fitScale(&view, &scene, QSize(238, 178)), 174.0 / 90)
        << "the rectangle, 120 x 90, in the viewport within its margin";
}

}  // namespace
}  // namespace vysp
