#pragma once

class QGraphicsScene;
class QMetaMethod;

namespace vysp {

// Does at once what the scene would do for its newly added items when the event loop next
// runs: each item is told it became visible. Runs none of the calls queued in the event loop,
// the scene's own included, and paints nothing. Returns false when this Qt offers no way to do
// it, and warns the first time; the items are then polished from the event loop as usual.
bool polishSceneItems(QGraphicsScene* scene);

// polishSceneItems through the given slot of QGraphicsScene; an invalid slot stands for a Qt
// without the one polishSceneItems uses.
bool polishSceneItemsThrough(const QMetaMethod& slot, QGraphicsScene* scene);

}  // namespace vysp
