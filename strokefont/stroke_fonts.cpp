/*
 * Draws text records and measures strings in the shared stroke fonts. Constructing a CStrokeFonts
 * loads the table through its loader. drawText then resolves the name to a slot, builds a
 * temporary renderer whose callback feeds a segment sink, and lets it append to the caller's
 * vector. textExtent needs no renderer and takes the size from the text's bounding box.
 */
#include "strokefont/stroke_fonts.h"

#include "model/common.h"

#include "strokefont/stroke_font_loader.h"
#include "strokefont/stroke_math.h"
#include "strokefont/stroke_text_box.h"
#include "util/saturating.h"

int orientationAngle(int orientation) noexcept {
    switch (orientation) {
        case 1:
        case 5:
            return 90;
        case 2:
        case 6:
            return 180;
        case 3:
        case 7:
            return 270;
        default:
            return 0;
    }
}

bool isOrientationMirrored(int orientation) noexcept {
    return orientation >= 4 && orientation <= 7;
}

int textJustification(const vy::Text& text) noexcept {
    return text.justification;
}

StrokeCache* createStrokeRenderer(CStrokeSegmentSink* sink, int index, int size,
                                  int angle) noexcept {
    StrokeCache* cache = createStrokeCache(strokeSegmentCallback, sink);
    if (!cache) {
        return nullptr;
    }
    setStrokeCacheFont(cache, strokeFontAt(index));
    setStrokeCacheAngle(cache, angle);
    setStrokeCacheSize(cache, size, size);
    return cache;
}

CStrokeFonts::CStrokeFonts(const std::string& folder) : m_loader(new CStrokeFontLoader(folder)) {}

// Defined here because deleting the scoped_ptr's loader needs the complete CStrokeFontLoader type.
CStrokeFonts::~CStrokeFonts() = default;

void CStrokeFonts::drawText(std::vector<StrokeSegment>* out, const vy::Text& text,
                            const std::string& fontName, bool underline) const noexcept {
    StrokeCache* renderer = nullptr;
    try {
        const int index = strokeFontIndex(fontName);
        // The record's own bits and the argument are OR-ed, so either one turns underlining on.
        const int flags = (underline ? kStrokeUnderline : 0) | textJustification(text);
        CStrokeSegmentSink sink;
        sink.setTarget(out);
        renderer =
            createStrokeRenderer(&sink, index, text.size, orientationAngle(text.orientation));
        if (renderer) {
            // Copies, since drawStrokeString takes the position by pointer and the record is
            // const.
            int x = text.x;
            int y = text.y;
            drawStrokeString(renderer, text.text.c_str(), &x, &y, flags);
        }
    } catch (...) {
        // What was drawn before the failure stays in *out.
    }
    // Outside the try block, so the renderer is released after an exception too.
    freeStrokeCache(renderer);
}

std::pair<int, int> CStrokeFonts::textExtent(const std::string& text, const std::string& fontName,
                                             int size) const noexcept {
    try {
        const StrokeFont* font = strokeFontAt(strokeFontIndex(fontName));
        if (!font) {
            return {0, 0};
        }
        StrokeRect bounds{};
        // Size serves as both spacing and height: five characters of a fixed-pitch font at 20
        // measure 100 by 20.
        strokeTextBounds(font, 0, 0, size, size, text.c_str(), 0, 0, &bounds);
        return {clampToInt(static_cast<long long>(bounds.xmax) - bounds.xmin),
                clampToInt(static_cast<long long>(bounds.ymax) - bounds.ymin)};
    } catch (...) {
        return {0, 0};
    }
}
