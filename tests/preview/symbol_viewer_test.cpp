#include "preview/symbol_viewer.h"

#include "preview/graphics_lines.h"
#include "preview/view_fitting.h"

#include "model/header.h"
#include "model/port.h"
#include "model/records.h"
#include "model/symbol.h"
#include "tests/preview/qt_printers.h"
#include "tests/preview/symbol_fixtures.h"
#include "tests/preview/test_settings.h"

#include <QApplication>
#include <QCursor>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QKeyEvent>
#include <QLineF>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>
#include <boost/make_shared.hpp>

#include <climits>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using testing_host::TestSettings;

class SymbolViewerTest : public ::testing::Test {
protected:
    SymbolViewerTest()
        : settings(boost::make_shared<TestSettings>()),
          viewer(std::make_unique<vysp::CSymbolViewer>(&parent, "/nonexistent/root", settings)) {
        // Shown, as in a host window, so the viewport and scroll bars follow the view's size.
        parent.resize(300, 300);
        // The parent has no layout, so the view's size is set by hand, and 200 x 200 lies wholly
        // inside the parent's 300 x 300.
        view()->setGeometry(0, 0, 200, 200);
        parent.show();
        // Delivers the pending show and resize events, so that the viewport has its real size
        // before a test fits anything to it.
        QApplication::processEvents();
    }

    QGraphicsView* view() { return qobject_cast<QGraphicsView*>(viewer->widget()); }

    // Qt counts the delta in eighths of a degree, so 120 is one notch of a common mouse wheel. The
    // event goes to the viewport, where a scroll area receives its wheel input, and sendEvent
    // returns after it has been handled, so the view can be read straight away.
    void wheel(int delta, Qt::ScrollPhase phase = Qt::NoScrollPhase) {
        QWheelEvent event(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, phase, false);
        QApplication::sendEvent(view()->viewport(), &event);
    }

    // Declared before the viewer, so it is built first and destroyed last: the viewer's view and
    // scene are children of it.
    QWidget parent;
    boost::shared_ptr<TestSettings> settings;
    // Held by pointer so that a test can destroy the viewer while the parent and settings live on.
    std::unique_ptr<vysp::CSymbolViewer> viewer;
    vy::CSymbol symbol;
};

TEST_F(SymbolViewerTest, ViewIsSetUpForAReadOnlyPreview) {
    QGraphicsView* v = view();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->parentWidget(), &parent);
    // The enumerator compared below is deprecated in Qt; the macros silence that warning for this
    // one check. Equality also demands that no other hint is set, including the text antialiasing
    // that QGraphicsView turns on by default.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    EXPECT_EQ(v->renderHints(), QPainter::RenderHints(QPainter::HighQualityAntialiasing));
    QT_WARNING_POP
    EXPECT_EQ(v->dragMode(), QGraphicsView::ScrollHandDrag);
    EXPECT_EQ(v->viewportUpdateMode(), QGraphicsView::FullViewportUpdate);
    EXPECT_EQ(v->scene(), nullptr) << "no scene before the first preview";
    EXPECT_EQ(viewer->widget(), v);
}

TEST_F(SymbolViewerTest, PreviewAttachesAnUnindexedSceneInTheBackgroundColour) {
    settings->backgroundRgb = 0x123456;
    viewer->preview(symbol, false);
    QGraphicsScene* scene = view()->scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->parent(), &parent);
    EXPECT_EQ(scene->itemIndexMethod(), QGraphicsScene::NoIndex);
    EXPECT_EQ(scene->backgroundBrush().style(), Qt::SolidPattern);
    EXPECT_EQ(scene->backgroundBrush().color(), QColor(0x12, 0x34, 0x56, 255));
    // The colour is read from the settings once per preview, so a changed setting shows at the
    // next preview without a new viewer.
    EXPECT_EQ(settings->callsOf("backgroundColor"), 1);

    settings->backgroundRgb = -1;
    viewer->preview(symbol, false);
    EXPECT_EQ(view()->scene()->backgroundBrush().color(), QColor(Qt::magenta));
    EXPECT_EQ(settings->callsOf("backgroundColor"), 2);
}

