// The preview's shape items beside Qt's own: the same shapes, with the fill pattern in whole device
// pixels whatever the painter's transformation.
#include "preview/device_pattern_items.h"

#include "tests/preview/qt_printers.h"

#include <QGraphicsItem>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionGraphicsItem>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using vysp::CDevicePatternItem;

// Qt's item of the shape, or its device-pattern form.
using MakeItem = std::unique_ptr<QAbstractGraphicsShapeItem> (*)(bool devicePattern);

template <typename Item, typename Geometry>
std::unique_ptr<QAbstractGraphicsShapeItem> makeItem(bool devicePattern, const Geometry& geometry) {
    if (devicePattern) {
        return std::make_unique<CDevicePatternItem<Item>>(geometry);
    }
    return std::make_unique<Item>(geometry);
}

std::unique_ptr<QAbstractGraphicsShapeItem> box(bool devicePattern) {
    return makeItem<QGraphicsRectItem>(devicePattern, QRectF(0, 80, 80, -70));
}

std::unique_ptr<QAbstractGraphicsShapeItem> ellipse(bool devicePattern) {
    return makeItem<QGraphicsEllipseItem>(devicePattern, QRectF(0, 0, 80, 60));
}

std::unique_ptr<QAbstractGraphicsShapeItem> pie(bool devicePattern) {
    auto item = makeItem<QGraphicsEllipseItem>(devicePattern, QRectF(0, 0, 80, 80));
    static_cast<QGraphicsEllipseItem*>(item.get())->setStartAngle(30 * 16);
    static_cast<QGraphicsEllipseItem*>(item.get())->setSpanAngle(200 * 16);
    return item;
}

// A five-pointed star whose middle the winding rule fills and the odd-even rule leaves empty.
std::unique_ptr<QAbstractGraphicsShapeItem> star(bool devicePattern) {
    const QPolygonF points({{40, 0}, {64, 76}, {0, 28}, {80, 28}, {16, 76}});
    auto item = makeItem<QGraphicsPolygonItem>(devicePattern, points);
    static_cast<QGraphicsPolygonItem*>(item.get())->setFillRule(Qt::WindingFill);
    return item;
}

struct ShapeCase {
    const char* name;
    MakeItem make;
    int qtType;
};

// clang-format off
const ShapeCase kShapes[] = {
    {"box",     box,     QGraphicsRectItem::Type},
    {"ellipse", ellipse, QGraphicsEllipseItem::Type},
    {"pie",     pie,     QGraphicsEllipseItem::Type},
    {"star",    star,    QGraphicsPolygonItem::Type},
};
// clang-format on

constexpr int kPeriod = 16;

// An opaque 16 x 16 texture with a few black pixels on white.
QBrush textureBrush() {
    QImage texture(kPeriod, kPeriod, QImage::Format_RGB32);
    texture.fill(Qt::white);
    for (int i = 0; i < kPeriod; i += 3) {
        texture.setPixel(i, (i * 7) % kPeriod, qRgb(0, 0, 0));
    }
    QBrush brush(Qt::black);
    brush.setTexture(QPixmap::fromImage(texture));
    return brush;
}

// A view's transformation (a zoom of 3 and an offset) and the same turned by 30 degrees.
QTransform viewLike(double degrees = 0) {
    return QTransform().translate(150.5, 10.25).rotate(degrees).scale(3, 3);
}

// The item painted under the transformation, without its outline, on an image of the pixel
// ratio.
QImage paintItem(QAbstractGraphicsShapeItem& item, const QBrush& brush, int pixelRatio = 1,
                 const QTransform& transform = viewLike()) {
    item.setPen(Qt::NoPen);
    item.setBrush(brush);
    QImage image(400 * pixelRatio, 400 * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setTransform(transform);
    const QStyleOptionGraphicsItem option;
    item.paint(&painter, &option, nullptr);
    return image;
}

bool covered(const QImage& image, int x, int y) {
    return qAlpha(image.pixel(x, y)) != 0;
}

// Of the covered pixels whose neighbour at the distance to the right is covered too, how many
// there are and how many differ from that neighbour.
struct Repeats {
    int pairs = 0;
    int unlike = 0;
};

Repeats repeatsAt(const QImage& image, int distance) {
    Repeats repeats;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x + distance < image.width(); ++x) {
            if (covered(image, x, y) && covered(image, x + distance, y)) {
                ++repeats.pairs;
                repeats.unlike += image.pixel(x, y) != image.pixel(x + distance, y) ? 1 : 0;
            }
        }
    }
    return repeats;
}

// Pixels covered in only one of the images: all of them, or only those that do not lie on the
// edge of the first image's shape (where one of their neighbours is covered and another not).
int otherCoverage(const QImage& image, const QImage& reference, bool countEdges) {
    int count = 0;
    for (int y = 1; y + 1 < image.height(); ++y) {
        for (int x = 1; x + 1 < image.width(); ++x) {
            if (covered(image, x, y) == covered(reference, x, y)) {
                continue;
            }
            int neighbours = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    neighbours += covered(reference, x + dx, y + dy) ? 1 : 0;
                }
            }
            const bool edge = neighbours > 0 && neighbours < 9;
            count += countEdges || !edge ? 1 : 0;
        }
    }
    return count;
}

