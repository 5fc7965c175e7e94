#include "preview/device_pattern_items.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace vysp {

namespace {

// Qt's pattern styles repeat every 8 pixels.
constexpr int kQtPatternSize = 8;
// Beyond any real device; keeps the pattern's scale an int.
constexpr int kMaxPatternPixelSize = 1 << 16;
// Distinct pattern colours kept at most; hosts use a handful.
constexpr std::size_t kMaxCachedTiles = 64;

bool hasPattern(Qt::BrushStyle style) {
    return (style >= Qt::Dense1Pattern && style <= Qt::DiagCrossPattern) ||
           style == Qt::TexturePattern;
}

// The length by which a transformation scales areas' sides: the root of its determinant.
double linearScale(const QTransform& t) {
    return std::sqrt(std::fabs(t.m11() * t.m22() - t.m12() * t.m21()));
}

QImage qtPatternTile(Qt::BrushStyle style, const QColor& colour) {
    using Key = std::pair<int, QRgb>;
    static std::map<Key, QImage> tiles;
    const Key key(style, colour.rgba());
    const auto found = tiles.find(key);
    if (found != tiles.end()) {
        return found->second;
    }
    if (tiles.size() >= kMaxCachedTiles) {
        tiles.clear();
    }
    // Painted at the image's origin, Qt's pattern is exactly one tile; unset bits stay clear.
    QImage tile(kQtPatternSize, kQtPatternSize, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    {
        QPainter painter(&tile);
        painter.fillRect(tile.rect(), QBrush(colour, style));
    }
    return tiles.emplace(key, tile).first->second;
}

// The view whose transformation the item is painted with: the one whose viewport is painted,
// else the scene's first (the preview's scene has exactly one).
const QGraphicsView* viewOf(const QGraphicsItem& item, const QWidget* widget) {
    if (widget) {
        if (const auto* view = qobject_cast<const QGraphicsView*>(widget->parentWidget())) {
            return view;
        }
    }
    const QGraphicsScene* scene = item.scene();
    if (scene && !scene->views().isEmpty()) {
        return scene->views().first();
    }
    return nullptr;
}

// The shapes as Qt's own items draw them.
void drawShape(QPainter* painter, const QGraphicsRectItem& item) {
    painter->drawRect(item.rect());
}

// A span of whole turns draws the whole ellipse, any other a pie.
bool isWholeEllipse(const QGraphicsEllipseItem& item) {
    const int span = item.spanAngle();
    return span != 0 && span % (360 * 16) == 0;
}

void drawShape(QPainter* painter, const QGraphicsEllipseItem& item) {
    const int span = item.spanAngle();
    if (isWholeEllipse(item)) {
        painter->drawEllipse(item.rect());
    } else {
        painter->drawPie(item.rect(), item.startAngle(), span);
    }
}

void drawShape(QPainter* painter, const QGraphicsPolygonItem& item) {
    painter->drawPolygon(item.polygon(), item.fillRule());
}

// Fills the shape that drawShape draws, mapped by toPattern into the painter's coordinates. A
// scale and translation maps rectangles to rectangles, which paint engines fill fastest.
void fillShape(QPainter* painter, const QGraphicsRectItem& item, const QTransform& toPattern) {
    if (toPattern.type() <= QTransform::TxScale) {
        painter->drawRect(toPattern.mapRect(item.rect()));
    } else {
        painter->drawPolygon(toPattern.map(QPolygonF(item.rect())));
    }
}

void fillShape(QPainter* painter, const QGraphicsEllipseItem& item, const QTransform& toPattern) {
    QPainterPath path;
    if (isWholeEllipse(item)) {
        path.addEllipse(item.rect());
    } else {
        // As QPainter::drawPie makes it.
        const QRectF r = item.rect().normalized();
        path.moveTo(r.center());
        path.arcTo(r, item.startAngle() / 16.0, item.spanAngle() / 16.0);
        path.closeSubpath();
    }
    painter->drawPath(toPattern.map(path));
}

void fillShape(QPainter* painter, const QGraphicsPolygonItem& item, const QTransform& toPattern) {
    painter->drawPolygon(toPattern.map(item.polygon()), item.fillRule());
}

QSize tileSize(const QBrush& tile) {
    return tile.textureImage().size();
}

}  // namespace

int patternPixelSize(const QTransform& itemToDevice, const QTransform& itemToView) {
    // Halves round up, also where the scales' quotient misses 1.5 by a rounding error.
    const double n = std::floor(linearScale(itemToDevice) / linearScale(itemToView) + 0.5 + 1e-9);
    // No finite scale on either side (NaN included) draws as on the screen.
    if (!std::isfinite(n) || n < 1) {
        return 1;
    }
    return n < kMaxPatternPixelSize ? static_cast<int>(n) : kMaxPatternPixelSize;
}

QTransform patternToDevice(int n, const QPointF& anchor, const QSize& tile) {
    const auto near = [n](double a, int period) {
        const double whole = std::round(a);
        const double step = double(n) * std::max(period, 1);
        return std::isfinite(whole) ? whole - std::floor(whole / step) * step : 0.0;
    };
    return QTransform(n, 0, 0, n, near(anchor.x(), tile.width()), near(anchor.y(), tile.height()));
}

QBrush patternTileBrush(const QBrush& brush) {
    const Qt::BrushStyle style = brush.style();
    if (style == Qt::TexturePattern) {
        // The colour stays for a one-bit texture, whose set bits Qt draws in it.
        QBrush texture(brush.color());
        texture.setTextureImage(brush.textureImage());
        return texture;
    }
    if (!hasPattern(style)) {
        return QBrush();
    }
    return QBrush(qtPatternTile(style, brush.color()));
}

// The fill is drawn under a painter transformation that is just the pattern's scale and anchor,
// with the shape mapped into the pattern's coordinates: every paint engine, the PDF engine
// included, then draws the pattern at that scale. The outline is drawn as Qt's item draws it.
// The selection outline of Qt's items is left out: preview items are never selectable.
template <typename ShapeItem>
void CDevicePatternItem<ShapeItem>::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                                          QWidget* widget) {
    if (!(tileSource == this->brush())) {
        tileSource = this->brush();
        tile = patternTileBrush(tileSource);
    }
    const QTransform toDevice = painter->deviceTransform();
    bool invertible = false;
    const QTransform fromDevice = toDevice.inverted(&invertible);
    if (tile.style() != Qt::TexturePattern || tileSize(tile).isEmpty() || !invertible) {
        ShapeItem::paint(painter, option, widget);
        return;
    }
    const QGraphicsView* view = viewOf(*this, widget);
    const QTransform toView =
        view ? this->sceneTransform() * view->transform() : painter->worldTransform();
    const int n = patternPixelSize(toDevice, toView);
    const QPointF anchor = toDevice.map(this->mapFromScene(QPointF(0, 0)));
    const QTransform pattern = patternToDevice(n, anchor, tileSize(tile));

    const QTransform world = painter->worldTransform();
    // The world transformation whose device transformation is the pattern's.
    painter->setWorldTransform(pattern * fromDevice * world);
    painter->setPen(Qt::NoPen);
    painter->setBrush(tile);
    fillShape(painter, *this, toDevice * pattern.inverted());
    painter->setWorldTransform(world);

    painter->setPen(this->pen());
    painter->setBrush(Qt::NoBrush);
    drawShape(painter, *this);
}

template class CDevicePatternItem<QGraphicsRectItem>;
template class CDevicePatternItem<QGraphicsEllipseItem>;
template class CDevicePatternItem<QGraphicsPolygonItem>;

}  // namespace vysp
