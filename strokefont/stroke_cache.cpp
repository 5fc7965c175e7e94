/*
 * Draws texts as line segments by walking a pen along the text and handing the strokes of each
 * glyph to a callback. The setters record changes and mark the cache dirty; the next string or
 * character drawing rebuilds the offset tables through fontForDrawing. Pen positions stay in the
 * caller's coordinates as doubles and are transformed and rounded when a glyph or decoration is
 * drawn. Fonts with more than 256 glyphs take the Shift_JIS path, which otherwise follows the same
 * steps.
 */
#include "strokefont/stroke_cache.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "strokefont/shift_jis.h"
#include "strokefont/stroke_font_table.h"
#include "strokefont/stroke_math.h"
#include "strokefont/stroke_memory.h"
#include "util/saturating.h"

namespace {

constexpr int kOneByteGlyphLimit = 256;

// Kept as doubles so that fractional steps add up along the text without a rounding error per
// glyph.
struct Pen {
    double x;
    double y;
};

double outputX(const StrokeCache* cache, double x) {
    return cache->transformOn ? x * cache->scaleX + cache->offsetX : x;
}

double outputY(const StrokeCache* cache, double y) {
    return cache->transformOn ? y * cache->scaleY + cache->offsetY : y;
}

void emit(const StrokeCache* cache, int x1, int y1, int x2, int y2) {
    // A null callback is allowed: the drawing calls then emit nothing but still move the pen.
    if (cache->callback) {
        cache->callback(cache->user, x1, y1, x2, y2);
    }
}

void emitRounded(const StrokeCache* cache, double x1, double y1, double x2, double y2) {
    emit(cache, roundUpToInt(outputX(cache, x1)), roundUpToInt(outputY(cache, y1)),
         roundUpToInt(outputX(cache, x2)), roundUpToInt(outputY(cache, y2)));
}

void drawGlyphAtPen(StrokeCache* cache, const StrokeGlyph* glyph, const Pen& pen) {
    // Rounds a copy for this glyph; the pen itself keeps its fraction for the next step.
    drawStrokeGlyph(cache, glyph, roundUpToInt(outputX(cache, pen.x)),
                    roundUpToInt(outputY(cache, pen.y)));
}

void advancePen(const StrokeCache* cache, const StrokeFont* font, unsigned code, Pen* pen) {
    // A fixed-pitch pen moves for each code, with or without a glyph. A proportional pen stays put
    // for a code outside the font, since there is no advance to look up.
    if (!font->proportional) {
        pen->x += cache->advanceX;
        pen->y += cache->advanceY;
    } else if (code < static_cast<unsigned>(font->glyphCount)) {
        const int a = font->glyphs[code].advance;
        pen->x += cache->propAdvance[a];
        pen->y += cache->propAdvance[128 + a];
    }
}

// Refreshes the tables when needed; the font to draw with, null when there is none.
const StrokeFont* fontForDrawing(StrokeCache* cache) {
    if (cache->dirty) {
        updateStrokeCache(cache);
    }
    return cache->activeFont;
}

// Width of the text box and the pen start, the box's bottom-left corner before rotation.
Pen startPen(const StrokeCache* cache, const StrokeFont* font, const char* text, int x, int y,
             int code, int decorations, double* W) {
    *W = 0;
    int deltaX = 0;
    int deltaY = 0;
    // Measuring is skipped for an undecorated baseline-left text: it needs no offset and no line
    // length, so W stays 0.
    if (code != kStrokeBaselineLeft || decorations != 0) {
        *W = strokeTextWidth(font, text, cache->spacing, cache->height);
    }
    if (code != kStrokeBaselineLeft) {
        strokeJustifyOffset(code, cache->angle, *W, cache->height, &deltaX, &deltaY);
    }
    return {static_cast<double>(x) - deltaX, static_cast<double>(y) - deltaY};
}

}  // namespace

StrokeCache* createStrokeCache(StrokeCallback callback, void* user) noexcept {
    void* block = strokeAlloc(sizeof(StrokeCache), "Stroke cache");
    if (!block) {
        return nullptr;
    }
    // Zeroed, so that no table entry is ever read before it holds a value.
    auto* cache = new (block) StrokeCache{};
    cache->tag = strokeCacheTag;
    cache->callback = callback;
    cache->user = user;
    // Makes the first drawing build the tables even if no setter is called before it.
    cache->dirty = 1;
    cache->width = 10;
    cache->height = 10;
    return cache;
}

void freeStrokeCache(StrokeCache* cache) noexcept {
    if (!cache) {
        return;
    }
    // The font is left alone: the cache refers to it but does not own it.
    cache->tag = strokeFreeTag;
    strokeFree(cache);
}

void setStrokeCacheFont(StrokeCache* cache, const StrokeFont* font) noexcept {
    // Fonts are compared by address, so a font whose data is changed in place needs dirty set by
    // hand.
    if (cache->font != font) {
        cache->font = font;
        cache->dirty = 1;
    }
}

