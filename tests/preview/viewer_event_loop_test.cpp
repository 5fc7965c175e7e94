// A preview does its own work only: what the host queued on the viewer's widget, and painting,
// wait for the host's event loop.
#include "preview/symbol_viewer.h"

#include "model/records.h"
#include "model/symbol.h"
#include "tests/preview/symbol_fixtures.h"
#include "tests/preview/test_settings.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QTimer>

#include <gtest/gtest.h>
#include <boost/make_shared.hpp>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using testing_host::TestSettings;

// Counts the paint events a widget receives.
class PaintCounter final : public QObject {
public:
    // The counter stays installed until it is destroyed, when Qt drops the filter by itself, so it
    // may be a local that ends before the widget.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    // Returning false passes the event on, so the widget still paints while it is being counted.
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// A host window: the viewer's widget beside another widget of the host's.
class HostWindowTest : public ::testing::Test {
protected:
    // The viewer is built with the window as its parent, which works because `window` and
    // `sidePane` are declared, and so constructed, before it.
    HostWindowTest()
        : viewer(std::make_unique<vysp::CSymbolViewer>(&window, "/nonexistent/root",
                                                       boost::make_shared<TestSettings>())) {
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(viewer->widget());
        sidePane.setMinimumWidth(100);
        layout->addWidget(&sidePane);
        window.resize(400, 200);
        testing_host::addFigure<vy::b_line>(symbol, nullptr, 0, 0, 10, 4);
    }

    void showWindow() {
        window.show();
        QApplication::processEvents();
    }

    // Destruction runs in reverse order: the viewer goes first, then the side pane, which leaves
    // its parent's child list before the window would try to delete it. Moving `window` below the
    // others would break this.
    QWidget window;
    QWidget sidePane{&window};
    std::unique_ptr<vysp::CSymbolViewer> viewer;
    vy::CSymbol symbol;
};

TEST_F(HostWindowTest, CallsQueuedOnTheWidgetRunAfterThePreviewInTheirOrder) {
    QWidget* widget = viewer->widget();
    std::vector<int> ran;
    QObject notifier;  // a host object whose signal reaches the widget through the event loop
    // Connecting queues nothing yet. The call is posted when the name changes, after the other
    // two, so 3 is expected last.
    QObject::connect(
        &notifier, &QObject::objectNameChanged, widget, [&] { ran.push_back(3); },
        Qt::QueuedConnection);

    QMetaObject::invokeMethod(
        widget, [&] { ran.push_back(1); }, Qt::QueuedConnection);
    QTimer::singleShot(0, widget, [&] { ran.push_back(2); });
    notifier.setObjectName("changed");
    viewer->preview(symbol, false);
    EXPECT_TRUE(ran.empty()) << "nothing of the host's ran inside the preview";

    QApplication::processEvents();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3})) << "the event loop runs them, in order";
}

TEST_F(HostWindowTest, AQueuedCloseDeletesTheViewerOnlyFromTheEventLoop) {
    // The lambda holds the fixture's `viewer` by reference, so the reset shows in the pointer that
    // the test checks.
    QMetaObject::invokeMethod(
        viewer->widget(), [&] { viewer.reset(); }, Qt::QueuedConnection);
    viewer->preview(symbol, false);
    // A fatal check, since the next line would go through a null pointer if the first preview had
    // run the queued reset.
    ASSERT_NE(viewer, nullptr) << "the caller still holds a live viewer";
    viewer->preview(symbol, true);

    QApplication::processEvents();
    EXPECT_EQ(viewer, nullptr);
}

TEST_F(HostWindowTest, APreviewPaintsNothingAndTheEventLoopPaintsTheWindow) {
    // The first show and preview are painted before the counters exist, so both start from zero on
    // a settled window.
    showWindow();
    viewer->preview(symbol, false);
    QApplication::processEvents();
    // A graphics view draws on its viewport, so the filter sits there and not on the view itself.
    PaintCounter viewport(qobject_cast<QGraphicsView*>(viewer->widget())->viewport());
    PaintCounter side(&sidePane);

    sidePane.update();  // the host's own repaint, pending when it previews
    viewer->preview(symbol, false);
    testing_host::addFigure<vy::b_line>(symbol, nullptr, 20, 0, 30, 4);
    viewer->preview(symbol, true);
    EXPECT_EQ(viewport.paints, 0);
    EXPECT_EQ(side.paints, 0);

    QApplication::processEvents();
    // Qt may merge several updates into one paint event, so only a count above zero is asked for.
    EXPECT_GT(viewport.paints, 0);
    EXPECT_GT(side.paints, 0);
}

TEST_F(HostWindowTest, PreviewsQueuedOnTheWidgetRunOneAtATime) {
    constexpr int kPreviews = 20000;
    int depth = 0;
    int deepest = 0;
    int done = 0;
    for (int i = 0; i < kPreviews; ++i) {
        QMetaObject::invokeMethod(
            viewer->widget(),
            [&] {
                ++depth;
                // If a preview ran queued events, the next call would start before this one ended
                // and `deepest` would reach 2.
                deepest = std::max(deepest, depth);
                // A nested call previews nothing more, so a fault fails here instead of
                // overflowing the stack.
                if (depth == 1) {
                    viewer->preview(symbol, false);
                }
                ++done;
                --depth;
            },
            Qt::QueuedConnection);
    }
    // The pass limit ends the loop even if a call is lost, and is enough when each pass runs just
    // one call.
    for (int pass = 0; done < kPreviews && pass < kPreviews; ++pass) {
        QApplication::processEvents();
    }
    EXPECT_EQ(done, kPreviews);
    EXPECT_EQ(deepest, 1);
}

}  // namespace
