#pragma once

#include <QGraphicsItem>

#include <memory>
#include <vector>

namespace vysp {

// Items made for a list, owned until the list is handed over: when the host throws while the
// rest are made, the ones made so far are deleted. Null entries are kept as they come.
class OwnedItems final {
public:
    void add(QGraphicsItem* item) {
        std::unique_ptr<QGraphicsItem> owned(item);
        items.push_back(std::move(owned));
    }

    // The items in the order they were added; the caller takes them.
    std::vector<QGraphicsItem*> release() {
        std::vector<QGraphicsItem*> released;
        released.reserve(items.size());
        for (auto& item : items) {
            released.push_back(item.release());
        }
        items.clear();
        return released;
    }

private:
    std::vector<std::unique_ptr<QGraphicsItem>> items;
};

}  // namespace vysp