TEST_F(SymbolViewerTest, RenderedWidgetShowsTheBackground) {
    settings->backgroundRgb = 0x3366CC;
    viewer->preview(symbol, false);
    const QImage image = viewer->widget()->grab().toImage();
    ASSERT_FALSE(image.isNull());
    // The symbol is empty, so the middle pixel can show nothing but the background.
    EXPECT_EQ(QColor(image.pixel(image.width() / 2, image.height() / 2)), QColor(0x33, 0x66, 0xCC));
}

// QGraphicsScene::items() also lists nested items, so those with a parent are skipped and only the
// outer groups are counted.
int topLevelItems(const QGraphicsScene* scene) {
    int count = 0;
    for (const QGraphicsItem* item : scene->items()) {
        count += item->parentItem() ? 0 : 1;
    }
    return count;
}

TEST_F(SymbolViewerTest, EachPreviewReplacesTheItems) {
    testing_host::addFigure<vy::b_line>(symbol, nullptr, 0, 0, 10, 10);
    viewer->preview(symbol, false);
    const int items = view()->scene()->items().size();
    ASSERT_EQ(topLevelItems(view()->scene()), 1) << "one group per symbol";
    viewer->preview(symbol, true);
    EXPECT_EQ(topLevelItems(view()->scene()), 1);
    // The same total after a second preview of the same symbol shows that no items were left over
    // from the first, with keepView set as well.
    EXPECT_EQ(view()->scene()->items().size(), items);
}

TEST_F(SymbolViewerTest, WheelZoomsByStepsUnderTheMouse) {
    viewer->preview(symbol, false);
    const double start = view()->transform().m11();

    wheel(120);
    const double in = start * 1.15;
    EXPECT_EQ(view()->transform().m11(), in) << "a notch zooms by exactly the step";
    EXPECT_EQ(view()->transform().m22(), in);
    EXPECT_EQ(view()->transformationAnchor(), QGraphicsView::AnchorUnderMouse);

    constexpr double kOut = 0.8695652173913044;  // the double nearest 1 / 1.15
    wheel(-120);
    EXPECT_EQ(view()->transform().m11(), in * kOut);
    EXPECT_NEAR(view()->transform().m11(), start, 1e-12);

    wheel(0);  // no direction counts as zooming out by a notch
    EXPECT_EQ(view()->transform().m11(), in * kOut * kOut);
}

