/*
 * Works out a scene rectangle with a margin around the items and the view's aspect ratio, and sets
 * it on the scene. Both setters get it through sceneRectForViewOf and take a null result as a
 * scene without items, for which they use the area the view shows. They differ in that fitToItems
 * also centres the view and, when there are items, zooms it.
 */
#include "preview/view_fitting.h"

#include <QGraphicsScene>
#include <QGraphicsView>

#include <algorithm>

namespace vysp {

namespace {
constexpr double kMarginShare = 0.25;

QRectF sceneRectForViewOf(const QGraphicsView* view, const QGraphicsScene* scene) {
    return sceneRectForView(QRectF(view->geometry()), scene->itemsBoundingRect());
}

// A null scene rectangle would let the scene grow its own from every item it ever held, so an
// empty symbol gets the view's area at its current zoom, centred on the scene origin.
QRectF viewAreaAroundOrigin(const QGraphicsView* view) {
    // The inverse transform turns viewport pixels into scene units: 400 pixels at zoom 2 cover 200
    // units, so the rectangle starts at -100.
    const QRectF area = view->transform().inverted().mapRect(QRectF(view->viewport()->rect()));
    return QRectF(area.width() * -0.5, area.height() * -0.5, area.width(), area.height());
}
}  // namespace

QRectF expandRect(const QRectF& r) {
    const double m = std::min(r.width() * kMarginShare, r.height() * kMarginShare);
    const double width = r.width() + 2 * m;
    const double height = r.height() + 2 * m;
    return QRectF(r.x() + r.width() * 0.5 - width * 0.5, r.y() + r.height() * 0.5 - height * 0.5,
                  width, height);
}

QRectF sceneRectForView(const QRectF& view, const QRectF& items) {
    if (items.width() == 0 || items.height() == 0 || view.width() == 0 || view.height() == 0) {
        return items;
    }
    // With a 200 x 100 view and items of 80 x 80 at (0, 0), e is 120 x 120 at (-20, -20), k is 100
    // / 120 and the result is 240 x 120 at (-80, -20).
    const QRectF e = expandRect(items);
    const double k = std::min(view.width() / e.width(), view.height() / e.height());
    const double width = view.width() / k;
    const double height = view.height() / k;
    return QRectF(e.x() + e.width() * 0.5 - width * 0.5, e.y() + e.height() * 0.5 - height * 0.5,
                  width, height);
}

void fitToItems(QGraphicsView* view, QGraphicsScene* scene) {
    const QRectF s = sceneRectForViewOf(view, scene);
    if (s.isNull()) {
        scene->setSceneRect(viewAreaAroundOrigin(view));
        view->centerOn(0, 0);
        return;
    }
    // Set before the centring, because a view without a scene rectangle of its own takes its
    // scroll range from the scene's.
    scene->setSceneRect(s);
    view->fitInView(s, Qt::KeepAspectRatio);
    view->centerOn(s.x() + s.width() * 0.5, s.y() + s.height() * 0.5);
}

void keepViewSceneRect(QGraphicsView* view, QGraphicsScene* scene) {
    const QRectF s = sceneRectForViewOf(view, scene);
    scene->setSceneRect(s.isNull() ? viewAreaAroundOrigin(view) : s);
}

}  // namespace vysp