void setStrokeCacheSize(StrokeCache* cache, int w, int h) noexcept {
    // Spacing is compared too, because a new cache has width 10 but spacing 0. Without that test,
    // asking for 10 x 10 would change nothing and fixed-pitch glyphs would be drawn on top of each
    // other.
    if (w != cache->width || h != cache->height || w != cache->spacing) {
        cache->width = w;
        cache->height = h;
        cache->spacing = w;
        cache->dirty = 1;
    }
}

void setStrokeCacheAngle(StrokeCache* cache, int degrees) noexcept {
    if (cache->angle != degrees) {
        cache->angle = degrees;
        cache->dirty = 1;
    }
}

void updateStrokeCache(StrokeCache* cache) noexcept {
    cache->dirty = 0;
    // Cleared before the early returns below, so that drawStrokeGlyph does not use tables left
    // from an earlier font or size.
    cache->glyphTablesBuilt = 0;
    const StrokeFont* font = cache->font ? cache->font : getStrokeFont(0);
    cache->activeFont = font;
    if (!font) {
        return;
    }
    const StrokeRect& box = font->bbox;
    const int cellH = box.ymax - box.ymin + 1;
    const double S = sinDeg(cache->angle);
    const double C = cosDeg(cache->angle);
    double scale = 0;
    double xoff = 0;
    double yoff = 0;
    // The height alone sets the scale of a proportional font; the box width plays no part. With
    // height 20, a cell 10 high and angle 0, the scale is 2 and an advance of 6 moves the pen by
    // 12 in x and 0 in y.
    if (font->proportional) {
        scale = static_cast<double>(cache->height) / cellH;
        yoff = -box.ymin;
        for (int w = std::max(font->minAdvance, 0); w <= std::min(font->maxAdvance, 127); ++w) {
            cache->propAdvance[w] = w * (scale * C);
            cache->propAdvance[128 + w] = w * (scale * S);
        }
    } else {
        const int cellW = box.xmax - box.xmin + 1;
        // All four values serve as divisors below.
        if (cellW == 0 || cellH == 0 || cache->width == 0 || cache->height == 0) {
            return;
        }
        // Fit the cell into the box and centre it along the other direction.
        const long long t = static_cast<long long>(cellW) * cache->height -
                            static_cast<long long>(cellH) * cache->width;
        // A positive t means the cell is wider in proportion than the box, so the width limits the
        // scale. A 10 x 10 cell in a 20 x 40 box gives t = 400 - 200 = 200 and scale 2. At t = 0
        // both branches give the same scale.
        if (t > 0) {
            scale = static_cast<double>(cache->width) / cellW;
            xoff = -box.xmin;
            yoff = std::floor(static_cast<double>(t) / (2.0 * cache->height)) - box.ymin;
        } else {
            scale = static_cast<double>(cache->height) / cellH;
            xoff = std::floor(static_cast<double>(-t) / (2.0 * cache->width)) - box.xmin;
            yoff = -box.ymin;
        }
        // Pen steps leave out the output scale, because outputX and outputY apply it to the pen
        // position later.
        cache->advanceX = cache->spacing * C;
        cache->advanceY = cache->spacing * S;
    }
    // The glyph tables have the output scale built in, while the offsets come in with the glyph
    // origin. The setters here do not cover the transform fields, so after changing those a caller
    // must set dirty or call updateStrokeCache.
    const double scaleX = cache->transformOn ? scale * cache->scaleX : scale;
    const double scaleY = cache->transformOn ? scale * cache->scaleY : scale;
    // Filling the range of the font's box is enough, since readStrokeFont widens the box to each
    // point it stores. The limits also keep the index inside the arrays.
    for (int x = std::max(box.xmin, 0); x <= std::min(box.xmax, 127); ++x) {
        cache->XX[x] = roundUpToInt((x + xoff) * (scaleX * C));
        cache->XY[x] = roundUpToInt((x + xoff) * (scaleX * S));
    }
    for (int y = std::max(box.ymin, 0); y <= std::min(box.ymax, 255); ++y) {
        cache->YY[y] = roundUpToInt((y + yoff) * (scaleY * C));
        cache->YX[y] = roundUpToInt(-(y + yoff) * (scaleY * S));
    }
    cache->glyphTablesBuilt = 1;
}

