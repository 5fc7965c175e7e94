#include "preview/scene_polish.h"

#include <QGraphicsScene>
#include <QMetaMethod>
#include <QMetaObject>
#include <QtGlobal>

#include <mutex>

namespace vysp {

namespace {

// A private slot of QGraphicsScene that moc still lists. Adding items puts them in the scene's
// polish list and queues one call of this slot; the list is emptied only by that call, and
// QGraphicsScene::clear searches it for every item it deletes. Without an event loop between
// previews the list would keep growing and each clear would cost more than the last.
// Public calls get there only at a cost of their own, measured over 20,000 previews of hidden
// items: QCoreApplication::sendPostedEvents(scene, QEvent::MetaCall) scans the whole list of
// posted events each time (1.92 times the time), and adding the items hidden to show them
// afterwards 15 times.
QMetaMethod polishSlot() {
    const QMetaObject& meta = QGraphicsScene::staticMetaObject;
    return meta.method(meta.indexOfSlot("_q_polishItems()"));
}

}  // namespace

bool polishSceneItems(QGraphicsScene* scene) {
    // Looked up once: the slot's index is the same for every scene of the process.
    static const QMetaMethod slot = polishSlot();
    return polishSceneItemsThrough(slot, scene);
}

bool polishSceneItemsThrough(const QMetaMethod& slot, QGraphicsScene* scene) {
    if (!slot.isValid()) {
        // Polishing is left to the queued call, as for any scene, so previews without an event
        // loop between them cost as much more as Qt's own scenes do. Said once: a host
        // previewing in a loop would otherwise get a line a preview.
        static std::once_flag warned;
        std::call_once(warned, [] {
            qWarning(
                "vysp: this Qt has no QGraphicsScene::_q_polishItems; previews made "
                "without returning to the event loop cost more the more of them came "
                "before");
        });
        return false;
    }
    // The queued call Qt made stays queued; it later finds the list empty.
    return slot.invoke(scene, Qt::DirectConnection);
}

}  // namespace vysp
