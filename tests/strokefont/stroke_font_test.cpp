/*
 * Feeds ".stk" texts to readStrokeFont and compares the StrokeFont that comes back. Texts go
 * through fontFromText, which writes them to a temporary file, while the path tests call the
 * reader themselves. A text starts with a version, two further words, the total of points and the
 * number of glyphs; one record per glyph follows, with its point count, an advance in version 500,
 * and its points as pen code, x and y. Well-formed texts are checked field by field, and the table
 * of malformed ones must give a null pointer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "stroke_test_support.h"
#include "strokefont/stroke_font.h"
#include "strokefont/stroke_memory.h"

namespace {

// A packed point word taken apart, so that a test can compare its parts one by one.
struct Point {
    int x;
    int y;
    bool penDown;
};

// The index counts through the points of all glyphs and is not checked here: it must be below the
// total that the text declares.
Point pointAt(const StrokeFont& font, int index) {
    const std::uint16_t word = font.points[index];
    return {strokePointX(word), strokePointY(word), strokePointPenDown(word)};
}

TEST(ReadStrokeFont, ReadsAFixedPitchFont) {
    // Three points in two glyphs: the first record takes points 0 and 1, the second takes point 2.
    const FontPtr font = fontFromText("300 1 2 3 2\n2 m 0 0 d 10 0\n1 m 4 7\n");
    ASSERT_TRUE(font);
    EXPECT_STREQ(font->tag, strokeFontTag);
    EXPECT_EQ(font->proportional, 0);
    EXPECT_EQ(font->glyphCount, 2);
    EXPECT_EQ(font->glyphs[0].firstPoint, 0);
    EXPECT_EQ(font->glyphs[0].pointCount, 2);
    // Version 300 records carry no advance, so the field stays 0.
    EXPECT_EQ(font->glyphs[0].advance, 0);
    // A glyph starts where the counts before it end: 0 + 2 = 2.
    EXPECT_EQ(font->glyphs[1].firstPoint, 2);
    EXPECT_EQ(font->glyphs[1].pointCount, 1);
    const Point move = pointAt(*font, 0);
    const Point line = pointAt(*font, 1);
    EXPECT_EQ((std::make_tuple(move.x, move.y, move.penDown)), std::make_tuple(0, 0, false));
    EXPECT_EQ((std::make_tuple(line.x, line.y, line.penDown)), std::make_tuple(10, 0, true));
    EXPECT_EQ(font->points[2], makeStrokePoint(4, 7, false));
    // The box covers the points of all glyphs, pen-up moves included: xmax 10 comes from the line
    // of glyph 0, ymax 7 from the lone move of glyph 1.
    EXPECT_EQ(font->bbox.xmin, 0);
    EXPECT_EQ(font->bbox.ymin, 0);
    EXPECT_EQ(font->bbox.xmax, 10);
    EXPECT_EQ(font->bbox.ymax, 7);
}

TEST(ReadStrokeFont, ReadsNumbersOfAnyLengthThatFitAnInt) {
    // As "%d" reads them: leading zeros and a sign do not make a number too long.
    struct Row {
        const char* name;
        const char* text;
        int x;  // of the only point
    };
    // clang-format off
    const Row rows[] = {
        {"x with leading zeros",    "300 0 0 1 1 1 m 0000000000000000000000010 0",        10},
        {"x with a sign and zeros", "300 0 0 1 1 1 m +000000000000000000000000000012 0", 12},
        {"x of zeros only",         "300 0 0 1 1 1 m 00000000000000000000000000000 0",   0},
        {"version with zeros",      "0000000000000000000000000300 0 0 1 1 1 m 5 0",       5},
        {"word at INT_MAX",         "300 000000000000000000000000002147483647 0 1 1 1 m 5 0", 5},
        {"word at INT_MIN",         "300 -00000000000000000000002147483648 0 1 1 1 m 5 0",    5},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // INT_MAX and INT_MIN are the last values accepted; kMalformed holds the first ones beyond
        // them, also behind leading zeros.
        const FontPtr font = fontFromText(row.text);
        ASSERT_TRUE(font);
        EXPECT_EQ(pointAt(*font, 0).x, row.x);
    }
}

TEST(ReadStrokeFont, ClampsCoordinatesAndOnlyDMeansPenDown) {
    // Out-of-range coordinates are clamped and do not reject the file: x 200 becomes 127, y 300
    // becomes 255 and x -5 becomes 0. The pen code 'x' is no error either and reads as pen up.
    const FontPtr font = fontFromText("300 0 0 3 1\n3 d 200 300 m -5 3 x 1 1\n");
    ASSERT_TRUE(font);
    const Point high = pointAt(*font, 0);
    EXPECT_EQ((std::make_tuple(high.x, high.y, high.penDown)), std::make_tuple(127, 255, true));
    const Point low = pointAt(*font, 1);
    EXPECT_EQ((std::make_tuple(low.x, low.y, low.penDown)), std::make_tuple(0, 3, false));
    EXPECT_FALSE(pointAt(*font, 2).penDown);
    // The box is built from the clamped values, not from 200 and 300.
    EXPECT_EQ(font->bbox.xmax, 127);
    EXPECT_EQ(font->bbox.ymax, 255);
}

TEST(ReadStrokeFont, LineEndsMayStandBeforeCoordinatesAndRecords) {
    // Line ends separate numbers as blanks do, but the pen codes here still follow a blank: a tab
    // or line end in that place is taken as the pen code itself, as two rows of kMalformed show.
    const FontPtr font = fontFromText("300\n0\n0\n2\n1\n\n2 m\n0\n0 d\t10\n\n0\n");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->points[1], makeStrokePoint(10, 0, true));
}

TEST(ReadStrokeFont, KeepsTheLowBitsOfALargeCountButSkipsAllItsPoints) {
    // 300 points are more than the count field keeps: 300 - 256 = 44 remains.
    GlyphSpec big{0, std::vector<PointSpec>(300, PointSpec{'m', 1, 1})};
    const FontPtr font = fontFromText(stkText(300, {big, GlyphSpec{0, {{'m', 2, 2}}}}));
    ASSERT_TRUE(font);
    EXPECT_EQ(font->glyphs[0].pointCount, 44);
    // The next glyph must start after all 300 points read. Adding up the stored counts would give
    // 44 and place it inside the first glyph.
    EXPECT_EQ(font->glyphs[1].firstPoint, 300);
    EXPECT_EQ(font->points[300], makeStrokePoint(2, 2, false));
}

TEST(ReadStrokeFont, AdvancesOfEmptyGlyphsCountInTheRange) {
    // Only the last glyph has points, and its advance of 10 lies inside the range. Both ends, 3
    // and 40, come from empty glyphs, so skipping those would give 10 and 10.
    std::vector<GlyphSpec> glyphs = {{3, {}}, {40, {}}, {10, {{'m', 0, 0}, {'d', 5, 5}}}};
    const FontPtr font = fontFromText(stkText(500, glyphs));
    ASSERT_TRUE(font);
    EXPECT_EQ(font->proportional, 1);
    EXPECT_EQ(font->minAdvance, 3);
    EXPECT_EQ(font->maxAdvance, 40);
    EXPECT_EQ(font->glyphs[1].advance, 40);
}

TEST(ReadStrokeFont, MissingFileOrFolderGivesNoFont) {
    const TempFolder folder;
    EXPECT_EQ(readStrokeFont((folder.text() + "/missing.stk").c_str()), nullptr);
    // A folder exists under its path but holds no text to read, so it must end like a missing
    // file.
    EXPECT_EQ(readStrokeFont(folder.text().c_str()), nullptr);
    EXPECT_EQ(readStrokeFont(nullptr), nullptr);
}

TEST(ReadStrokeFont, ReadsAPathTextWithBackslashes) {
    const TempFolder folder;
    std::string path = folder.write("f.stk", "300 0 0 1 1 1 m 0 0");
    // On Linux a backslash is an ordinary character in a file name, so the file is found only if
    // the reader converts the path before opening it.
    std::replace(path.begin(), path.end(), '/', '\\');
    const FontPtr font(readStrokeFont(path.c_str()));
    EXPECT_TRUE(font);
}

// One row of the table below; the name appears in the failure message.
struct MalformedCase {
    const char* name;
    const char* text;
};

// Each file is outside the format and must give no font, without reading or writing outside
// the font's arrays.
// clang-format off
const MalformedCase kMalformed[] = {
    {"empty file",                    ""},
    {"version 400",                   "400 0 0 1 1 1 m 0 0"},
    {"only four header numbers",      "300 0 0 1"},
    {"header word not a number",      "300 0 x 1 1 1 m 0 0"},
    {"more points than declared",     "300 0 0 1 1 2 m 0 0 d 1 1"},
    {"second glyph beyond the total", "300 0 0 2 2 2 m 0 0 d 1 1 1 m 2 2"},
    {"negative total points",         "300 0 0 -1 1 0"},
    {"absurd total points",           "300 0 0 99999999 1 1 m 0 0"},
    {"total beyond int",              "300 0 0 99999999999999999999 1 1 m 0 0"},
    {"negative glyph count",          "300 0 0 1 -1 1 m 0 0"},
    {"absurd glyph count",            "300 0 0 1 70000 1 m 0 0"},
    {"negative point count",          "300 0 0 1 2 -1 1 m 0 0"},
    {"ends before a record",          "300 0 0 1 2 1 m 0 0"},
    {"ends inside the points",        "300 0 0 2 1 2 m 0 0"},
    {"ends after a pen code",         "300 0 0 1 1 1 m"},
    {"ends after x",                  "300 0 0 1 1 1 m 5"},
    {"ends before an advance",        "500 0 0 0 1 0"},
    {"tab as pen code",               "300 0 0 2 1 2\tm 0 0 d 10 0"},
    {"line end as pen code",          "300 0 0 2 1 2\nm 0 0 d 10 0"},
    {"coordinate not a number",       "300 0 0 1 1 1 d x 0"},
    {"coordinate beyond int",         "300 0 0 1 1 1 d 99999999999 0"},
    {"beyond int after zeros",        "300 0 0 1 1 1 d 00000000000000000002147483648 0"},
    {"below int after zeros",         "300 -000000000000000002147483649 0 1 1 1 m 0 0"},
    {"advance 128",                   "500 0 0 1 1 1 128 m 0 0"},
    {"negative advance",              "500 0 0 1 1 1 -1 m 0 0"},
    {"no glyph",                      "300 0 0 0 0"},
    {"glyphs without points",         "500 0 0 0 2 0 5 0 6"},
    {"declared points never given",   "300 0 0 5 2 0 0"},
};
// clang-format on

TEST(ReadStrokeFont, RejectsMalformedFiles) {
    // The declared total bounds the points of all records together. In "second glyph beyond the
    // total" the first record uses up both declared points, so the single point of the second has
    // no room. Too few points fail as well: "declared points never given" promises 5 and its two
    // records bring none. Texts that break off do so at each stage in turn: before a record,
    // between points, after a pen code, after x and before an advance.
    for (const MalformedCase& row : kMalformed) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(fontFromText(row.text), nullptr);
    }
}

}  // namespace