void drawStrokeGlyph(StrokeCache* cache, const StrokeGlyph* glyph, int X, int Y) noexcept {
    const StrokeFont* font = cache->activeFont;
    // The tables are used as they are, without a look at dirty; a direct caller must have run
    // updateStrokeCache after the last change.
    if (!font || !cache->glyphTablesBuilt) {
        return;
    }
    long long previousX = 0;
    long long previousY = 0;
    for (int j = 0; j < glyph->pointCount; ++j) {
        const std::uint16_t word = font->points[glyph->firstPoint + j];
        const int x = strokePointX(word);
        const int y = strokePointY(word);
        // Each axis adds up the shares of glyph x and glyph y, which is the rotation. At 90
        // degrees, scale 2 and no offsets, the glyph point (3, 5) lands 10 to the left of the
        // origin and 6 above it. The sum is wider than int so that it cannot overflow before it is
        // clamped.
        const long long px = static_cast<long long>(X) + cache->XX[x] + cache->YX[y];
        const long long py = static_cast<long long>(Y) + cache->YY[y] + cache->XY[x];
        // A glyph starts where its first point is, even when that point asks for the pen.
        if (strokePointPenDown(word) && j > 0) {
            emit(cache, clampToInt(previousX), clampToInt(previousY), clampToInt(px),
                 clampToInt(py));
        }
        // Done for pen-up points too, which is how the pen moves without drawing a line.
        previousX = px;
        previousY = py;
    }
}

void drawStrokeDecorations(StrokeCache* cache, double x, double y, double W,
                           int decorations) noexcept {
    // The vector (-H * S, H * C) points from the bottom edge of the text to its top edge. At angle
    // 0 with H 10 and W 30, a text at (0, 0) gets its overline from (0, 10) to (30, 10); at 90
    // degrees the overline starts at (-10, 0).
    const double H = cache->height;
    const double S = sinDeg(cache->angle);
    const double C = cosDeg(cache->angle);
    if (decorations & kStrokeOverline) {
        emitRounded(cache, x - H * S, y + H * C, x - H * S + W * C, y + H * C + W * S);
    }
    if (decorations & kStrokeUnderline) {
        emitRounded(cache, x, y, x + W * C, y + W * S);
    }
}

void drawStrokeString(StrokeCache* cache, const char* text, int* x, int* y, int flags) {
    const int code = flags & kStrokeJustificationMask;
    const int decorations = flags & ~kStrokeJustificationMask;
    const StrokeFont* font = fontForDrawing(cache);
    if (!font) {
        return;
    }
    if (font->glyphCount > kOneByteGlyphLimit) {
        drawStrokeStringWide(cache, text, x, y, code, decorations);
        return;
    }
    double W = 0;
    // The pen starts at the justified corner, so the position written back is the end of the drawn
    // text, not the anchor plus the width.
    Pen pen = startPen(cache, font, text, *x, *y, code, decorations, &W);
    if (decorations) {
        drawStrokeDecorations(cache, pen.x, pen.y, W, decorations);
    }
    // Read as unsigned, so that bytes from 0x80 up index the upper glyphs instead of turning
    // negative.
    for (const auto* c = reinterpret_cast<const unsigned char*>(text); *c; ++c) {
        if (*c < font->glyphCount) {
            drawGlyphAtPen(cache, &font->glyphs[*c], pen);
        }
        advancePen(cache, font, *c, &pen);
    }
    *x = floorToInt(pen.x);
    *y = floorToInt(pen.y);
}

void drawStrokeStringWide(StrokeCache* cache, const char* text, int* x, int* y, int code,
                          int decorations) {
    // Looked up again so that this function can also be called directly; after drawStrokeString
    // the tables are already fresh and this costs nothing.
    const StrokeFont* font = fontForDrawing(cache);
    if (!font) {
        return;
    }
    int count = 0;
    // The codes lie in the shared buffer of decodeShiftJis and are read until the loop ends, so
    // the segment callback must not decode another text meanwhile.
    const std::uint16_t* codes = decodeShiftJis(text, &count);
    double W = 0;
    Pen pen = startPen(cache, font, text, *x, *y, code, decorations, &W);
    if (decorations) {
        drawStrokeDecorations(cache, pen.x, pen.y, W, decorations);
    }
    const auto glyphCount = static_cast<std::uint16_t>(font->glyphCount);
    for (int i = 0; i < count; ++i) {
        if (codes[i] < glyphCount) {
            drawGlyphAtPen(cache, &font->glyphs[codes[i]], pen);
        }
        advancePen(cache, font, codes[i], &pen);
    }
    *x = truncateToInt(pen.x);
    *y = truncateToInt(pen.y);
}

void drawStrokeChar(StrokeCache* cache, int code, int x, int y, int justification) noexcept {
    const StrokeFont* font = fontForDrawing(cache);
    if (!font) {
        return;
    }
    int deltaX = 0;
    int deltaY = 0;
    // Justifies by the character box, not by the glyph's own advance, in proportional fonts as
    // well.
    strokeJustifyOffset(justification, cache->angle, cache->width, cache->height, &deltaX, &deltaY);
    // The code is used directly as a glyph index without decoding, so a double-byte character must
    // be passed as its shiftJisGlyphCode value.
    if (code > 0 && code < font->glyphCount) {
        drawGlyphAtPen(cache, &font->glyphs[code],
                       {static_cast<double>(x) - deltaX, static_cast<double>(y) - deltaY});
    }
}
