#pragma once

#include <QBrush>
#include <QGraphicsEllipseItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QPointF>
#include <QSize>
#include <QTransform>

namespace vysp {

// A fill pattern does not scale with the drawing. One pattern pixel covers n x n device pixels,
// n being the number of device pixels that one pixel of the view covers on the device painted
// (the device pixel ratio times the scale of a render), rounded, at least one. So the pattern's
// density is exact on screens of any pixel ratio, in images and on PDF and printed pages, and a
// render at four times the view's size shows the pattern four times coarser, like the drawing.

// n for an item painted with the painter's device transformation itemToDevice, when itemToView
// maps the item into the view's pixels. 1 when either transformation has no finite scale.
int patternPixelSize(const QTransform& itemToDevice, const QTransform& itemToView);

// The device transformation of a pattern's own coordinates: a scale by n, with the tiles
// anchored at the whole device pixel nearest to anchor. The anchor is moved by whole tiles to
// within one tile of the device's origin, which shows the same pattern and keeps the pattern's
// coordinates small wherever the drawing lies.
QTransform patternToDevice(int n, const QPointF& anchor, const QSize& tile);

// The brush that paints the brush's pattern in the pattern's own coordinates: a texture brush's
// texture and colour, a Qt pattern style as its 8 x 8 tile in the brush's colour (Qt's PDF engine
// draws the pattern styles at a scale of its own). The brush's own transformation is not kept, as
// the PDF engine ignores it. A brush without a pattern gives a null brush.
QBrush patternTileBrush(const QBrush& brush);

// A Qt shape item (rectangle, ellipse or polygon item) whose fill pattern keeps its size on the
// device as described above, anchored where the scene origin lands. Only painting differs: the
// item keeps its base's type(), geometry, pen and brush.
template <typename ShapeItem>
class CDevicePatternItem final : public ShapeItem {
public:
    using ShapeItem::ShapeItem;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    // patternTileBrush of tileSource, made again when the item's brush changes.
    QBrush tileSource{Qt::NoBrush};
    QBrush tile;
};

extern template class CDevicePatternItem<QGraphicsRectItem>;
extern template class CDevicePatternItem<QGraphicsEllipseItem>;
extern template class CDevicePatternItem<QGraphicsPolygonItem>;

}  // namespace vysp
