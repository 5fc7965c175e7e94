#pragma once

#include <QRectF>

class QGraphicsScene;
class QGraphicsView;

namespace vysp {

// The items rectangle grown by a quarter of its smaller side on every side, centre kept.
QRectF expandRect(const QRectF& r);

// A rectangle of the view's aspect ratio that holds the expanded items rectangle and equals it
// along one axis. An items rectangle or a view without width or height is returned unchanged.
QRectF sceneRectForView(const QRectF& view, const QRectF& items);

// Sets the scene rectangle for the view's current size, fits the view to it and centres it.
// A scene without items keeps the zoom and shows the view's area around the scene origin.
void fitToItems(QGraphicsView* view, QGraphicsScene* scene);

// Sets the scene rectangle for the view's current size without touching the zoom; for a scene
// without items, the view's area around the scene origin.
void keepViewSceneRect(QGraphicsView* view, QGraphicsScene* scene);

}  // namespace vysp
