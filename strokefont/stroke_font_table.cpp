/*
 * Ties font names to slot numbers, slot numbers to file names, and slots to the loaded fonts the
 * whole process shares. Loading fills only empty slots and unloading frees and empties them all,
 * so the two may alternate repeatedly. Nothing here locks the table, so loading, unloading and
 * lookups must not overlap.
 */
#include "strokefont/stroke_font_table.h"

#include "util/path_grammar.h"
#include "util/path_text.h"

StrokeFont* strokeFontTable[kStrokeFontCount] = {};

namespace {

// Position is the slot index and must agree with strokeFontNameMap: "sfb" is entry 7, as is
// STROKE:SANSSERIFBOLD.
const char* const strokeFontFileTable[kStrokeFontCount] = {
    "fixed", "roman",   "romani", "romanb", "romanbi", "sf",   "script",
    "sfb",   "scriptb", "gothic", "oldeng", "kanji",   "plot",
};

}  // namespace

const std::map<std::string, int> strokeFontNameMap = {
    {"STROKE:FIXED", 0},     {"STROKE:ROMAN", 1},           {"STROKE:ROMANITALIC", 2},
    {"STROKE:ROMANBOLD", 3}, {"STROKE:ROMANBOLDITALIC", 4}, {"STROKE:SANSSERIF", 5},
    {"STROKE:SCRIPT", 6},    {"STROKE:SANSSERIFBOLD", 7},   {"STROKE:SCRIPTBOLD", 8},
    {"STROKE:GOTHIC", 9},    {"STROKE:OLDENGLISH", 10},     {"STROKE:KANJI", 11},
    {"STROKE:PLOT", 12},
};

std::string strokeFontFileName(int index) {
    return strokeFontFileTable[index];
}

StrokeFont* getStrokeFont(int index) noexcept {
    return index >= 0 && index < kStrokeFontCount ? strokeFontTable[index] : nullptr;
}

StrokeFont* strokeFontAt(int index) noexcept {
    return strokeFontTable[index];
}

bool isStrokeFontName(const std::string& name) {
    return strokeFontNameMap.count(name) != 0;
}

int strokeFontIndex(const std::string& name) {
    const auto found = strokeFontNameMap.find(name);
    return found == strokeFontNameMap.end() ? 0 : found->second;
}

void loadStrokeFonts(const std::string& folder) noexcept {
    // Building the path can throw, which would terminate the program if it left this noexcept
    // function.
    try {
        for (int i = 0; i < kStrokeFontCount; ++i) {
            // Overwriting a filled slot would leak its font and strand pointers already handed
            // out.
            if (strokeFontTable[i]) {
                continue;
            }
            const boost::filesystem::path file =
                pathAppend(toPath(folder), strokeFontFileName(i) + ".stk");
            // A null result leaves the slot empty, so a later call tries that file again.
            strokeFontTable[i] = readStrokeFont(file.string());
        }
    } catch (...) {
        // Fonts loaded so far stay; the remaining slots stay empty.
    }
}

void unloadStrokeFonts() noexcept {
    for (StrokeFont*& slot : strokeFontTable) {
        freeStrokeFont(slot);
        // Without this, a second unload would free the font twice and loading would skip the slot.
        slot = nullptr;
    }
}