TEST(DevicePatternItems, KeepQtsTypeAndShapeAndRepeatTheTextureEverySixteenPixels) {
    for (const ShapeCase& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        const auto qt = shape.make(false);
        const auto mapped = shape.make(true);
        EXPECT_EQ(mapped->type(), shape.qtType);

        const QBrush brush = textureBrush();
        const QImage image = paintItem(*mapped, brush);
        EXPECT_EQ(mapped->brush(), brush) << "the item's own brush is left alone";
        EXPECT_EQ(otherCoverage(image, paintItem(*qt, brush), true), 0);
        const Repeats repeats = repeatsAt(image, kPeriod);
        EXPECT_GT(repeats.pairs, 10000);
        EXPECT_EQ(repeats.unlike, 0) << "of " << repeats.pairs << " pixels 16 apart";

        // Turned, the shape is rasterised along another way, which may settle a pixel on its edge
        // otherwise; the pattern stays upright.
        const QImage turned = paintItem(*mapped, brush, 1, viewLike(30));
        EXPECT_EQ(otherCoverage(turned, paintItem(*qt, brush, 1, viewLike(30)), false), 0);
        EXPECT_EQ(repeatsAt(turned, kPeriod).unlike, 0);
    }
}

TEST(DevicePatternItems, APatternPixelCoversTwoByTwoPixelsOfADeviceOfPixelRatioTwo) {
    const auto item = box(true);
    const QImage image = paintItem(*item, textureBrush(), 2);
    const Repeats period = repeatsAt(image, 2 * kPeriod);
    EXPECT_GT(period.pairs, 40000);
    EXPECT_EQ(period.unlike, 0);
    EXPECT_GT(repeatsAt(image, kPeriod).unlike, 1000) << "half a period apart";
}

TEST(DevicePatternItems, BrushesWithoutAPatternPaintAsQtsItems) {
    for (const ShapeCase& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        for (const QBrush& brush : {QBrush(Qt::blue), QBrush()}) {
            const auto qt = shape.make(false);
            const auto mapped = shape.make(true);
            EXPECT_EQ(paintItem(*mapped, brush), paintItem(*qt, brush)) << brush.style();
        }
    }
}

TEST(DevicePatternItems, APatternPixelCoversAsManyDevicePixelsAsAViewPixelRounded) {
    struct Case {
        const char* name;
        QTransform toDevice;
        QTransform toView;
        int n;
    };
    const QTransform view = QTransform::fromScale(0.37, 0.37);
    // clang-format off
    const Case cases[] = {
        {"screen",          view,                               view,                        1},
        {"ratio 2",         view * QTransform::fromScale(2, 2), view,                        2},
        {"ratio 1.25",      view * QTransform::fromScale(1.25, 1.25), view,                  1},
        {"ratio 1.5",       view * QTransform::fromScale(1.5, 1.5), view,                    2},
        {"render at 4",     view * QTransform::fromScale(4, 4), view,                        4},
        {"render at 0.5",   view * QTransform::fromScale(0.5, 0.5), view,                    1},
        {"turned",          QTransform().rotate(30).scale(3, 3), QTransform::fromScale(1, 1), 3},
        {"view of scale 0", view,                               QTransform::fromScale(0, 0), 1},
        {"device of scale 0", QTransform::fromScale(0, 0),      view,                        1},
        {"no finite scale", QTransform::fromScale(qInf(), 1),   view,                        1},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(vysp::patternPixelSize(c.toDevice, c.toView), c.n) << c.name;
    }
}

TEST(DevicePatternItems, PatternsAreAnchoredAtAWholeDevicePixelWithinOneTileOfTheOrigin) {
    const QSize tile(16, 8);
    const QTransform near = vysp::patternToDevice(3, QPointF(100.4, -20.6), tile);
    EXPECT_EQ(near, QTransform(3, 0, 0, 3, 100 - 2 * 48, -21 + 24));
    // The pattern looks the same: the anchor moved by whole tiles.
    const QTransform far = vysp::patternToDevice(2, QPointF(-1e9 + 7.2, 4e12), tile);
    EXPECT_GE(far.dx(), 0);
    EXPECT_LT(far.dx(), 32);
    EXPECT_GE(far.dy(), 0);
    EXPECT_LT(far.dy(), 16);
    EXPECT_EQ(std::fmod(-1e9 + 7 - far.dx(), 32), 0);
    EXPECT_EQ(vysp::patternToDevice(1, QPointF(qQNaN(), 5), tile).dx(), 0);
}

TEST(DevicePatternItems, QtPatternStylesBecomeTheirEightByEightTileInTheBrushColour) {
    const QColor ink(10, 20, 200);
    const QBrush tile = vysp::patternTileBrush(QBrush(ink, Qt::Dense4Pattern));
    ASSERT_EQ(tile.style(), Qt::TexturePattern);
    const QImage image = tile.textureImage();
    ASSERT_EQ(image.size(), QSize(8, 8));
    int set = 0;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            set += pixel.alpha() == 255 ? 1 : 0;
            EXPECT_TRUE(pixel.alpha() == 0 || pixel == ink) << x << "," << y;
        }
    }
    EXPECT_EQ(set, 32) << "half of Dense4's pixels";

    const QBrush texture = textureBrush();
    EXPECT_EQ(vysp::patternTileBrush(texture).textureImage(), texture.textureImage());
    EXPECT_EQ(vysp::patternTileBrush(QBrush(Qt::red)).style(), Qt::NoBrush);
}

}  // namespace
