/*
 * Turns ports into Qt graphics items by two routes that share the same pen and pin-line helpers.
 * The class draws a whole port list into one group, sending texts either straight into that group
 * or, as strokes, into line sets keyed by pen. buildPortGroups instead gives every port a group of
 * its own, with a plain line item for the pin and no lines shared between ports. Both routes skip
 * null ports and give up ownership only when their result is complete.
 */
#include "preview/port_items.h"

#include "model/attribute.h"
#include "model/font_style.h"
#include "model/graph_style.h"
#include "model/label.h"
#include "model/port.h"
#include "model/records.h"
#include "preview/coordinates.h"
#include "preview/figure_items.h"
#include "preview/graphical_settings.h"
#include "preview/graphics_lines.h"
#include "preview/style_cache.h"
#include "preview/style_resolution.h"
#include "preview/text_items.h"
#include "strokefont/stroke_font_table.h"

#include <QGraphicsItemGroup>
#include <QGraphicsLineItem>
#include <QGraphicsTextItem>

#include <memory>

namespace vysp {

namespace {

// The pen of the port's resolved style, over the host's port style.
QPen portPen(const ItemsContext& context, const vy::CPort& port) {
    const vy::GraphStyle resolved =
        resolveGraphStyleOrDefault(port.style(), context.settings->portStyle());
    // penAndBrush returns pointers into the style cache; returning the pen by value lets penLines
    // and the items keep their own copy.
    return *context.styles->penAndBrush(resolved).first;
}

// The pin line in scene coordinates.
QLineF pinLine(const ItemsContext& context, const vy::P_line& record) {
    return QLineF(context.translator->toScenePoint(record.x1, record.y1),
                  context.translator->toScenePoint(record.x2, record.y2));
}

}  // namespace

// Copies the context, but not the style cache, settings and translator it points to; these must
// stay alive for as long as build is called.
VyPortsToQGraphicsItems::VyPortsToQGraphicsItems(const ItemsContext& context) : context(context) {}

// Defined here because the unique_ptr members need the complete types of the group and the line
// sets to delete them.
VyPortsToQGraphicsItems::~VyPortsToQGraphicsItems() = default;

QGraphicsItemGroup* VyPortsToQGraphicsItems::build(const vy::PortList& ports) {
    // Starting afresh also drops whatever an earlier build left behind if it threw.
    group.reset(new QGraphicsItemGroup());
    penLines.clear();
    for (const boost::shared_ptr<vy::CPort>& port : ports) {
        if (!port) {
            continue;
        }
        addPortLine(*port);
        if (vy::isLabelDisplayed(port->label())) {
            addLabel(*port->label());
        }
        addAttributes(port->attributes());
    }
    // Over every text item of the ports.
    for (auto& entry : penLines) {
        // addToGroup takes ownership, so the pointer is released first. The entry then holds null,
        // and linesOf must not find it again before the list is cleared.
        group->addToGroup(entry.second.release());
    }
    penLines.clear();
    return group.release();
}

void VyPortsToQGraphicsItems::addPortLine(const vy::CPort& port) {
    // The host gives every port its record; one without it has no pin line to draw.
    const vy::P_line* record = port.record();
    if (record == nullptr) {
        return;
    }
    // The reserve of 1 counts only when this pen is new. Forty ports with equal pens end up as
    // forty lines in one set.
    linesOf(portPen(context, port), 1).addLine(pinLine(context, *record));
}

// Call this only for a label that passed isLabelDisplayed, as its text record is dereferenced
// directly.
void VyPortsToQGraphicsItems::addLabel(const vy::CLabel& label) {
    const TextLook look = resolveTextLook(context, TextKind::label, label.fontStyle());
    addText(*label.text(), look.font, look.colour);
}

void VyPortsToQGraphicsItems::addAttributes(const vy::AttributeList& attributes) {
    for (const boost::shared_ptr<vy::CAttribute>& attribute : attributes) {
        // A null attribute yields a null record, so one display test covers both; the attribute
        // itself is touched only after that test has passed.
        const vy::Attr* record = attribute ? attribute->record() : nullptr;
        if (!vy::isAttributeDisplayed(record)) {
            continue;
        }
        const TextLook look = resolveTextLook(context, TextKind::attribute, attribute->fontStyle());
        addText(attributeDisplayText(*record), look.font, look.colour);
    }
}

void VyPortsToQGraphicsItems::addText(const vy::Text& text, const tpw::FontDescription& font,
                                      int colour) {
    if (isStrokeFontName(font.family)) {
        addStrokeText(text, font, colour);
    } else {
        addTextItem(text, font, colour);
    }
}

void VyPortsToQGraphicsItems::addTextItem(const vy::Text& text, const tpw::FontDescription& font,
                                          int colour) {
    group->addToGroup(makeTextItem(context, font, text, colour));
}

void VyPortsToQGraphicsItems::addStrokeText(const vy::Text& text, const tpw::FontDescription& font,
                                            int colour) {
    const QVector<QLineF> lines = strokeTextLines(context, font, text);
    // The stroke pen depends on the colour alone, so a label and an attribute of the same colour
    // share a set even if their stroke fonts differ. A text without segments still creates the set
    // for its pen.
    linesOf(makeStrokePen(colour), lines.size()).addLines(lines);
}

// Searches linearly, as QPen offers equality but no ordering. The returned reference survives
// growth of penLines, because the vector moves the owning pointers and not the line sets.
QGraphicsLines& VyPortsToQGraphicsItems::linesOf(const QPen& pen, int reserve) {
    for (auto& entry : penLines) {
        if (entry.first == pen) {
            return *entry.second;
        }
    }
    auto lines = std::make_unique<QGraphicsLines>(reserve);
    lines->setPen(pen);
    penLines.emplace_back(pen, std::move(lines));
    return *penLines.back().second;
}

std::vector<QGraphicsItemGroup*> buildPortGroups(const ItemsContext& context,
                                                 const vy::PortList& ports) {
    // Held until all are built, so that a build that throws leaves nothing behind.
    std::vector<std::unique_ptr<QGraphicsItemGroup>> built;
    // Null ports leave no gap in the result: for the list A, null, B the group of B is at index 1,
    // so positions need not match those in the port list.
    for (const boost::shared_ptr<vy::CPort>& port : ports) {
        if (!port) {
            continue;
        }
        built.emplace_back(makePortLineGroup(context, *port));
        QGraphicsItemGroup* group = built.back().get();
        if (vy::isLabelDisplayed(port->label())) {
            addItemsToGroup({makeLabelTextItem(context, *port->label())}, group);
        }
        addItemsToGroup(buildAttributeItems(context, port->attributes()), group);
    }
    std::vector<QGraphicsItemGroup*> groups;
    // With the room reserved up front, push_back cannot reallocate and throw, which would lose
    // groups already released from their owners.
    groups.reserve(built.size());
    for (auto& group : built) {
        groups.push_back(group.release());
    }
    return groups;
}

// A port without a record gives an empty group, not null, so buildPortGroups can still add its
// label and attributes.
QGraphicsItemGroup* makePortLineGroup(const ItemsContext& context, const vy::CPort& port) {
    auto group = std::make_unique<QGraphicsItemGroup>();
    if (const vy::P_line* record = port.record()) {
        auto line = std::make_unique<QGraphicsLineItem>(pinLine(context, *record));
        line->setPen(portPen(context, port));
        group->addToGroup(line.release());
    }
    return group.release();
}

}  // namespace vysp
