#pragma once

#include "strokefont/stroke_font.h"
#include "strokefont/stroke_text_box.h"

// Receives one segment from (x1, y1) to (x2, y2).
using StrokeCallback = void (*)(void* user, int x1, int y1, int x2, int y2);

// Decoration bits of a drawing call's flags, above the justification code.
constexpr int kStrokeOverline = 0x10;
constexpr int kStrokeUnderline = 0x40;

// Renderer context: draws texts with one font at one size and angle, handing every segment to
// the callback. Coordinates are the caller's, y up; angles turn counter-clockwise. The integer
// tables are rebuilt lazily on the first drawing after a change of font, size or angle.
struct StrokeCache {
    const char* tag;  // strokeCacheTag while in use
    StrokeCallback callback;
    void* user;
    const StrokeFont* font;  // null: draw with slot 0
    int dirty;
    // Output transform, off unless a caller sets it: positions map to (x * scaleX + offsetX,
    // y * scaleY + offsetY).
    int transformOn;
    double scaleX;
    double offsetX;
    double scaleY;
    double offsetY;
    int spacing;  // fixed-pitch step
    int width;    // character box
    int height;
    int angle;        // degrees
    double advanceX;  // fixed-pitch pen step
    double advanceY;
    double propAdvance[256];  // advance w: x step at w, y step at 128 + w
    int XX[128];              // x offset of a glyph x
    int YY[256];              // y offset of a glyph y
    int YX[256];              // x offset of a glyph y
    int XY[128];              // y offset of a glyph x
    // State of the last table build: the font drawn with (null when there is none) and
    // whether the glyph tables belong to it at the current size and angle.
    const StrokeFont* activeFont;
    int glyphTablesBuilt;
};

// A new renderer: no font, box 10 x 10, spacing 0, angle 0. Null when out of memory.
StrokeCache* createStrokeCache(StrokeCallback callback, void* user) noexcept;
void freeStrokeCache(StrokeCache* cache) noexcept;

void setStrokeCacheFont(StrokeCache* cache, const StrokeFont* font) noexcept;
// Box width w, height h and fixed-pitch spacing w.
void setStrokeCacheSize(StrokeCache* cache, int w, int h) noexcept;
void setStrokeCacheAngle(StrokeCache* cache, int degrees) noexcept;

// Rebuilds the tables for the current font (slot 0 when none is set), size and angle. A
// fixed-pitch font with a box of width or height 0 gets no glyph tables and draws no glyphs.
void updateStrokeCache(StrokeCache* cache) noexcept;

// Draws a zero-terminated text anchored at (*x, *y) with flags (justification code and
// decorations) and writes the end pen position back. Fonts of more than 256 glyphs read the
// text as Shift_JIS. Without a font nothing is drawn and *x, *y stay.
void drawStrokeString(StrokeCache* cache, const char* text, int* x, int* y, int flags);
void drawStrokeStringWide(StrokeCache* cache, const char* text, int* x, int* y, int code,
                          int decorations);

// Draws one character code anchored at (x, y); code 0 draws nothing.
void drawStrokeChar(StrokeCache* cache, int code, int x, int y, int justification) noexcept;

// Emits the segments of one glyph of the active font with its origin at (X, Y).
void drawStrokeGlyph(StrokeCache* cache, const StrokeGlyph* glyph, int X, int Y) noexcept;

// Emits the overline and the underline asked for in decorations for a text of width W whose
// bottom-left corner is (x, y).
void drawStrokeDecorations(StrokeCache* cache, double x, double y, double W,
                           int decorations) noexcept;
