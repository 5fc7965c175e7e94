#include "preview/text_items.h"

#include "model/attribute.h"
#include "model/font_style.h"
#include "model/label.h"
#include "model/property_text.h"
#include "model/text_records.h"
#include "preview/colors.h"
#include "preview/coordinates.h"
#include "preview/graphics_lines.h"
#include "preview/owned_items.h"
#include "preview/style_cache.h"
#include "preview/style_resolution.h"
#include "strokefont/stroke_fonts.h"

#include <QFont>
#include <QGraphicsTextItem>

#include <algorithm>
#include <memory>

namespace vysp {

namespace {

constexpr int kBoldWeight = 75;
constexpr int kNormalWeight = 50;
constexpr int kJustificationCodeMask = 0xF;

QString latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<int>(text.size()));
}

// Texts are laid out at about one pixel per thousandth of an inch of their height and scaled
// from there to their scene height, so they keep their look in every unit system; at the
// default divisor the layout is the scene itself. Qt lays text out in whole pixels and pads it
// with a margin in item units, so a layout in the scene units of metric symbols (inches) would
// make every text 1 px high and misplace it by far more than its size.
// Qt keeps its default size for pixel sizes from 2^15 on; larger texts are scaled up instead.
constexpr double kMaxLayoutPixels = 16384;

// A text's font pixel size and the item scale that brings it to its scene size.
struct TextLayoutSize {
    int pixels = 1;
    double scale = 1;
};

TextLayoutSize textLayoutSize(const ITrans& translator, int size) {
    TextLayoutSize result;
    if (size <= 0) {
        // No height to keep: one pixel at the scale of a thousandth of an inch.
        result.scale = translator.toSceneLength(1) / translator.toMils(1);
        return result;
    }
    // The fraction is cut off, as Qt 4's fractional pixel-size setter did; Qt ignores sizes
    // below one pixel (the font would keep its default size), so they become one. The scale
    // is taken from the pixels laid out, so that the text is exactly its size high.
    result.pixels = static_cast<int>(std::clamp(translator.toMils(size), 1.0, kMaxLayoutPixels));
    result.scale = translator.toSceneLength(size) / result.pixels;
    return result;
}

QFont makeQFont(const tpw::FontDescription& font, int pixelSize) {
    QFont qfont(latin1(font.family), -1, -1, false);
    qfont.setWeight(font.bold ? kBoldWeight : kNormalWeight);
    qfont.setUnderline(font.underline);
    qfont.setItalic(font.italic);
    qfont.setPixelSize(pixelSize);
    return qfont;
}

// The host's getters of a kind's default font and colour.
struct TextDefaults {
    tpw::FontDescription (tpw::IGraphicalSettings::*font)();
    int (tpw::IGraphicalSettings::*colour)();
};

const TextDefaults& defaultsOf(TextKind kind) {
    static const TextDefaults freeText{&tpw::IGraphicalSettings::textFont,
                                       &tpw::IGraphicalSettings::textColor};
    static const TextDefaults attribute{&tpw::IGraphicalSettings::attributeFont,
                                        &tpw::IGraphicalSettings::attributeColor};
    static const TextDefaults label{&tpw::IGraphicalSettings::labelFont,
                                    &tpw::IGraphicalSettings::labelColor};
    switch (kind) {
        case TextKind::attribute:
            return attribute;
        case TextKind::label:
            return label;
        case TextKind::freeText:
            break;
    }
    return freeText;
}

}  // namespace

TextLook resolveTextLook(const ItemsContext& context, TextKind kind, const vy::IStyle* style) {
    tpw::IGraphicalSettings& settings = *context.settings;
    const TextDefaults& defaults = defaultsOf(kind);
    const tpw::FontDescription defaultFont = (settings.*defaults.font)();
    TextLook look;
    look.font = resolveFont(settings.fontMapper(), style, defaultFont);
    look.colour = resolveTextColor(style, (settings.*defaults.colour)());
    return look;
}

QGraphicsItem* makeFreeTextItem(const ItemsContext& context, const vy::Text& text,
                                const vy::IStyle* style) {
    const TextLook look = resolveTextLook(context, TextKind::freeText, style);
    return makeTextOrStrokeItem(context, look.font, text, look.colour);
}

QGraphicsItem* makeAttributeTextItem(const ItemsContext& context, const vy::CAttribute& attribute) {
    const vy::Attr* record = attribute.record();
    if (record == nullptr) {
        return nullptr;
    }
    const TextLook look = resolveTextLook(context, TextKind::attribute, attribute.fontStyle());
    return makeTextOrStrokeItem(context, look.font, attributeDisplayText(*record), look.colour);
}

