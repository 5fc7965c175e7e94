#pragma once

#include <map>
#include <string>

#include "strokefont/stroke_font.h"

// The process-wide table of stroke fonts: one slot per font index, null while empty.
constexpr int kStrokeFontCount = 13;
extern StrokeFont* strokeFontTable[kStrokeFontCount];

// "STROKE:" font name to slot index, for the 13 fonts; names match exactly (case-sensitive).
extern const std::map<std::string, int> strokeFontNameMap;

// Base name of slot index's file, without ".stk" ("fixed", "roman", ...); index is 0..12.
std::string strokeFontFileName(int index);

// The slot's font; null when index is outside 0..12 or the slot is empty.
StrokeFont* getStrokeFont(int index) noexcept;

// The slot's font, null when empty; index must be 0..12.
StrokeFont* strokeFontAt(int index) noexcept;

// True when name is one of the 13 font names.
bool isStrokeFontName(const std::string& name);

// Slot index of a font name; 0 ("STROKE:FIXED") for any other name.
int strokeFontIndex(const std::string& name);

// Fills every empty slot from its file in folder (a path text); slots already holding a font
// keep it. A file that cannot be read leaves its slot empty; an exception ends the loading and
// the slots filled so far keep their fonts.
void loadStrokeFonts(const std::string& folder) noexcept;

// Frees every loaded font and empties all slots.
void unloadStrokeFonts() noexcept;
