#pragma once

#include <QRectF>

class QGraphicsScene;
class QSize;
class QGraphicsView;

namespace vysp {

// The items rectangle grown by a quarter of its smaller side on every side, centre kept.
QRectF expandRect(const QRectF& r);

// A rectangle of the view's aspect ratio that holds the expanded items rectangle and equals it
// along one axis. An items rectangle or a view without width or height is returned unchanged.
QRectF sceneRectForView(const QRectF& view, const QRectF& items);

// The scale of a fit of the scene's items into a viewport of the given size: the scene rectangle
// for the view's current size, within a margin of 2 pixels, as QGraphicsView::fitInView fits.
// 1 where the viewport within the margin or the rectangle has no area, or without a scene.
double fitScale(const QGraphicsView* view, const QGraphicsScene* scene, const QSize& viewport);

// Sets the scene rectangle for the view's current size, sets the view's transformation to the
// fitScale for a viewport of the given size and centres the rectangle, so the result does not
// depend on what the view showed before. A scene without items is shown unscaled around the
// scene origin.
void fitToItems(QGraphicsView* view, QGraphicsScene* scene, const QSize& viewport);

// Sets the scene rectangle for the view's current size without touching the zoom; for a scene
// without items, the view's area around the scene origin.
void keepViewSceneRect(QGraphicsView* view, QGraphicsScene* scene);

}  // namespace vysp
