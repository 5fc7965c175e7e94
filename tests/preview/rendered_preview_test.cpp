// What a person sees: the viewer's widget grabbed to an image and probed at a few pixels.
#include "preview/symbol_viewer.h"

#include "tests/preview/qt_printers.h"
#include "tests/preview/symbol_fixtures.h"
#include "tests/preview/test_settings.h"

#include <QGraphicsView>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>
#include <boost/make_shared.hpp>

namespace {

using testing_host::addFigure;
using testing_host::ownStyle;

class RenderedPreviewTest : public ::testing::Test {
protected:
    RenderedPreviewTest()
        : settings(boost::make_shared<testing_host::TestSettings>()),
          viewer(&parent, VYSP_DEMO_ROOT, settings) {
        settings->backgroundRgb = 0xFFFFFF;
        viewer.widget()->resize(400, 300);
    }

    // Scene point -> pixel of the grabbed viewport.
    QColor pixelAt(const QImage& image, const QPointF& scenePoint) {
        auto* view = qobject_cast<QGraphicsView*>(viewer.widget());
        const QPoint p = view->mapFromScene(scenePoint) + view->viewport()->pos();
        return QColor(image.pixel(p));
    }

    QImage render() {
        viewer.preview(symbol, false);
        return viewer.widget()->grab().toImage();
    }

    QWidget parent;
    boost::shared_ptr<testing_host::TestSettings> settings;
    vysp::CSymbolViewer viewer;
    vy::CSymbol symbol;
};

TEST_F(RenderedPreviewTest, FilledAndEmptyBoxesOverTheBackground) {
    // Divisor 0.1: symbol (x, y) is scene (10x, -10y).
    addFigure<vy::b_line>(symbol, ownStyle(0x0000FF, 1), 0, 0, 10, 10);   // solid blue
    addFigure<vy::b_line>(symbol, ownStyle(0x000000, 0), 20, 0, 30, 10);  // outline only
    addFigure<vy::b_line>(symbol, ownStyle(0xFF0000, 1), 5, 2, 25, 8);    // red, drawn last
    const QImage image = render();

    EXPECT_EQ(pixelAt(image, QPointF(20, -20)), QColor(0, 0, 255)) << "inside the blue box only";
    EXPECT_EQ(pixelAt(image, QPointF(280, -20)), QColor(Qt::white))
        << "the empty box is not filled";
    EXPECT_EQ(pixelAt(image, QPointF(80, -50)), QColor(255, 0, 0)) << "the later box is on top";
    EXPECT_EQ(QColor(image.pixel(2, 2)), QColor(Qt::white)) << "background in the margin";
}

TEST_F(RenderedPreviewTest, ShippedFillPatternIsTiledIntoTheShape) {
    addFigure<vy::b_line>(symbol, ownStyle(0x00FF00, 22), 0, 0, 20, 20);  // grid bitmap
    const QImage image = render();
    int dark = 0;
    int light = 0;
    for (int x = 0; x < 100; x += 3) {
        const QColor c = pixelAt(image, QPointF(50 + x, -150));
        (c.lightness() < 128 ? dark : light)++;
    }
    EXPECT_GT(dark, 0) << "grid lines inside the box";
    EXPECT_GT(light, 0) << "the bitmap's white between them";
}

}  // namespace
