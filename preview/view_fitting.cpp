#include "preview/view_fitting.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QSize>
#include <QSizeF>
#include <QTransform>

#include <algorithm>

namespace vysp {

namespace {
constexpr double kMarginShare = 0.25;
// Pixels kept free inside the viewport on every side, as QGraphicsView::fitInView keeps them.
constexpr int kFitMargin = 2;

QRectF sceneRectForViewOf(const QGraphicsView* view, const QGraphicsScene* scene) {
    return sceneRectForView(QRectF(view->geometry()), scene->itemsBoundingRect());
}

// The scale that shows the scene rectangle whole in the viewport within the margin; 1 where either
// has no area.
double scaleToFit(const QRectF& s, const QSize& viewport) {
    const QRectF shown(
        QRect(QPoint(), viewport).adjusted(kFitMargin, kFitMargin, -kFitMargin, -kFitMargin));
    if (s.isEmpty() || shown.isEmpty()) {
        return 1;
    }
    return std::min(shown.width() / s.width(), shown.height() / s.height());
}

// A null scene rectangle would let the scene grow its own from every item it ever held, so an
// empty symbol gets the area that the viewport shows, centred on the scene origin.
QRectF areaAroundOrigin(const QSizeF& area) {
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

double fitScale(const QGraphicsView* view, const QGraphicsScene* scene, const QSize& viewport) {
    return scene ? scaleToFit(sceneRectForViewOf(view, scene), viewport) : 1;
}

void fitToItems(QGraphicsView* view, QGraphicsScene* scene, const QSize& viewport) {
    const QRectF s = sceneRectForViewOf(view, scene);
    const double scale = scaleToFit(s, viewport);
    // Set, not scaled from the current transformation as fitInView does, which a scale of 0 or
    // infinity would never give back.
    const QTransform fitted = QTransform::fromScale(scale, scale);
    if (s.isNull()) {
        // Unscaled, as fitScale is 1 without a scene rectangle.
        scene->setSceneRect(areaAroundOrigin(QSizeF(viewport)));
        view->setTransform(fitted);
        view->centerOn(0, 0);
        return;
    }
    scene->setSceneRect(s);
    view->setTransform(fitted);
    view->centerOn(s.x() + s.width() * 0.5, s.y() + s.height() * 0.5);
}

void keepViewSceneRect(QGraphicsView* view, QGraphicsScene* scene) {
    const QRectF s = sceneRectForViewOf(view, scene);
    const QRectF shown = view->transform().inverted().mapRect(QRectF(view->viewport()->rect()));
    scene->setSceneRect(s.isNull() ? areaAroundOrigin(shown.size()) : s);
}

}  // namespace vysp
