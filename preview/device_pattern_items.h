#pragma once

#include <QBrush>
#include <QGraphicsEllipseItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QTransform>

namespace vysp {

// Qt 5 scales a brush's pattern with the painter, texture brushes and pattern styles alike, so a
// fill pattern would grow and shrink with the zoom and the unit system. The brush to paint with
// under the given world transformation of a painter instead draws one pattern pixel per
// device-independent pixel, anchored where the painter's origin lands. Brushes without a pattern,
// and brushes under a transformation that cannot be undone, are returned as they are.
QBrush devicePixelBrush(const QBrush& brush, const QTransform& worldTransform);

// A Qt shape item (rectangle, ellipse or polygon item) whose fill pattern is drawn at one pattern
// pixel per device-independent pixel. Only painting differs: the item keeps its base's type(),
// geometry, pen and brush.
template <typename ShapeItem>
class CDevicePatternItem final : public ShapeItem {
public:
    using ShapeItem::ShapeItem;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

extern template class CDevicePatternItem<QGraphicsRectItem>;
extern template class CDevicePatternItem<QGraphicsEllipseItem>;
extern template class CDevicePatternItem<QGraphicsPolygonItem>;

}  // namespace vysp
