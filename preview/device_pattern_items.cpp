#include "preview/device_pattern_items.h"

#include <QPainter>

namespace vysp {

namespace {

bool hasPattern(Qt::BrushStyle style) {
    return (style >= Qt::Dense1Pattern && style <= Qt::DiagCrossPattern) ||
           style == Qt::TexturePattern;
}

// The shapes as Qt's own items draw them.
void drawShape(QPainter* painter, const QGraphicsRectItem& item) {
    painter->drawRect(item.rect());
}

void drawShape(QPainter* painter, const QGraphicsEllipseItem& item) {
    const int span = item.spanAngle();
    if (span != 0 && span % (360 * 16) == 0) {
        painter->drawEllipse(item.rect());
    } else {
        painter->drawPie(item.rect(), item.startAngle(), span);
    }
}

void drawShape(QPainter* painter, const QGraphicsPolygonItem& item) {
    painter->drawPolygon(item.polygon(), item.fillRule());
}

}  // namespace

QBrush devicePixelBrush(const QBrush& brush, const QTransform& worldTransform) {
    if (!hasPattern(brush.style())) {
        return brush;
    }
    // Qt maps the pattern through the brush's transformation, then the painter's. Undoing the
    // world's scale, rotation and shear leaves only its translation, which anchors the pattern
    // to the painter's origin: the pattern moves with the drawing when the view pans. What lies
    // beyond the world transformation, a high-density screen's scale, stays.
    const QTransform linear(worldTransform.m11(), worldTransform.m12(), worldTransform.m21(),
                            worldTransform.m22(), 0, 0);
    bool invertible = false;
    const QTransform undo = linear.inverted(&invertible);
    if (!invertible) {
        return brush;
    }
    QBrush mapped(brush);
    mapped.setTransform(brush.transform() * undo);
    return mapped;
}

// The selection outline of Qt's items is left out: preview items are never selectable.
template <typename ShapeItem>
void CDevicePatternItem<ShapeItem>::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                                          QWidget* widget) {
    const QBrush& brush = this->brush();
    if (!hasPattern(brush.style())) {
        ShapeItem::paint(painter, option, widget);
        return;
    }
    painter->setPen(this->pen());
    painter->setBrush(devicePixelBrush(brush, painter->worldTransform()));
    drawShape(painter, *this);
}

template class CDevicePatternItem<QGraphicsRectItem>;
template class CDevicePatternItem<QGraphicsEllipseItem>;
template class CDevicePatternItem<QGraphicsPolygonItem>;

}  // namespace vysp
