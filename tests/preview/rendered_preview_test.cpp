// What a person sees: the viewer's widget grabbed to an image and probed at a few pixels.
#include "preview/symbol_viewer.h"

#include "model/port.h"
#include "model/records.h"
#include "preview/graphics_lines.h"
#include "tests/preview/qt_printers.h"
#include "tests/preview/symbol_fixtures.h"
#include "tests/preview/test_settings.h"

#include <QGraphicsScene>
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

    QGraphicsView* view() { return qobject_cast<QGraphicsView*>(viewer.widget()); }

    // Scene point -> pixel of the grabbed widget.
    QPoint pixelOf(const QPointF& scenePoint) {
        return view()->mapFromScene(scenePoint) + view()->viewport()->pos();
    }

    QColor pixelAt(const QImage& image, const QPointF& scenePoint) {
        return QColor(image.pixel(pixelOf(scenePoint)));
    }

    // Whether any pixel within radius pixels of the scene point is dark.
    bool darkNear(const QImage& image, const QPointF& scenePoint, int radius) {
        const QPoint centre = pixelOf(scenePoint);
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                const QPoint p = centre + QPoint(dx, dy);
                if (image.valid(p) && QColor(image.pixel(p)).lightness() < 128) {
                    return true;
                }
            }
        }
        return false;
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

TEST_F(RenderedPreviewTest, StrokeTextAndPinLineShowAsDarkLines) {
    settings->port = vy::GraphStyle(0x000000, 0, 0, 0);
    settings->text = {"STROKE:FIXED", false, false, false};
    settings->textRgb = 0x000000;
    // Pin line along the x axis; above it an "H" of height 40 hanging from (0, 60).
    // Scene (10x, -10y).
    symbol.addPort(
        boost::make_shared<vy::CPort>(boost::make_shared<vy::P_line>(1, 0, 0, 100, 0, 0, 0, 0)));
    testing_host::addText(symbol, nullptr, vy::Text(0, 60, 40, 0, 1, "H"));
    const QImage image = render();

    for (double x : {100.0, 500.0, 900.0}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(darkNear(image, QPointF(x, 0), 1)) << "on the pin line";
    }
    EXPECT_FALSE(darkNear(image, QPointF(500, -100), 3)) << "between the line and the text";
    EXPECT_FALSE(darkNear(image, QPointF(700, -400), 3)) << "right of the text";

    // The middle of every stroke of the "H"; the pin line's own line set holds one line.
    int strokes = 0;
    for (const QGraphicsItem* item : view()->scene()->items()) {
        const auto* lines = dynamic_cast<const QGraphicsLines*>(item);
        if (!lines || lines->lines().size() < 2) {
            continue;
        }
        for (const QLineF& line : lines->lines()) {
            ++strokes;
            EXPECT_TRUE(darkNear(image, line.center(), 1)) << "stroke " << strokes;
            EXPECT_LT(line.center().y(), -200) << "the text lies above the pin line";
        }
    }
    EXPECT_GE(strokes, 3) << "an H has at least three strokes";
}

}  // namespace
