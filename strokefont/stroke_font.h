#pragma once

#include <cstdint>
#include <string>

// Least and greatest x and y of a set of font points.
struct StrokeRect {
    int xmin;
    int ymin;
    int xmax;
    int ymax;
};

// Stores the smaller of x1 and x2 in xmin and the larger in xmax, likewise for y.
void setStrokeRect(StrokeRect* rect, int x1, int y1, int x2, int y2) noexcept;
void copyStrokeRect(const StrokeRect* from, StrokeRect* to) noexcept;

// One character of a font: pointCount point words from points[firstPoint] on.
struct StrokeGlyph {
    int firstPoint;
    std::uint8_t pointCount;  // low 8 bits of the count in the file
    std::uint8_t advance;     // proportional fonts only; 0 in fixed-pitch fonts
};

// A point word: bit 0 pen down (draw from the previous point), bits 1..7 x, bits 8..15 y.
// Font coordinates have y pointing up.
constexpr int kStrokeMaxX = 127;
constexpr int kStrokeMaxY = 255;
constexpr std::uint16_t makeStrokePoint(int x, int y, bool penDown) noexcept {
    return static_cast<std::uint16_t>(y * 256 + x * 2 + (penDown ? 1 : 0));
}
constexpr int strokePointX(std::uint16_t word) noexcept {
    return (word >> 1) & kStrokeMaxX;
}
constexpr int strokePointY(std::uint16_t word) noexcept {
    return word >> 8;
}
constexpr bool strokePointPenDown(std::uint16_t word) noexcept {
    return (word & 1) != 0;
}

// One loaded font. Glyph i is character code i.
struct StrokeFont {
    const char* tag;   // strokeFontTag while loaded
    int proportional;  // 1 for a version 500 file, 0 for version 300
    int glyphCount;
    StrokeGlyph* glyphs;
    std::uint16_t* points;  // the glyphs' points one after another, in file order
    StrokeRect bbox;        // over every point of the font
    int minAdvance;         // least and greatest advance of all glyphs (proportional fonts)
    int maxAdvance;
};

// Versions of the ".stk" format.
constexpr int kStrokeFixedPitchVersion = 300;
constexpr int kStrokeProportionalVersion = 500;

// Limits of what a ".stk" file may declare: glyph codes are 16-bit, and no real font comes near
// the point limit. Files beyond them are rejected.
constexpr int kStrokeMaxGlyphCount = 65535;
constexpr int kStrokeMaxTotalPoints = 1 << 22;

// Reads a ".stk" file (a path text). Null when the file cannot be opened or is not a
// well-formed font: a bad header, a record that does not convert or ends early, more points than
// the header declares, an advance outside 0..127, or no point at all. Coordinates are clamped
// to 0..127 and 0..255. Not re-entrant. The text form keeps a NUL, so that such a text names
// no file.
StrokeFont* readStrokeFont(const char* path);
StrokeFont* readStrokeFont(const std::string& path);

// Releases the font and its arrays; null is ignored.
void freeStrokeFont(StrokeFont* font) noexcept;
