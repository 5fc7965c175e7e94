// The preview's shape items beside Qt's own: the same shapes, with the fill pattern at one pattern
// pixel per device-independent pixel whatever the painter's transformation.
#include "preview/device_pattern_items.h"

#include "tests/preview/qt_printers.h"

#include <QGraphicsItem>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionGraphicsItem>

#include <gtest/gtest.h>

#include <memory>

namespace {

using vysp::CDevicePatternItem;
using vysp::devicePixelBrush;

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

// The item painted as a view would, under a zoom of 3 turned by 30 degrees, without its outline,
// on an image of the pixel ratio.
QImage paintItem(QAbstractGraphicsShapeItem& item, const QBrush& brush, int pixelRatio = 1) {
    item.setPen(Qt::NoPen);
    item.setBrush(brush);
    QImage image(400 * pixelRatio, 400 * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(150.5, 10.25);
    painter.rotate(30);
    painter.scale(3, 3);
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

TEST(DevicePatternItems, KeepQtsTypeAndShapeAndRepeatTheTextureEverySixteenPixels) {
    for (const ShapeCase& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        const auto qt = shape.make(false);
        const auto mapped = shape.make(true);
        EXPECT_EQ(mapped->type(), shape.qtType);

        const QBrush brush = textureBrush();
        const QImage qtImage = paintItem(*qt, brush);
        const QImage image = paintItem(*mapped, brush);
        EXPECT_EQ(mapped->brush(), brush) << "the item's own brush is left alone";

        int otherShape = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                otherShape += covered(image, x, y) != covered(qtImage, x, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(otherShape, 0) << "pixels covered by only one of the two items";
        const Repeats repeats = repeatsAt(image, kPeriod);
        EXPECT_GT(repeats.pairs, 10000);
        EXPECT_EQ(repeats.unlike, 0) << "of " << repeats.pairs << " pixels 16 apart";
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

TEST(DevicePatternItems, PatternBrushesUndoTheScaleTurnAndShearOfThePainter) {
    QTransform painter;
    painter.translate(5, 7).rotate(30).scale(3, 0.5).shear(0.2, 0);
    for (const QBrush& brush : {textureBrush(), QBrush(Qt::red, Qt::Dense4Pattern)}) {
        SCOPED_TRACE(brush.style());
        const QTransform toDevice = devicePixelBrush(brush, painter).transform() * painter;
        EXPECT_NEAR(toDevice.m11(), 1, 1e-12);
        EXPECT_NEAR(toDevice.m12(), 0, 1e-12);
        EXPECT_NEAR(toDevice.m21(), 0, 1e-12);
        EXPECT_NEAR(toDevice.m22(), 1, 1e-12);
        EXPECT_EQ(toDevice.map(QPointF(0, 0)), QPointF(5, 7)) << "anchored at the origin";
    }
    EXPECT_EQ(devicePixelBrush(QBrush(Qt::red), painter).transform(), QTransform());
    const QBrush hatch(Qt::red, Qt::CrossPattern);
    EXPECT_EQ(devicePixelBrush(hatch, QTransform::fromScale(0, 0)), hatch)
        << "a transformation that cannot be undone";
}

}  // namespace
