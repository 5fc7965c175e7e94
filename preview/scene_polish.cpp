#include "preview/scene_polish.h"

#include <QGraphicsScene>
#include <QMetaMethod>
#include <QMetaObject>

namespace vysp {

namespace {

// A private slot of QGraphicsScene that moc still lists. Adding items puts them in the scene's
// polish list and queues one call of this slot; the list is emptied only by that call, and
// QGraphicsScene::clear searches it for every item it deletes. Without an event loop between
// previews the list would keep growing and each clear would cost more than the last.
QMetaMethod polishSlot() {
    const QMetaObject& meta = QGraphicsScene::staticMetaObject;
    return meta.method(meta.indexOfSlot("_q_polishItems()"));
}

}  // namespace

bool polishSceneItems(QGraphicsScene* scene) {
    // Looked up once: the slot's index is the same for every scene of the process.
    static const QMetaMethod slot = polishSlot();
    // A Qt without the slot gives an invalid method, and invoke then does nothing and returns
    // false: polishing is left to the queued call, as for any scene, so previews without an
    // event loop between them cost as much more as Qt's own scenes do.
    // The queued call Qt made stays queued; it later finds the list empty.
    return slot.invoke(scene, Qt::DirectConnection);
}

}  // namespace vysp
