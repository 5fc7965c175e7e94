/*
 * Translates between colours and their text form, either a name or three decimal components. One
 * table feeds two lookup maps, one for each direction, and both also hold the unset colour under
 * its own name. Writing tries the name first and falls back to numbers; reading picks the form by
 * the first character that is not white space and never tries the other form after a failure.
 */
#include "geometry/color_names.h"

#include <map>
#include <vector>

#include "util/numbers.h"
#include "util/string_utils.h"

// clang-format off
const std::array<ColorNameEntry, 80> colorNameTable = {{
    {"Black", 0, 0, 0},
    {"Gray10", 20, 20, 20},
    {"Gray20", 40, 40, 40},
    {"Gray30", 60, 60, 60},
    {"Gray40", 80, 80, 80},
    {"Gray50", 100, 100, 100},
    {"Gray55", 120, 120, 120},
    {"Gray60", 140, 140, 140},
    {"Gray65", 160, 160, 160},
    {"Gray70", 180, 180, 180},
    {"Gray75", 200, 200, 200},
    {"Gray80", 220, 220, 220},
    {"Gray90", 240, 240, 240},
    {"White", 255, 255, 255},
    {"Yellow", 255, 255, 0},
    {"Gold", 255, 215, 0},
    {"Khaki", 240, 230, 140},
    {"Wheat", 245, 222, 179},
    {"Tan", 210, 180, 140},
    {"Goldenrod", 218, 165, 32},
    {"Orange", 255, 165, 0},
    {"Coral", 255, 127, 80},
    {"Salmon", 250, 128, 114},
    {"Orange Red", 255, 69, 0},
    {"Red", 255, 0, 0},
    {"Indian Red", 205, 92, 92},
    {"Firebrick", 178, 34, 34},
    {"Brown", 165, 42, 42},
    {"Sienna", 160, 82, 45},
    {"Maroon", 176, 48, 96},
    {"Medium Violet Red", 199, 21, 133},
    {"Violet Red", 208, 32, 144},
    {"Pink", 255, 192, 203},
    {"Green", 0, 255, 0},
    {"Spring Green", 0, 255, 127},
    {"Medium Spring Green", 0, 250, 154},
    {"Green Yellow", 173, 255, 47},
    {"Pale Green", 152, 251, 152},
    {"Yellow Green", 154, 205, 50},
    {"Lime Green", 50, 205, 50},
    {"Medium Sea Green", 60, 179, 113},
    {"Sea Green", 46, 139, 87},
    {"Forest Green", 34, 139, 34},
    {"Olive Drab", 107, 142, 35},
    {"Dark Olive Green", 85, 107, 47},
    {"Dark Green", 0, 100, 0},
    {"Dark Slate Gray", 47, 79, 79},
    {"Cadet Blue", 95, 158, 160},
    {"Medium Aquamarine", 102, 205, 170},
    {"Aquamarine", 127, 255, 212},
    {"Turquoise", 64, 224, 208},
    {"Cyan", 0, 255, 255},
    {"Blue", 0, 0, 255},
    {"Medium Blue", 0, 0, 205},
    {"Medium Slate Blue", 123, 104, 238},
    {"Cornflower Blue", 100, 149, 237},
    {"Sky Blue", 135, 206, 235},
    {"Light Blue", 173, 216, 230},
    {"Light Steel Blue", 176, 196, 222},
    {"Steel Blue", 70, 130, 180},
    {"Dark Slate Blue", 72, 61, 139},
    {"Navy", 0, 0, 128},
    {"Midnight Blue", 25, 25, 112},
    {"Dark Orchid", 153, 50, 204},
    {"Medium Orchid", 186, 85, 211},
    {"Orchid", 218, 112, 214},
    {"Magenta", 255, 0, 255},
    {"Violet", 238, 130, 238},
    {"Plum", 221, 160, 221},
    {"Thistle", 216, 191, 216},
    {"Blue Violet", 138, 43, 226},
    {"Slate Blue", 106, 90, 205},
    {"Dark Red", 132, 0, 0},
    {"Dark Cyan", 0, 130, 132},
    {"Dark Magenta", 132, 0, 132},
    {"Dark Blue", 0, 0, 132},
    {"Mid Green", 0, 130, 0},
    {"Mid Brown", 132, 130, 0},
    {"Light Grey", 198, 195, 198},
    {"Dark Grey", 132, 130, 132},
}};
// clang-format on