TEST_F(SymbolViewerTest, WheelZoomsByTheSizeOfTheTurn) {
    struct Case {
        const char* name;
        std::vector<int> deltas;
        double factor;
    };
    // clang-format off
    const Case cases[] = {
        {"eight steps of 15, a high-resolution notch", std::vector<int>(8, 15),   1.15},
        {"eight steps of -15",                         std::vector<int>(8, -15),  1 / 1.15},
        {"thirty steps of 4, a touchpad swipe",        std::vector<int>(30, 4),   1.15},
        {"half a notch",                               {60},                      std::sqrt(1.15)},
        {"two notches in one event",                   {240},                     1.15 * 1.15},
        {"small steps in, a notch out",                {15, 45, 60, -120},        1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        viewer->preview(symbol, false);
        const double start = view()->transform().m11();
        for (int delta : c.deltas) {
            wheel(delta);
        }
        EXPECT_NEAR(view()->transform().m11(), start * c.factor, start * 1e-12);
    }
}

// However far one event turns, the zoom is bounded per event and overall, and a later fit is
// the fresh one.
TEST_F(SymbolViewerTest, LargeTurnsZoomWithinTheRangeAndAFitRecovers) {
    struct Case {
        const char* name;
        std::vector<int> deltas;  // repeated for the number of events
        int events;
        double end;  // the scale reached, relative to the fit's; 0 where the turns go both ways
    };
    const double tenNotches = std::pow(1.15, 10);
    // clang-format off
    const Case cases[] = {
        {"INT_MAX",                     {INT_MAX},            1,    tenNotches},
        {"INT_MIN",                     {INT_MIN},            1,    1 / tenNotches},
        {"+720,000",                    {720000},             1,    tenNotches},
        {"-720,000",                    {-720000},            1,    1 / tenNotches},
        {"+4,800, forty notches",       {4800},               1,    tenNotches},
        {"-4,800",                      {-4800},              1,    1 / tenNotches},
        {"3,000 of INT_MAX",            {INT_MAX},            3000, 1000},
        {"3,000 of INT_MIN",            {INT_MIN},            3000, 1e-3},
        {"3,000 of +4,800",             {4800},               3000, 1000},
        {"3,000 of -720,000",           {-720000},            3000, 1e-3},
        {"3,000 of INT_MAX and INT_MIN", {INT_MAX, INT_MIN},  3000, 0},
        {"3,000 of every delta",
         {INT_MAX, -4800, 720000, INT_MIN, 4800, -720000},    3000, 0},
    };
    // clang-format on
    testing_host::addFigure<vy::b_line>(symbol, nullptr, 0, 0, 100, 100);
    viewer->preview(symbol, false);
    const QTransform fitted = view()->transform();
    const double fit = fitted.m11();
    ASSERT_NE(fit, 1) << "a fit that scales, so that it cannot be the identity by chance";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < c.events; ++i) {
            const QTransform before = view()->transform();
            wheel(c.deltas[i % c.deltas.size()]);
            const QTransform after = view()->transform();
            ASSERT_TRUE(std::isfinite(after.m11()) && after.isInvertible()) << "event " << i;
            ASSERT_EQ(after.m11(), after.m22()) << "event " << i;
            ASSERT_GE(after.m11(), fit / 1000 * (1 - 1e-12)) << "event " << i;
            ASSERT_LE(after.m11(), fit * 1000 * (1 + 1e-12)) << "event " << i;
            const double step = after.m11() / before.m11();
            ASSERT_LE(step, tenNotches * (1 + 1e-12)) << "event " << i;
            ASSERT_GE(step, 1 / tenNotches * (1 - 1e-12)) << "event " << i;
        }
        if (c.end != 0) {
            EXPECT_NEAR(view()->transform().m11(), fit * c.end, fit * c.end * 1e-12);
        }
        // The event loop shows the scroll bars of the zoomed view before the fit comes.
        QApplication::processEvents();
        viewer->preview(symbol, false);
        EXPECT_NEAR(view()->transform().m11(), fit, fit * 1e-6);
        EXPECT_EQ(view()->transform(), fitted) << "the fresh fit";
    }
}

// At an end of the range a further turn that way leaves the view as it is, scroll position
// included.
TEST_F(SymbolViewerTest, ATurnPastAnEndChangesNothing) {
    testing_host::addFigure<vy::b_line>(symbol, nullptr, 0, 0, 100, 100);
    for (int delta : {INT_MAX, INT_MIN}) {
        SCOPED_TRACE(delta);
        viewer->preview(symbol, false);
        for (int i = 0; i < 10; ++i) {
            wheel(delta);
        }
        const QTransform atTheEnd = view()->transform();
        const QPointF centre = view()->mapToScene(view()->viewport()->rect().center());
        wheel(delta > 0 ? 120 : -120);
        EXPECT_EQ(view()->transform(), atTheEnd);
        EXPECT_EQ(view()->mapToScene(view()->viewport()->rect().center()), centre);
        wheel(delta > 0 ? -120 : 120);
        EXPECT_NE(view()->transform(), atTheEnd) << "the other way zooms";
    }
}

