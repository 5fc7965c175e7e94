/*
 * Checks QGraphicsLines, one graphics item that draws many line segments with a single pen. Adding
 * lines appends them in order and widens the bounding rectangle, which keeps the symbol's
 * orientation: it starts at the smallest x and the largest y and has a height of zero or less. The
 * constructor's number only reserves room and neither limits nor creates lines. Painting leaves
 * the item's pen set on the painter.
 */
#include "preview/graphics_lines.h"

#include "tests/preview/qt_printers.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(GraphicsLines, BoundingRectangleCoversTheLinesInTheSymbolOrientation) {
    struct Case {
        const char* name;
        std::vector<QLineF> lines;
        // Smallest x, largest y, width, and negated y range. For the two lines on all sides x runs
        // from -9 to 7 and y from -3 to 8, giving (-9, 8, 16, -11). The case far from the origin
        // shows that the first line replaces the empty rectangle instead of being united with (0,
        // 0).
        QRectF expected;
    };
    // clang-format off
    const Case cases[] = {
        {"no lines",                    {},                                {0, 0, 0, 0}},
        {"below and right of origin",   {{1, -2, 3, -5}},                  {1, -2, 2, -3}},
        {"above and right of origin",   {{2, 3, 4, 6}},                    {2, 6, 2, -3}},
        {"first end has the larger y",  {{0, 9, 1, 4}},                    {0, 9, 1, -5}},
        {"far from the origin",         {{100, 100, 110, 120}},            {100, 120, 10, -20}},
        {"several lines on all sides",  {{-5, 1, 2, -3}, {7, 8, -9, 0}},  {-9, 8, 16, -11}},
        {"a pin line, y flipped",       {{0, 0, 0, 1000}},                 {0, 1000, 0, -1000}},
        {"a point",                     {{-7, -7, -7, -7}},                {-7, -7, 0, 0}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QGraphicsLines lines(0);
        for (const QLineF& line : c.lines) {
            lines.addLine(line);
        }
        EXPECT_EQ(lines.boundingRect(), c.expected);
        EXPECT_EQ(lines.lines().size(), static_cast<int>(c.lines.size()));
    }
}

TEST(GraphicsLines, AddedLinesKeepTheirOrderWhateverWasReserved) {
    const QVector<QLineF> first{{0, 0, 1, 1}, {2, 2, 3, 3}};
    // Three lines are added in total, so the reserve is exceeded twice and left partly unused
    // once.
    for (int reserve : {0, 1, 5}) {
        SCOPED_TRACE(reserve);
        QGraphicsLines lines(reserve);
        lines.addLines(first);
        lines.addLine(QLineF(4, 4, 5, 5));
        EXPECT_EQ(lines.lines(), (QVector<QLineF>{{0, 0, 1, 1}, {2, 2, 3, 3}, {4, 4, 5, 5}}));
        EXPECT_EQ(lines.boundingRect(), QRectF(0, 5, 5, -5));
    }
}

TEST(GraphicsLines, NewItemIsBareAndAtTheOrigin) {
    QGraphicsLines lines(3);
    EXPECT_EQ(lines.parentItem(), nullptr);
    EXPECT_EQ(lines.scene(), nullptr);
    EXPECT_EQ(lines.pos(), QPointF(0, 0));
    EXPECT_EQ(lines.zValue(), 0.0);
    EXPECT_EQ(lines.flags(), QGraphicsItem::GraphicsItemFlags());
    EXPECT_TRUE(lines.lines().isEmpty());
}

TEST(GraphicsLines, PaintDrawsEveryLineWithThePen) {
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QGraphicsLines lines(2);
    QPen pen(QColor(0, 0, 255));
    // A cosmetic pen covers one pixel per step, which keeps the sampled pixels below predictable.
    pen.setWidth(0);
    lines.setPen(pen);
    lines.addLine(QLineF(2, 5, 17, 5));
    lines.addLine(QLineF(10, 8, 10, 18));
    {
        // The inner block ends the painter before the image is read. Option and widget are passed
        // as null, so paint has to work without them.
        QPainter painter(&image);
        lines.paint(&painter, nullptr, nullptr);
        EXPECT_EQ(painter.pen(), pen);
    }
    // The first line runs along y = 5 from x = 2 to 17, the second along x = 10 from y = 8 to 18;
    // (5, 15) lies on neither.
    EXPECT_EQ(QColor(image.pixel(9, 5)), QColor(0, 0, 255)) << "on the first line";
    EXPECT_EQ(QColor(image.pixel(10, 15)), QColor(0, 0, 255)) << "on the second line";
    EXPECT_EQ(QColor(image.pixel(5, 15)), QColor(Qt::white)) << "off both";

    QImage blank(20, 20, QImage::Format_RGB32);
    blank.fill(Qt::white);
    QGraphicsLines empty(0);
    empty.setPen(pen);
    {
        QPainter painter(&blank);
        empty.paint(&painter, nullptr, nullptr);
        EXPECT_EQ(painter.pen(), pen) << "the pen is set even with nothing to draw";
    }
    QImage white(20, 20, QImage::Format_RGB32);
    white.fill(Qt::white);
    // Comparing whole images catches a stray pixel anywhere, not just at sampled points.
    EXPECT_EQ(blank, white);
}

}  // namespace