namespace {

constexpr const char* kDefaultName = "default";

// Both maps are built on first use: the table's rows, then the unset colour.
const std::map<CColor, std::string>& namesByColor() {
    // A function-local static is initialised once, even when several threads make the first call
    // together, and is only read afterwards.
    static const std::map<CColor, std::string> names = [] {
        std::map<CColor, std::string> map;
        // The table's length is fixed at 80 in its type, so a removed row without a new length
        // would leave an entry with a null name, from which no string may be built here.
        for (const ColorNameEntry& entry : colorNameTable) {
            // emplace keeps the entry already present, so a second row with the same colour would
            // be dropped here while its name still went into the other map; that name would then
            // read in but not be written back.
            map.emplace(CColor(entry.r, entry.g, entry.b), entry.name);
        }
        // The components of -1 cannot collide with a table row, as the rows hold none below 0.
        map.emplace(defaultColor(), kDefaultName);
        return map;
    }();
    return names;
}

const std::map<std::string, CColor>& colorsByName() {
    static const std::map<std::string, CColor> colors = [] {
        std::map<std::string, CColor> map;
        for (const ColorNameEntry& entry : colorNameTable) {
            map.emplace(entry.name, CColor(entry.r, entry.g, entry.b));
        }
        map.emplace(kDefaultName, defaultColor());
        return map;
    }();
    return colors;
}

// isalpha of the "C" locale, whatever locale the host process has set.
bool isAsciiLetter(char c) noexcept {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Writes component only on success. The range check comes after parsing, so 256 and -1 both fail,
// and the unset colour can therefore be read only by its name and not as three numbers.
bool parseComponent(const std::string& piece, int& component) {
    int value = 0;
    if (!tryParseInt(trim(piece), value) || !isColorComponent(value)) {
        return false;
    }
    component = value;
    return true;
}

}  // namespace

std::string colorToString(const CColor& color) {
    const auto& names = namesByColor();
    const auto found = names.find(color);
    if (found != names.end()) {
        return found->second;
    }
    // Components outside 0..255 are written as they are, though colorFromString will not read them
    // back: (300, 0, 0) becomes "300, 0, 0".
    return std::to_string(color.r) + ", " + std::to_string(color.g) + ", " +
           std::to_string(color.b);
}

bool colorFromString(const std::string& text, CColor& color) {
    const std::string start = trimLeft(text);
    // The first letter settles the form, so a misspelt name fails at the lookup and is not split
    // at commas. "Red" is found, while "red" is not.
    if (!start.empty() && isAsciiLetter(start.front())) {
        const auto& colors = colorsByName();
        const auto found = colors.find(start);
        if (found == colors.end()) {
            return false;
        }
        color = found->second;
        return true;
    }
    std::vector<std::string> pieces;
    // The count must be exactly 3 before the pieces are indexed, so "1, 2" and "1, 2, 3, 4" both
    // fail. The untrimmed text can be split because parseComponent trims each piece.
    if (split(pieces, text, ',') != 3) {
        return false;
    }
    // Collecting into a local keeps the caller's colour whole on failure: with "10, 20, 300" the
    // first two components are already stored when the third is rejected.
    CColor parsed;
    if (!parseComponent(pieces[0], parsed.r) || !parseComponent(pieces[1], parsed.g) ||
        !parseComponent(pieces[2], parsed.b)) {
        return false;
    }
    color = parsed;
    return true;
}
