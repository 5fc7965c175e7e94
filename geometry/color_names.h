#pragma once

#include <array>
#include <string>

#include "geometry/color.h"

struct ColorNameEntry {
    const char* name;
    int r;
    int g;
    int b;
};

// The named colours; names and colours are all distinct.
extern const std::array<ColorNameEntry, 80> colorNameTable;

// The colour's table name, "default" for the unset colour, otherwise its three components in
// decimal joined by ", " ("1, 2, 3").
std::string colorToString(const CColor& color);

// A text beginning with a letter (after leading white space) must be a table name or "default",
// matched exactly and case-sensitively, trailing white space included. Any other text must be
// three comma-separated integers in 0..255, each with optional white space around it. Returns
// false, leaving color as it was, for every other text.
bool colorFromString(const std::string& text, CColor& color);
