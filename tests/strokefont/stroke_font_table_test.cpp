/*
 * Checks the process-wide table of stroke fonts through its slots, which are numbered from zero.
 * The tests write small font files to temporary folders, load a folder into the table and then
 * look at which slots hold a font. Loading fills empty slots only, so what one test leaves behind
 * would change the next, and the fixture empties the table around each test. The name lookups need
 * no loaded font and run without the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/filesystem/operations.hpp>

#include "stroke_test_support.h"
#include "strokefont/stroke_font_loader.h"
#include "strokefont/stroke_font_table.h"

namespace {

// A one-glyph fixed-pitch font; the glyph count tells fonts of different folders apart.
std::string tinyFont(int glyphCount) {
    // The count must be at least 1, because glyph 0 is given the strokes; the others stay empty.
    std::vector<GlyphSpec> glyphs = emptyGlyphs(glyphCount);
    glyphs[0].points = {{'m', 0, 0}, {'d', 4, 4}};
    return stkText(300, glyphs);
}

int loadedSlots() {
    int count = 0;
    for (int i = 0; i < kStrokeFontCount; ++i) {
        count += getStrokeFont(i) ? 1 : 0;
    }
    return count;
}

class StrokeFontTable : public ::testing::Test {
protected:
    void SetUp() override { unloadStrokeFonts(); }
    // This runs after the test's own folders are gone, so unloading has to work without the font
    // files.
    void TearDown() override { unloadStrokeFonts(); }
};

// Names match exactly, including case and trailing spaces. An unknown name such as "Arial" gives
// index 0, which is also the slot of "fixed", so the index alone can't tell whether a name is
// known.
TEST(StrokeFontNames, NamesFilesAndIndices) {
    EXPECT_EQ(strokeFontFileName(0), "fixed");
    EXPECT_EQ(strokeFontFileName(4), "romanbi");
    EXPECT_EQ(strokeFontFileName(12), "plot");
    EXPECT_EQ(strokeFontNameMap.size(), 13u);
    EXPECT_EQ(strokeFontNameMap.at("STROKE:SANSSERIFBOLD"), 7);

    EXPECT_TRUE(isStrokeFontName("STROKE:ROMAN"));
    EXPECT_FALSE(isStrokeFontName("stroke:roman"));
    EXPECT_FALSE(isStrokeFontName("STROKE:ROMAN "));
    EXPECT_FALSE(isStrokeFontName("ROMAN"));
    EXPECT_EQ(strokeFontIndex("STROKE:KANJI"), 11);
    EXPECT_EQ(strokeFontIndex("STROKE:PLOT"), 12);
    EXPECT_EQ(strokeFontIndex("Arial"), 0);
}

TEST_F(StrokeFontTable, OutOfRangeIndicesHaveNoFont) {
    EXPECT_EQ(getStrokeFont(-1), nullptr);
    // The count is one past the last slot, the first index too high.
    EXPECT_EQ(getStrokeFont(kStrokeFontCount), nullptr);
}

TEST_F(StrokeFontTable, FillsTheSlotsWhoseFilesExist) {
    const TempFolder folder;
    folder.write("fixed.stk", tinyFont(1));
    folder.write("roman.stk", tinyFont(2));
    loadStrokeFonts(folder.text());
    ASSERT_NE(getStrokeFont(0), nullptr);
    ASSERT_NE(getStrokeFont(1), nullptr);
    EXPECT_EQ(getStrokeFont(1)->glyphCount, 2);
    EXPECT_EQ(loadedSlots(), 2);
}

TEST_F(StrokeFontTable, AMalformedFileLeavesOnlyItsSlotEmpty) {
    const TempFolder folder;
    folder.write("fixed.stk", "300 0 0 1 1 2 m 0 0 d 1 1");
    folder.write("roman.stk", tinyFont(1));
    // A folder bearing a font's file name exists but can't be read as a font, so slot 2 must stay
    // empty.
    boost::filesystem::create_directory(folder.path() / "romani.stk");
    // Slot 11 lies beyond both bad entries, so finding it filled shows that loading went on past
    // them.
    folder.write("kanji.stk", tinyFont(1));
    loadStrokeFonts(folder.text());
    EXPECT_EQ(getStrokeFont(0), nullptr);
    EXPECT_EQ(getStrokeFont(2), nullptr);
    EXPECT_NE(getStrokeFont(1), nullptr);
    EXPECT_NE(getStrokeFont(11), nullptr);
}

TEST_F(StrokeFontTable, LoadsOnlyEmptySlots) {
    const TempFolder first;
    const TempFolder second;
    first.write("fixed.stk", tinyFont(1));
    second.write("fixed.stk", tinyFont(5));
    second.write("plot.stk", tinyFont(6));
    loadStrokeFonts(first.text());
    const StrokeFont* fixed = getStrokeFont(0);
    loadStrokeFonts(second.text());
    // The same pointer and a glyph count of 1, not 5, show that the second folder left slot 0
    // alone, while slot 12, still empty, took its font from there.
    EXPECT_EQ(getStrokeFont(0), fixed);
    EXPECT_EQ(getStrokeFont(0)->glyphCount, 1);
    ASSERT_NE(getStrokeFont(12), nullptr);
    EXPECT_EQ(getStrokeFont(12)->glyphCount, 6);
}

// Cut at its NUL the text would name the font file itself, for every slot.
TEST_F(StrokeFontTable, AFolderTextHoldingANulNamesNoFolder) {
    const TempFolder folder;
    const std::string font = folder.write("fixed.stk", tinyFont(1));
    loadStrokeFonts(font + std::string(1, '\0'));
    EXPECT_EQ(loadedSlots(), 0);
    // The reader must refuse such a text by itself too; cut at the NUL, it would name a
    // well-formed font.
    EXPECT_EQ(readStrokeFont(font + std::string(1, '\0') + "x"), nullptr);
}

TEST_F(StrokeFontTable, FolderTextsFollowTheWindowsGrammar) {
    const TempFolder folder;
    folder.write("fixed.stk", tinyFont(1));
    std::string text = folder.text();
    std::replace(text.begin(), text.end(), '/', '\\');
    // A folder /tmp/f is passed as "\tmp\f\" with the quotes included, so backslashes, a closing
    // separator and surrounding quotes must all be accepted.
    loadStrokeFonts("\"" + text + "\\\"");
    EXPECT_NE(getStrokeFont(0), nullptr);
}

TEST_F(StrokeFontTable, UnloadEmptiesEverySlot) {
    const TempFolder folder;
    folder.write("fixed.stk", tinyFont(1));
    folder.write("sfb.stk", tinyFont(1));
    loadStrokeFonts(folder.text());
    // Without two filled slots first, the zero below would prove nothing.
    ASSERT_EQ(loadedSlots(), 2);
    unloadStrokeFonts();
    EXPECT_EQ(loadedSlots(), 0);
}

TEST_F(StrokeFontTable, LoaderIgnoresEmptyAndMissingFolders) {
    const TempFolder folder;
    folder.write("fixed.stk", tinyFont(1));
    loadStrokeFonts(folder.text());
    {
        const CStrokeFontLoader empty("");
        const CStrokeFontLoader missing(folder.text() + "/missing");
        const CStrokeFontLoader file(folder.text() + "/fixed.stk");
        // Counted while all three loaders are alive: none of them added a font or removed the one
        // already loaded.
        EXPECT_EQ(loadedSlots(), 1);
    }
}

}  // namespace
