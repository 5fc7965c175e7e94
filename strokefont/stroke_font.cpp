#include "strokefont/stroke_font.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <limits>
#include <new>
#include <string>

#include "strokefont/stroke_memory.h"
#include "util/platform.h"

namespace {

// Reader state of the file being read.
int strokeReadIndex = 0;  // where the next glyph's points start
int strokeReadTotal = 0;  // total point count declared by the header

// Reads one decimal int as "%d" does (leading whitespace, optional sign, digits), but fails on
// values that do not fit instead of leaving them undefined. Leading zeros do not count towards
// the length, so a number of any length that fits is read.
bool readInt(std::FILE* file, int* value) {
    int c = std::fgetc(file);
    while (c != EOF && std::isspace(static_cast<unsigned char>(c))) {
        c = std::fgetc(file);
    }
    // Room for a sign and one significant digit more than an int has: longer numbers never fit.
    char text[1 + std::numeric_limits<int>::digits10 + 2];
    std::size_t length = 0;
    if (c == '+' || c == '-') {
        if (c == '-') {
            text[length++] = '-';
        }
        c = std::fgetc(file);
    }
    const std::size_t digitsStart = length;
    bool anyDigit = false;
    while (c != EOF && std::isdigit(static_cast<unsigned char>(c))) {
        anyDigit = true;
        if (c != '0' || length > digitsStart) {
            if (length == sizeof text) {
                return false;
            }
            text[length++] = static_cast<char>(c);
        }
        c = std::fgetc(file);
    }
    if (c != EOF) {
        std::ungetc(c, file);
    }
    if (!anyDigit) {
        return false;
    }
    if (length == digitsStart) {
        text[length++] = '0';  // only zeros
    }
    const auto result = std::from_chars(text, text + length, *value);
    return result.ec == std::errc() && result.ptr == text + length;
}

// The pen code is the first character that is not a blank; tabs and line ends count as codes.
int readPenCode(std::FILE* file) {
    int c = std::fgetc(file);
    while (c == ' ') {
        c = std::fgetc(file);
    }
    return c;
}

void widenStrokeRect(StrokeRect* rect, int x, int y) {
    rect->xmin = std::min(rect->xmin, x);
    rect->xmax = std::max(rect->xmax, x);
    rect->ymin = std::min(rect->ymin, y);
    rect->ymax = std::max(rect->ymax, y);
}

// Reads glyph record i into the font; false when the record is malformed.
bool readStrokeChar(std::FILE* file, StrokeFont* font, int i) {
    int count = 0;
    if (!readInt(file, &count) || count < 0) {
        return false;
    }
    int advance = 0;
    if (font->proportional && (!readInt(file, &advance) || advance < 0 || advance > kStrokeMaxX)) {
        return false;
    }
    // The points array holds exactly the declared total.
    if (count > strokeReadTotal - strokeReadIndex) {
        return false;
    }
    StrokeGlyph& glyph = font->glyphs[i];
    glyph.firstPoint = strokeReadIndex;
    glyph.pointCount = static_cast<std::uint8_t>(count & 0xFF);
    glyph.advance = static_cast<std::uint8_t>(advance);
    for (int k = 0; k < count; ++k) {
        const int penCode = readPenCode(file);
        int x = 0;
        int y = 0;
        if (!readInt(file, &x) || !readInt(file, &y)) {
            return false;
        }
        x = std::clamp(x, 0, kStrokeMaxX);
        y = std::clamp(y, 0, kStrokeMaxY);
        const int index = strokeReadIndex + k;
        if (index == 0) {
            setStrokeRect(&font->bbox, x, y, x, y);
        } else {
            widenStrokeRect(&font->bbox, x, y);
        }
        font->points[index] = makeStrokePoint(x, y, penCode == 'd');
    }
    strokeReadIndex += count;
    if (font->proportional) {
        if (i == 0) {
            font->minAdvance = font->maxAdvance = advance;
        } else {
            font->minAdvance = std::min(font->minAdvance, advance);
            font->maxAdvance = std::max(font->maxAdvance, advance);
        }
    }
    return true;
}

bool readStrokeFile(std::FILE* file, StrokeFont* font) {
    int version = 0;
    int ignored = 0;
    if (!readInt(file, &version) || !readInt(file, &ignored) || !readInt(file, &ignored) ||
        !readInt(file, &strokeReadTotal) || !readInt(file, &font->glyphCount)) {
        return false;
    }
    if (version != kStrokeFixedPitchVersion && version != kStrokeProportionalVersion) {
        return false;
    }
    if (strokeReadTotal < 0 || strokeReadTotal > kStrokeMaxTotalPoints || font->glyphCount < 0 ||
        font->glyphCount > kStrokeMaxGlyphCount) {
        return false;
    }
    font->proportional = version == kStrokeProportionalVersion ? 1 : 0;
    font->glyphs = static_cast<StrokeGlyph*>(strokeAlloc(
        sizeof(StrokeGlyph) * static_cast<std::size_t>(font->glyphCount), "Font characters"));
    font->points = static_cast<std::uint16_t*>(strokeAlloc(
        sizeof(std::uint16_t) * static_cast<std::size_t>(strokeReadTotal), "Font points"));
    if (!font->glyphs || !font->points) {
        return false;
    }
    strokeReadIndex = 0;
    for (int i = 0; i < font->glyphCount; ++i) {
        if (!readStrokeChar(file, font, i)) {
            return false;
        }
    }
    // Without a point the font has no box to scale glyphs into.
    return strokeReadIndex > 0;
}

}  // namespace

void setStrokeRect(StrokeRect* rect, int x1, int y1, int x2, int y2) noexcept {
    rect->xmin = std::min(x1, x2);
    rect->xmax = std::max(x1, x2);
    rect->ymin = std::min(y1, y2);
    rect->ymax = std::max(y1, y2);
}

void copyStrokeRect(const StrokeRect* from, StrokeRect* to) noexcept {
    *to = *from;
}

StrokeFont* readStrokeFont(const char* path) {
    return path ? readStrokeFont(std::string(path)) : nullptr;
}

StrokeFont* readStrokeFont(const std::string& path) {
    std::FILE* file = platform::openFile(path, "r");
    if (!file) {
        return nullptr;
    }
    void* block = strokeAlloc(sizeof(StrokeFont), "Stroke font");
    if (!block) {
        std::fclose(file);
        return nullptr;
    }
    auto* font = new (block) StrokeFont{};
    font->tag = strokeFontTag;
    const bool ok = readStrokeFile(file, font);
    std::fclose(file);
    if (!ok) {
        freeStrokeFont(font);
        return nullptr;
    }
    return font;
}

void freeStrokeFont(StrokeFont* font) noexcept {
    if (!font) {
        return;
    }
    strokeFree(font->glyphs);
    strokeFree(font->points);
    font->tag = strokeFreeTag;
    strokeFree(font);
}
