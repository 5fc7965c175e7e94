#include "preview/scene_polish.h"

#include <QApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QMetaObject>

#include <gtest/gtest.h>

namespace {

// Counts the notices that it became visible, which a scene gives when it polishes the item.
class NoticingItem final : public QGraphicsRectItem {
public:
    int shown = 0;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override {
        shown += change == ItemVisibleHasChanged ? 1 : 0;
        return QGraphicsRectItem::itemChange(change, value);
    }
};

TEST(PolishSceneItems, PolishesTheNewItemsAtOnceAndRunsNothingQueued) {
    QGraphicsScene scene;
    bool hostCallRan = false;
    QMetaObject::invokeMethod(
        &scene, [&] { hostCallRan = true; }, Qt::QueuedConnection);
    auto* item = new NoticingItem();
    scene.addItem(item);
    ASSERT_EQ(item->shown, 0) << "Qt leaves polishing to the event loop";

    EXPECT_TRUE(vysp::polishSceneItems(&scene)) << "this Qt has the scene's polish slot";
    EXPECT_EQ(item->shown, 1);
    EXPECT_FALSE(hostCallRan);

    QApplication::processEvents();
    EXPECT_TRUE(hostCallRan);
    EXPECT_EQ(item->shown, 1) << "the queued polish finds nothing left to do";
}

}  // namespace
