#pragma once

#include "strokefont/stroke_font.h"

// The low four bits of a text's flags hold its justification code; 3 is baseline-left, the
// anchor every other code is measured against.
constexpr int kStrokeJustificationMask = 15;
constexpr int kStrokeBaselineLeft = 3;

// Offset (deltaX, deltaY) from the anchor of justification code 1..9 (1 top-left, 2 middle-left,
// 3 baseline-left, ... 9 baseline-right; 0 acts as 3) to the bottom-left corner of a text box of
// width W and height H turned by angle degrees. Other codes leave the outputs untouched.
void strokeJustifyOffset(int code, int angle, double W, int H, int* deltaX, int* deltaY) noexcept;

// The functions below take a loaded font (not null).

// Width and height of a text in font units: proportional fonts add the advances of the bytes
// (bytes without a glyph add 0), fixed-pitch fonts count cell widths; the height is the cell's.
void strokeTextExtent(const StrokeFont* font, const char* text, int* w, int* h) noexcept;

// Width of a text drawn at the given fixed-pitch spacing and height.
double strokeTextWidth(const StrokeFont* font, const char* text, int spacing, int height) noexcept;

// Corners of the box of a text anchored at (x, y) with justification code and decorations
// (only the low four bits are used): bottom-left, top-left, top-right, bottom-right, as
// x0, y0, ..., x3, y3.
void strokeTextCorners(const StrokeFont* font, int angle, int code, int spacing, int height,
                       const char* text, int x, int y, int corners[8]) noexcept;

// The least and greatest x and y of strokeTextCorners.
void strokeTextBounds(const StrokeFont* font, int angle, int code, int spacing, int height,
                      const char* text, int x, int y, StrokeRect* out) noexcept;
