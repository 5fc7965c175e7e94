/*
 * Checks the conversion between colours and text in both directions, against the fixed name table
 * and against plain numbers. The first test shows that names and colours in the table are
 * distinct, which the later name checks depend on. Rows of samples then pin the exact output and
 * the accepted input, and a sweep sends each colour with components in 0..255 through
 * colorToString and back through colorFromString.
 */
#include "geometry/color_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "print_helpers.h"

TEST(ColorNames, TableNamesAndColoursAreDistinct) {
    std::set<std::string> names;
    std::set<CColor> colors;
    for (const ColorNameEntry& entry : colorNameTable) {
        names.insert(entry.name);
        colors.insert(CColor(entry.r, entry.g, entry.b));
    }
    // A set drops repeats, so a repeated name or colour among 80 entries leaves its set smaller.
    // Both counts have to change when an entry is added.
    EXPECT_EQ(names.size(), 80u);
    EXPECT_EQ(colors.size(), 80u);
    // "default" is the text of the unset colour (-1, -1, -1), so a table entry using either would
    // make that text or colour ambiguous.
    EXPECT_EQ(names.count("default"), 0u);
    EXPECT_EQ(colors.count(defaultColor()), 0u);
}

TEST(ColorNames, ToString) {
    struct Row {
        CColor color;
        const char* text;
    };
    // clang-format off
    const Row rows[] = {
        {{0, 0, 0},       "Black"},
        {{132, 130, 132}, "Dark Grey"},
        {{255, 0, 0},     "Red"},
        {{120, 120, 120}, "Gray55"},      // grey names do not follow their numbers
        {{140, 140, 140}, "Gray60"},
        {{255, 69, 0},    "Orange Red"},
        {{-1, -1, -1},    "default"},
        {{1, 2, 3},       "1, 2, 3"},
        {{300, -2, 7},    "300, -2, 7"},
        {{0, 0, 1},       "0, 0, 1"},
    };
    // clang-format on
    for (const Row& row : rows) {
        // A failed EXPECT does not end the loop, so the trace is what ties a failure to its row.
        SCOPED_TRACE(row.text);
        EXPECT_EQ(colorToString(row.color), row.text);
    }
}

TEST(ColorNames, FromString) {
    struct Row {
        const char* text;
        bool ok;
        CColor color;  // when ok
    };
    // clang-format off
    const Row rows[] = {
        {"Red",                    true,  {255, 0, 0}},
        {"  \tRed",                true,  {255, 0, 0}},
        {"Orange Red",             true,  {255, 69, 0}},
        {"Medium Spring Green",    true,  {0, 250, 154}},
        {"default",                true,  {-1, -1, -1}},
        {" 12 , 34 , 56 ",         true,  {12, 34, 56}},
        {"12,34,56",               true,  {12, 34, 56}},
        {"+12, 34, 56",            true,  {12, 34, 56}},
        {"0, 0, 255",              true,  {0, 0, 255}},
        {"255,255,255",            true,  {255, 255, 255}},
        {"red",                    false, {}},
        {"Red ",                   false, {}},   // trailing blank is part of the name
        {"Default",                false, {}},
        {"Red, 0, 0",              false, {}},   // a letter first never reaches the numbers
        {"12, 34",                 false, {}},
        {"12, 34, 56, 78",         false, {}},
        {"256, 0, 0",              false, {}},
        {"-1, 0, 0",               false, {}},
        {"-1, -1, -1",             false, {}},
        {"1 2, 3, 4",              false, {}},   // blank inside a number
        {"1,, 2, 3",               false, {}},
        {"1, , 3",                 false, {}},
        {"",                       false, {}},
        {"   ",                    false, {}},
        {"0x10, 0, 0",             false, {}},
        {"1.5, 0, 0",              false, {}},
        {"99999999999, 0, 0",      false, {}},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("\"") + row.text + "\"");
        // No row parses to this colour, so a failed parse that writes part of its result is
        // caught: "12, 34" must leave 7, 8, 9 and not 12, 34, 9.
        const CColor before(7, 8, 9);
        CColor color = before;
        EXPECT_EQ(colorFromString(row.text, color), row.ok);
        EXPECT_EQ(color, row.ok ? row.color : before);
    }
}

TEST(ColorNames, TableNamesBothWays) {
    for (const ColorNameEntry& entry : colorNameTable) {
        SCOPED_TRACE(entry.name);
        const CColor color(entry.r, entry.g, entry.b);
        EXPECT_EQ(colorToString(color), entry.name);
        CColor parsed;
        // The ASSERT ends the test at the first name that does not parse, because parsed would
        // then hold nothing worth comparing.
        ASSERT_TRUE(colorFromString(entry.name, parsed));
        EXPECT_EQ(parsed, color);
    }
}

// Every colour with components in 0..255 comes back from its text; one slice of red values per
// test so that the slices run side by side.
class ColorRoundTrip : public testing::TestWithParam<int> {};

TEST_P(ColorRoundTrip, EveryColourComesBack) {
    // Must match the number of slices: 8 slices of 32 cover reds 0 to 255, the last one running
    // from 224 to 255.
    constexpr int kRedsPerSlice = 32;
    const int firstRed = GetParam() * kRedsPerSlice;
    for (int r = firstRed; r < firstRed + kRedsPerSlice; ++r) {
        for (int g = 0; g < 256; ++g) {
            for (int b = 0; b < 256; ++b) {
                const CColor color(r, g, b);
                // Negative components lie outside the sweep, so a parse that reports success
                // without writing is caught.
                CColor parsed(-7, -7, -7);
                if (!colorFromString(colorToString(color), parsed) || parsed != color) {
                    // FAIL returns from the test body, so a slice reports its first bad colour
                    // only.
                    FAIL() << testing::PrintToString(color) << " gave \"" << colorToString(color)
                           << "\" and " << testing::PrintToString(parsed);
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(RedSlices, ColorRoundTrip, testing::Range(0, 8));