// The range is that of a fit of what is shown now, at the view's size now.
TEST_F(SymbolViewerTest, TheZoomRangeFollowsTheShownSymbolAndTheViewSize) {
    testing_host::addFigure<vy::b_line>(symbol, nullptr, 0, 0, 100, 100);
    viewer->preview(symbol, false);
    const double fit = view()->transform().m11();
    for (int i = 0; i < 10; ++i) {
        wheel(INT_MAX);
    }
    ASSERT_DOUBLE_EQ(view()->transform().m11(), fit * 1000);

    vy::CSymbol small;  // a tenth of the size: its fit is ten times the scale
    testing_host::addFigure<vy::b_line>(small, nullptr, 0, 0, 10, 10);
    viewer->preview(small, true);
    wheel(INT_MAX);
    EXPECT_DOUBLE_EQ(view()->transform().m11(), fit * 1000 * std::pow(1.15, 10))
        << "room to zoom in again";

    view()->setGeometry(0, 0, 60, 60);  // a fit of about a fifth of the scale
    const double zoomed = view()->transform().m11();
    wheel(120);
    EXPECT_EQ(view()->transform().m11(), zoomed) << "past the end of the smaller view's range";
    wheel(-120);
    EXPECT_EQ(view()->transform().m11(), zoomed * 0.8695652173913044)
        << "a turn back toward the range";
}

TEST_F(SymbolViewerTest, TouchpadGestureEdgesDoNotZoom) {
    viewer->preview(symbol, false);
    const QTransform start = view()->transform();
    // A touchpad gesture can open and close with events that carry no delta. The phase sets them
    // apart: a delta of 0 without a phase zooms out, but within a gesture it must leave the view
    // alone.
    for (Qt::ScrollPhase phase : {Qt::ScrollBegin, Qt::ScrollEnd, Qt::ScrollUpdate}) {
        wheel(0, phase);
    }
    EXPECT_EQ(view()->transform(), start) << "events without a delta in a gesture";

    wheel(120, Qt::ScrollUpdate);
    EXPECT_DOUBLE_EQ(view()->transform().m11(), start.m11() * 1.15) << "a gesture's turn zooms";
}

TEST_F(SymbolViewerTest, AnEmptySymbolIsShownAroundTheOrigin) {
    // Moves the view away from the origin first, so that finding the origin in the centre
    // afterwards is not just the starting position.
    testing_host::addFigure<vy::b_line>(symbol, nullptr, 400, 300, 500, 340);
    viewer->preview(symbol, false);
    const vy::CSymbol empty;
    for (bool keepView : {false, true}) {
        SCOPED_TRACE(keepView);
        viewer->preview(empty, keepView);
        const QPointF centre = view()->mapToScene(view()->viewport()->rect().center());
        // The width of one pixel in scene units. View positions are whole pixels, so the centre
        // can be off by about that much.
        const double pixel = 1.0 / view()->transform().m11();
        EXPECT_NEAR(centre.x(), 0, pixel);
        EXPECT_NEAR(centre.y(), 0, pixel);
    }
}

// Rotated views are not made here, so the scale is the transformation's m11.
double fitScale(vysp::CSymbolViewer& viewer) {
    return qobject_cast<QGraphicsView*>(viewer.widget())->transform().m11();
}

TEST(SymbolViewerInAWindow, APreviewMadeBeforeShowingFitsTheShownSize) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // Without margins the view fills the window, so halving the window halves the view too.
    layout->setContentsMargins(0, 0, 0, 0);
    vysp::CSymbolViewer viewer(&window, "/nonexistent/root", boost::make_shared<TestSettings>());
    layout->addWidget(viewer.widget());
    window.resize(800, 600);
    vy::CSymbol symbol;
    testing_host::addFigure<vy::b_line>(symbol, nullptr, 0, 0, 10, 4);  // 100 x 40 in the scene

    // The window is still hidden and its layout has not given the view its final size, so this
    // first fit is provisional and has to be redone on showing.
    viewer.preview(symbol, false);
    window.show();
    QApplication::processEvents();
    const double shown = fitScale(viewer);
    // Fits again at the settled size, which gives the reference for the scale reached by showing
    // alone.
    viewer.preview(symbol, false);
    const double afterShowing = fitScale(viewer);
    EXPECT_NEAR(shown, afterShowing, afterShowing * 0.01);
    EXPECT_GT(afterShowing, 1) << "a 100 x 40 box fills most of an 800 x 600 view";

    // The width decides the fit: 800 pixels over 100 units allow a scale of at most 8, while 600
    // over 40 would allow 15. At 400 x 300 both limits halve, and so should the scale.
    window.resize(400, 300);
    QApplication::processEvents();
    EXPECT_NEAR(fitScale(viewer), afterShowing / 2, afterShowing * 0.01)
        << "the fit follows the window";
}

