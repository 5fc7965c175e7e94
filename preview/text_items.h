#pragma once

#include "model/common.h"
#include "preview/graphical_settings.h"
#include "preview/items_context.h"

#include <QLineF>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QVector>

#include <string>
#include <vector>

class QGraphicsItem;
class QGraphicsLines;
class QGraphicsTextItem;

namespace vy {
struct Attr;
struct Text;
}  // namespace vy

namespace vysp {

// Which of the host's defaults a text falls back to.
enum class TextKind { freeText, attribute, label };

// The font and colour a text is drawn with.
struct TextLook {
    tpw::FontDescription font;
    int colour = -1;
};

// The host's default font and colour of the kind, overridden through the text's font style
// (null when it has none). Asks the settings once for each.
TextLook resolveTextLook(const ItemsContext& context, TextKind kind, const vy::IStyle* style);

// A free text of the figures, in the figure's font style.
QGraphicsItem* makeFreeTextItem(const ItemsContext& context, const vy::Text& text,
                                const vy::IStyle* style);

// The attribute's text as its display mode shows it; null when the host gives no record.
QGraphicsItem* makeAttributeTextItem(const ItemsContext& context, const vy::CAttribute& attribute);

// The items of the displayed attributes (display mode not 0), in list order.
std::vector<QGraphicsItem*> buildAttributeItems(const ItemsContext& context,
                                                const vy::AttributeList& attributes);

// A port's pin-name label, its whole text; null when the label has no record.
QGraphicsItem* makeLabelTextItem(const ItemsContext& context, const vy::CLabel& label);

// Stroke lines when the font's family is one of the stroke-font names, else a text item.
QGraphicsItem* makeTextOrStrokeItem(const ItemsContext& context, const tpw::FontDescription& font,
                                    const vy::Text& text, int colour);

// An upright text item in the font, placed by the record's justification code around its
// anchor. It is laid out at one pixel per whole thousandth of an inch of its size (the scene
// size at the divisor 0.1) and scaled to exactly its scene size, so it keeps its size and
// place relative to the symbol in every unit system.
// Orientation and decoration bits are not drawn.
QGraphicsTextItem* makeTextItem(const ItemsContext& context, const tpw::FontDescription& font,
                                const vy::Text& text, int colour);

// The stroke-font engine's segments of the text in one line set, turned, justified and
// decorated by the engine.
QGraphicsLines* makeStrokeTextLines(const ItemsContext& context, const tpw::FontDescription& font,
                                    const vy::Text& text, int colour);

// The cosmetic round-capped hairline stroke texts are drawn with.
QPen makeStrokePen(int colour);

// The stroke-font engine's segments of the text, mapped to scene lines.
QVector<QLineF> strokeTextLines(const ItemsContext& context, const tpw::FontDescription& font,
                                const vy::Text& text);

// A copy of the record's text fields whose text is what its display mode shows.
vy::Text attributeDisplayText(const vy::Attr& record);

// 1 the whole text, 2 the part before the first "=", 3 the part after it, any other mode an
// empty text (0 is not drawn at all by the callers).
std::string applyDisplayMode(const std::string& text, int display);

// Where an item's top-left corner lies relative to its anchor: the low four bits of the
// justification field pick the anchor's place on the item's rectangle (1 top-left ... 9
// bottom-right; other codes top-left).
QPointF textJustificationOffset(int justification, const QRectF& itemRect);

// Hundredths of a unit as points (x 72 / 100).
inline double hundredthsToPoints(double hundredths) {
    return hundredths * 72 / 100;
}

// An integer point as a Qt point.
inline QPointF toPointF(int x, int y) {
    return QPointF(x, y);
}

}  // namespace vysp
