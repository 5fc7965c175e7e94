#pragma once

#include "model/common.h"
#include "preview/items_context.h"

#include <QPen>

#include <memory>
#include <utility>
#include <vector>

class QGraphicsItemGroup;
class QGraphicsLines;

namespace tpw {
struct FontDescription;
}

namespace vy {
struct Text;
}

namespace vysp {

// Builds the group of a symbol's ports: pin lines, displayed pin-name labels and displayed port
// attributes. Lines are gathered by pen: every pin line and every port text in a stroke font
// joins the one line set of its pen, so many pins are drawn by few items. Texts in ordinary
// fonts lie under all line sets.
class VyPortsToQGraphicsItems final {
public:
    explicit VyPortsToQGraphicsItems(const ItemsContext& context);
    ~VyPortsToQGraphicsItems();

    VyPortsToQGraphicsItems(const VyPortsToQGraphicsItems&) = delete;
    VyPortsToQGraphicsItems& operator=(const VyPortsToQGraphicsItems&) = delete;

    // A new group for the ports, in list order; the caller takes it. An empty list gives an
    // empty group.
    QGraphicsItemGroup* build(const vy::PortList& ports);

private:
    void addPortLine(const vy::CPort& port);
    void addLabel(const vy::CLabel& label);
    void addAttributes(const vy::AttributeList& attributes);
    void addText(const vy::Text& text, const tpw::FontDescription& font, int colour);
    void addTextItem(const vy::Text& text, const tpw::FontDescription& font, int colour);
    void addStrokeText(const vy::Text& text, const tpw::FontDescription& font, int colour);

    // The line set of the pen, made with room for reserve lines on the pen's first use.
    QGraphicsLines& linesOf(const QPen& pen, int reserve);

    ItemsContext context;
    // Held while build runs, so that a build that throws leaves nothing behind.
    std::unique_ptr<QGraphicsItemGroup> group;
    // One entry per distinct pen of the current build, in order of first use. The line sets
    // join the group only when build ends, as their rectangle must be complete by then.
    std::vector<std::pair<QPen, std::unique_ptr<QGraphicsLines>>> penLines;
};

// Ports as one group each: the pin line as a line item, then the label, then the attributes.
// Every stroke text is a line set of its own.
std::vector<QGraphicsItemGroup*> buildPortGroups(const ItemsContext& context,
                                                 const vy::PortList& ports);

// A new group holding the port's pin line drawn with its resolved style's pen.
QGraphicsItemGroup* makePortLineGroup(const ItemsContext& context, const vy::CPort& port);

}  // namespace vysp