// A viewer filling a shown 800 x 600 window, showing the fit of a 100 x 40 box.
struct FitInAWindow {
    FitInAWindow() : viewer(&window, "/nonexistent/root", boost::make_shared<TestSettings>()) {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(viewer.widget());
        window.resize(800, 600);
        window.show();
        QApplication::processEvents();
        testing_host::addFigure<vy::b_line>(symbol, nullptr, 0, 0, 10, 4);
        viewer.preview(symbol, false);
    }

    QGraphicsView* view() { return qobject_cast<QGraphicsView*>(viewer.widget()); }

    // Resizes the window and lets its layout pass the size on to the view.
    void resize(int width, int height) {
        window.resize(width, height);
        QApplication::processEvents();
    }

    QWidget window;
    vysp::CSymbolViewer viewer;
    vy::CSymbol symbol;
};

void pressKey(QWidget* widget, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

TEST(SymbolViewerInAWindow, TheUsersViewIsNotRefittedByAResize) {
    struct Case {
        const char* name;
        void (*change)(FitInAWindow& shown);
    };
    const Case cases[] = {
        {"zoomed with the wheel",
         [](FitInAWindow& shown) {
             QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120),
                               Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(shown.view()->viewport(), &event);
         }},
        {"scrolled with a scroll bar",
         [](FitInAWindow& shown) {
             // Zoomed in by the host itself, so that the scroll bar has room to move.
             shown.view()->scale(4, 4);
             QScrollBar* bar = shown.view()->verticalScrollBar();
             const int before = bar->value();
             bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
             ASSERT_NE(bar->value(), before);
         }},
        {"a keepView preview",
         [](FitInAWindow& shown) { shown.viewer.preview(shown.symbol, true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FitInAWindow shown;
        c.change(shown);
        const double chosen = fitScale(shown.viewer);
        shown.resize(400, 300);
        EXPECT_DOUBLE_EQ(fitScale(shown.viewer), chosen);
    }
}

// While the whole fit is shown the scroll bars have no range, and their actions move nothing.
TEST(SymbolViewerInAWindow, ScrollActionsThatMoveNothingKeepTheFit) {
    struct Case {
        const char* name;
        void (*act)(QGraphicsView* view);
    };
    const Case cases[] = {
        {"a scroll bar's step, as a click on its arrow gives",
         [](QGraphicsView* view) {
             view->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
         }},
        {"the Down key", [](QGraphicsView* view) { pressKey(view, Qt::Key_Down); }},
        {"the Right key", [](QGraphicsView* view) { pressKey(view, Qt::Key_Right); }},
        {"Page Down", [](QGraphicsView* view) { pressKey(view, Qt::Key_PageDown); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FitInAWindow shown;
        const QScrollBar* bar = shown.view()->verticalScrollBar();
        ASSERT_EQ(bar->minimum(), bar->maximum()) << "the fit shows everything";
        c.act(shown.view());
        shown.resize(400, 300);
        const double followed = fitScale(shown.viewer);
        shown.viewer.preview(shown.symbol, false);
        EXPECT_DOUBLE_EQ(followed, fitScale(shown.viewer)) << "the resize refitted the view";
    }
}

TEST_F(SymbolViewerTest, PinsOfAFarOffSymbolDoNotStretchTheFit) {
    // A body far from the origin, with pin lines and a stroke text inside it.
    settings->text = {"STROKE:FIXED", false, false, false};
    // The body is 1,000 scene units wide but starts 100,000 units from the origin, so an item
    // whose bounding rectangle reached back to the origin would make the scene rectangle about a
    // hundred times wider.
    testing_host::addFigure<vy::b_line>(symbol, nullptr, 10000, 10000, 10100, 10040);
    viewer->preview(symbol, false);
    const QTransform withoutPins = view()->transform();
    const QRectF sceneRect = view()->scene()->sceneRect();

    vy::CSymbol withPins;
    testing_host::addFigure<vy::b_line>(withPins, nullptr, 10000, 10000, 10100, 10040);
    testing_host::addText(withPins, nullptr, vy::Text(10010, 10010, 10, 0, 1, "R1"));
    // Both pin lines run from x 10000 to 10020 at heights between 10000 and 10040, inside the
    // body, so they must add nothing to its bounds.
    for (int y : {10010, 10030}) {
        withPins.addPort(boost::make_shared<vy::CPort>(
            boost::make_shared<vy::P_line>(1, 10000, y, 10020, y, 0, 0, 0)));
    }
    viewer->preview(withPins, false);
    EXPECT_EQ(view()->scene()->sceneRect(), sceneRect);
    EXPECT_EQ(view()->transform(), withoutPins);
}

TEST_F(SymbolViewerTest, WheelKeepsTheAnchorPointInPlace) {
    testing_host::addFigure<vy::b_line>(symbol, nullptr, 0, 0, 100, 100);
    viewer->preview(symbol, false);
    wheel(120);
    wheel(120);  // zoomed in far enough that a scroll step would show
    // Offscreen the mouse is never over the view, so Qt anchors at the view's centre; a wheel
    // that also scrolled would move the scene point seen there.
    const QPoint centre = view()->viewport()->rect().center();
    const QPointF before = view()->mapToScene(centre);
    wheel(-120);
    const QPointF after = view()->mapToScene(centre);
    // Scroll bars hold whole pixels, so anchoring rounds the position; two pixels, converted to
    // scene units, allow for that.
    const double pixel = 1.0 / view()->transform().m11();
    EXPECT_NEAR(after.x(), before.x(), 2 * pixel);
    EXPECT_NEAR(after.y(), before.y(), 2 * pixel);
}

// The pointer brought over the view by the window system before any wheel event: the zoom
// keeps the scene point under it in place from the first notch on.
TEST(SymbolViewerInAWindow, TheFirstNotchesZoomUnderThePointer) {
    FitInAWindow shown;
    QGraphicsView* view = shown.view();
    const QTransform fitted = view->transform();
    const QPointF fittedCentre = view->mapToScene(view->viewport()->rect().center());
    const QPoint pointer(150, 120);  // in the viewport, well away from its centre
    const QPoint inWindow = view->viewport()->mapTo(&shown.window, pointer);
    QCursor::setPos(shown.window.mapToGlobal(inWindow));
    QTest::mouseMove(shown.window.windowHandle(), inWindow);
    QApplication::processEvents();
    ASSERT_TRUE(view->underMouse());

    for (int notch = 1; notch <= 3; ++notch) {
        const QPointF before = view->mapToScene(pointer);
        QWheelEvent event(pointer, view->viewport()->mapToGlobal(pointer), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &event);
        const double moved =
            QLineF(before, view->mapToScene(pointer)).length() * view->transform().m11();
        EXPECT_LE(moved, 2) << "notch " << notch << ", pixels the point under the pointer moved";
    }

    shown.viewer.preview(shown.symbol, false);
    EXPECT_EQ(view->transform(), fitted) << "a fit is the same with the pointer over the view";
    EXPECT_EQ(view->mapToScene(view->viewport()->rect().center()), fittedCentre);
}

TEST_F(SymbolViewerTest, KeepViewRestoresZoomAndScrollPosition) {
    testing_host::addFigure<vy::b_line>(symbol, nullptr, 0, 0, 100, 100);
    viewer->preview(symbol, false);
    wheel(120);
    wheel(120);
    wheel(120);
    const QTransform zoomed = view()->transform();
    QScrollBar* h = view()->horizontalScrollBar();
    QScrollBar* v = view()->verticalScrollBar();
    ASSERT_GT(h->maximum(), h->minimum()) << "zoomed in far enough to scroll";
    // Positions a little off each end, so that neither a centred view nor one pushed to a limit
    // would match by chance.
    h->setValue(h->minimum() + 7);
    v->setValue(v->maximum() - 5);
    const int hValue = h->value();
    const int vValue = v->value();

    // Slightly lower than the first symbol, so the scene's bounds change and the scroll values
    // cannot match merely because nothing moved.
    vy::CSymbol next;
    testing_host::addFigure<vy::b_line>(next, nullptr, 0, 0, 100, 90);
    viewer->preview(next, true);
    EXPECT_EQ(view()->transform(), zoomed);
    EXPECT_EQ(h->value(), hValue);
    EXPECT_EQ(v->value(), vValue);
    // Keeping the view does not keep the old scene rectangle: it is worked out again from the new
    // items and the view's geometry.
    EXPECT_EQ(
        view()->scene()->sceneRect(),
        vysp::sceneRectForView(QRectF(view()->geometry()), view()->scene()->itemsBoundingRect()));

    viewer->preview(next, false);
    EXPECT_NE(view()->transform(), zoomed) << "without keepView the symbol is fitted again";
}

TEST_F(SymbolViewerTest, PolishRefitsOnlyWithAScene) {
    QEvent polish(QEvent::Polish);
    QApplication::sendEvent(view(), &polish);
    EXPECT_TRUE(view()->transform().isIdentity()) << "no scene yet: nothing to fit";

    testing_host::addFigure<vy::b_line>(symbol, nullptr, 0, 0, 100, 100);
    viewer->preview(symbol, false);
    const QTransform fitted = view()->transform();
    EXPECT_FALSE(fitted.isIdentity());
    // Takes the transformation off the fit, so that equality after the second Polish event proves
    // a real refit.
    view()->scale(3, 3);
    QApplication::sendEvent(view(), &polish);
    EXPECT_EQ(view()->transform(), fitted);
}

TEST_F(SymbolViewerTest, DestroyingBeforeTheParentReleasesEverything) {
    viewer->preview(symbol, false);
    // A second preview before destruction, so that a scene left behind by the first would show up
    // among the parent's children.
    viewer->preview(symbol, true);
    viewer.reset();
    // If the view or scene stayed listed here after the viewer had gone, the parent would still
    // treat it as a child to delete.
    EXPECT_TRUE(parent.children().isEmpty()) << "view and scene leave the parent";
    EXPECT_EQ(settings.use_count(), 1) << "the viewer's share is released";
}

TEST(SymbolViewerLifetime, ConstructsAgainAfterDestruction) {
    QWidget parent;
    auto settings = boost::make_shared<TestSettings>();
    vy::CSymbol symbol;
    // Each viewer is destroyed at the end of its round, so the second one is constructed after a
    // complete teardown in the same process.
    for (int round = 0; round < 2; ++round) {
        vysp::CSymbolViewer viewer(&parent, "/nonexistent/root", settings);
        viewer.preview(symbol, false);
    }
    EXPECT_TRUE(parent.children().isEmpty());
}

// The stroke fonts are shared by the whole process: one viewer going away must not take them
// from another.
TEST(SymbolViewerLifetime, AViewerStillDrawsStrokeTextAfterAnotherIsDestroyed) {
    QWidget parent;
    auto settings = boost::make_shared<TestSettings>();
    settings->text = {"STROKE:FIXED", false, false, false};
    vy::CSymbol symbol;
    testing_host::addText(symbol, nullptr, vy::Text(0, 0, 50, 0, 1, "R1"));

    // Both viewers exist at once, and the first goes before the second has drawn anything, so the
    // second must still find the fonts when it builds its text.
    auto first = std::make_unique<vysp::CSymbolViewer>(&parent, VYSP_DEMO_ROOT, settings);
    vysp::CSymbolViewer second(&parent, VYSP_DEMO_ROOT, settings);
    first.reset();
    second.preview(symbol, false);

    const auto* view = qobject_cast<QGraphicsView*>(second.widget());
    int lines = 0;
    for (const QGraphicsItem* item : view->scene()->items()) {
        // The cast gives null for groups and other item kinds. The symbol holds nothing but the
        // text, so the lines counted are its strokes.
        if (const auto* set = dynamic_cast<const QGraphicsLines*>(item)) {
            lines += set->lines().size();
        }
    }
    EXPECT_GT(lines, 0);
}

}  // namespace