std::vector<QGraphicsItem*> buildAttributeItems(const ItemsContext& context,
                                                const vy::AttributeList& attributes) {
    OwnedItems items;
    for (const boost::shared_ptr<vy::CAttribute>& attribute : attributes) {
        if (!attribute || !vy::isAttributeDisplayed(attribute->record())) {
            continue;
        }
        if (QGraphicsItem* item = makeAttributeTextItem(context, *attribute)) {
            items.add(item);
        }
    }
    return items.release();
}

QGraphicsItem* makeLabelTextItem(const ItemsContext& context, const vy::CLabel& label) {
    const vy::L_line* record = label.text();
    if (record == nullptr) {
        return nullptr;
    }
    const TextLook look = resolveTextLook(context, TextKind::label, label.fontStyle());
    return makeTextOrStrokeItem(context, look.font, *record, look.colour);
}

QGraphicsItem* makeTextOrStrokeItem(const ItemsContext& context, const tpw::FontDescription& font,
                                    const vy::Text& text, int colour) {
    if (isStrokeFontName(font.family)) {
        return makeStrokeTextLines(context, font, text, colour);
    }
    return makeTextItem(context, font, text, colour);
}

QGraphicsTextItem* makeTextItem(const ItemsContext& context, const tpw::FontDescription& font,
                                const vy::Text& text, int colour) {
    const TextLayoutSize layout = textLayoutSize(*context.translator, text.size);
    // The constructor takes the text as plain text, not as markup.
    auto item = std::make_unique<QGraphicsTextItem>(latin1(text.text));
    item->setFont(makeQFont(font, layout.pixels));
    item->setDefaultTextColor(makeColor(colour));
    item->setScale(layout.scale);
    const QRectF rect = item->boundingRect();
    const QRectF sceneRect(rect.topLeft() * layout.scale, rect.size() * layout.scale);
    const QPointF anchor = context.translator->toScenePoint(text.x, text.y);
    item->setPos(anchor + textJustificationOffset(text.justification, sceneRect));
    return item.release();
}

QPen makeStrokePen(int colour) {
    // The figures' hairline pen in a solid line, marked cosmetic as stroke texts' pens are.
    QPen pen = makePen(vy::GraphStyle(colour, 0, 0, 0));
    pen.setCosmetic(true);
    return pen;
}

QVector<QLineF> strokeTextLines(const ItemsContext& context, const tpw::FontDescription& font,
                                const vy::Text& text) {
    std::vector<StrokeSegment> segments;
    context.fonts->drawText(&segments, text, font.family, font.underline);
    QVector<QLineF> lines;
    lines.reserve(static_cast<int>(segments.size()));
    const ITrans& translator = *context.translator;
    for (const StrokeSegment& s : segments) {
        lines.append(
            QLineF(translator.toScenePoint(s.x1, s.y1), translator.toScenePoint(s.x2, s.y2)));
    }
    return lines;
}

QGraphicsLines* makeStrokeTextLines(const ItemsContext& context, const tpw::FontDescription& font,
                                    const vy::Text& text, int colour) {
    const QVector<QLineF> lines = strokeTextLines(context, font, text);
    auto item = std::make_unique<QGraphicsLines>(lines.size());
    item->setPen(makeStrokePen(colour));
    item->addLines(lines);
    return item.release();
}

vy::Text attributeDisplayText(const vy::Attr& record) {
    return vy::Text(record.x, record.y, record.size, record.orientation, record.justification,
                    applyDisplayMode(record.text, record.display));
}

std::string applyDisplayMode(const std::string& text, int display) {
    switch (display) {
        case 1:
            return text;
        case 2:
            return vy::propertyName(text);
        case 3:
            return vy::propertyValue(text);
        default:
            return std::string();
    }
}

QPointF textJustificationOffset(int justification, const QRectF& itemRect) {
    const double w = itemRect.width();
    const double h = itemRect.height();
    const double halfW = w * -0.5;
    const double halfH = h * -0.5;
    switch (justification & kJustificationCodeMask) {
        case 2:
            return QPointF(0, halfH);
        case 3:
            return QPointF(0, -h);
        case 4:
            return QPointF(halfW, 0);
        case 5:
            return QPointF(halfW, halfH);
        case 6:
            return QPointF(halfW, -h);
        case 7:
            return QPointF(-w, 0);
        case 8:
            return QPointF(-w, halfH);
        case 9:
            return QPointF(-w, -h);
        default:
            return QPointF(0, 0);
    }
}

}  // namespace vysp
