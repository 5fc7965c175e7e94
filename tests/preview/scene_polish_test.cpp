#include "preview/scene_polish.h"

#include <QApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QMetaMethod>
#include <QMetaObject>
#include <QString>

#include <gtest/gtest.h>

#include <vector>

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

std::vector<QString> warnings;

void keepWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg) {
        warnings.push_back(message);
    }
}

// A Qt without the slot: the items wait for the event loop, and the loss is told once, not
// once a preview.
TEST(PolishSceneItems, WithoutTheSlotWarnsOnceAndLeavesPolishingToTheEventLoop) {
    QGraphicsScene scene;
    auto* item = new NoticingItem();
    scene.addItem(item);
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
    const bool first = vysp::polishSceneItemsThrough(QMetaMethod(), &scene);
    const bool second = vysp::polishSceneItemsThrough(QMetaMethod(), &scene);
    qInstallMessageHandler(previous);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].contains("_q_polishItems")) << warnings[0].toStdString();
    EXPECT_EQ(item->shown, 0);

    QApplication::processEvents();
    EXPECT_EQ(item->shown, 1);
}

}  // namespace
