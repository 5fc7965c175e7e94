/*
 * Draws and measures texts through CStrokeFonts with two small fonts written to a temporary
 * folder, and compares the segments number by number. The glyph "A" is a diagonal in a cell of 10
 * x 10, so at size 10 font units and drawing units agree and expected values can be worked out by
 * hand. The loaded fonts are shared by the holders in the process and reached through
 * getStrokeFont, so the fixture unloads them around each test. The last tests check how long the
 * fonts live when holders come, go or fail to be built.
 */
#include <gtest/gtest.h>

#include <boost/filesystem/operations.hpp>

#include "stroke_test_support.h"
#include "strokefont/stroke_font_loader.h"
#include "strokefont/stroke_fonts.h"

namespace {

using Segments = std::vector<StrokeSegment>;

// The advance of 6 is written only to the proportional font; the fixed one steps by its cell width
// of 10.
const GlyphSpec kDiagonal{6, {{'m', 0, 0}, {'d', 9, 9}}};

// Fixed pitch, cell 10 x 10, "A" the cell's diagonal: at size 10 "A" at (x, y) is the segment
// (x, y)-(x + 9, y + 9).
std::string squareFixedFont() {
    // The corners 0 and 9 make a cell of 10 units, both ends counted.
    return fontText(300, 128, 9, 9, {{'A', kDiagonal}});
}

// Proportional, "A" the diagonal of a cell 10 high, advancing 6.
std::string proportionalFont() {
    // The final 1 is the advance of the glyphs not given here.
    return fontText(500, 128, 9, 9, {{'A', kDiagonal}}, 1);
}

// Writes only the fixed and the roman font, so the other slots stay empty and can serve to test
// the fallback.
class StrokeFontsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Fonts left loaded from another folder would otherwise be used in place of the files
        // written next.
        unloadStrokeFonts();
        m_folder.write("fixed.stk", squareFixedFont());
        m_folder.write("roman.stk", proportionalFont());
    }
    void TearDown() override { unloadStrokeFonts(); }

    std::string folder() const { return m_folder.text(); }

private:
    TempFolder m_folder;
};

// Starts from an empty list, so an expected value names everything the call drew.
Segments drawn(const CStrokeFonts& fonts, const vy::Text& text, const std::string& fontName,
               bool underline = false) {
    Segments out;
    fonts.drawText(&out, text, fontName, underline);
    return out;
}

// Codes 0 to 3 are quarter turns and 4 to 7 the same turns mirrored, so 6 gives (6 - 4) * 90 = 180
// degrees. Codes outside 0 to 7 count as angle 0, not mirrored.
TEST(OrientationAngle, MapsCodesToDegrees) {
    // clang-format off
    const struct { int orientation; int angle; bool mirrored; } rows[] = {
        {0, 0, false},   {1, 90, false},  {2, 180, false}, {3, 270, false},
        {4, 0, true},    {5, 90, true},   {6, 180, true},  {7, 270, true},
        {8, 0, false},   {9, 0, false},   {-1, 0, false},
    };
    // clang-format on
    for (const auto& row : rows) {
        SCOPED_TRACE(row.orientation);
        EXPECT_EQ(orientationAngle(row.orientation), row.angle);
        EXPECT_EQ(isOrientationMirrored(row.orientation), row.mirrored);
    }
}

TEST_F(StrokeFontsTest, DrawsATextRecordAtItsAnchor) {
    const CStrokeFonts fonts(folder());
    // The second "A" shows the step: 100 + 10 with the fixed pitch, 100 + 6 with the advance of
    // the roman font.
    EXPECT_EQ(drawn(fonts, vy::Text(100, 50, 10, 0, 3, "AA"), "STROKE:FIXED"),
              (Segments{{100, 50, 109, 59}, {110, 50, 119, 59}}));
    EXPECT_EQ(drawn(fonts, vy::Text(100, 50, 10, 0, 3, "AA"), "STROKE:ROMAN"),
              (Segments{{100, 50, 109, 59}, {106, 50, 115, 59}}));
}

TEST_F(StrokeFontsTest, MirroredAndUnknownOrientationsDrawUnmirrored) {
    const CStrokeFonts fonts(folder());
    // Orientation 5 is 90 degrees mirrored, but only the angle takes effect, so it draws like
    // orientation 1.
    EXPECT_EQ(drawn(fonts, vy::Text(0, 0, 10, 5, 3, "A"), "STROKE:FIXED"),
              drawn(fonts, vy::Text(0, 0, 10, 1, 3, "A"), "STROKE:FIXED"));
    // A quarter turn takes the end point (9, 9) to (-9, 9).
    EXPECT_EQ(drawn(fonts, vy::Text(0, 0, 10, 1, 3, "A"), "STROKE:FIXED"),
              (Segments{{0, 0, -9, 9}}));
    EXPECT_EQ(drawn(fonts, vy::Text(0, 0, 10, 9, 3, "A"), "STROKE:FIXED"),
              (Segments{{0, 0, 9, 9}}));
}

TEST_F(StrokeFontsTest, RecordDecorationsAndTheUnderlineFlagBothApply) {
    const CStrokeFonts fonts(folder());
    // Centred: the box's bottom-left corner is the anchor minus (5, 5).
    EXPECT_EQ(drawn(fonts, vy::Text(100, 50, 10, 0, 0x15, "A"), "STROKE:FIXED", true),
              (Segments{{95, 55, 105, 55}, {95, 45, 105, 45}, {95, 45, 104, 54}}));
}

TEST_F(StrokeFontsTest, AppendsToTheCallersSegments) {
    const CStrokeFonts fonts(folder());
    // The list starts with a foreign segment, which must survive both calls.
    Segments out{{1, 2, 3, 4}};
    fonts.drawText(&out, vy::Text(0, 0, 10, 0, 3, "A"), "STROKE:FIXED", false);
    fonts.drawText(&out, vy::Text(20, 0, 10, 0, 3, "A"), "STROKE:FIXED", false);
    EXPECT_EQ(out, (Segments{{1, 2, 3, 4}, {0, 0, 9, 9}, {20, 0, 29, 9}}));
}

TEST_F(StrokeFontsTest, AnEmptyTextDrawsOnlyItsDecorations) {
    const CStrokeFonts fonts(folder());
    EXPECT_EQ(drawn(fonts, vy::Text(7, 8, 10, 0, 3, ""), "STROKE:FIXED", true),
              (Segments{{7, 8, 7, 8}}));
    EXPECT_EQ(drawn(fonts, vy::Text(7, 8, 10, 0, 3, ""), "STROKE:FIXED"), Segments{});
}

TEST_F(StrokeFontsTest, OtherNamesAndEmptySlotsDrawWithTheFixedFont) {
    const CStrokeFonts fonts(folder());
    const Segments fixed = drawn(fonts, vy::Text(0, 0, 10, 0, 3, "A"), "STROKE:FIXED");
    // "Arial" is no stroke font name, while "STROKE:GOTHIC" names a slot without a file. Both end
    // at the fixed font.
    EXPECT_EQ(drawn(fonts, vy::Text(0, 0, 10, 0, 3, "A"), "Arial"), fixed);
    EXPECT_EQ(drawn(fonts, vy::Text(0, 0, 10, 0, 3, "A"), "STROKE:GOTHIC"), fixed);
}

TEST_F(StrokeFontsTest, DrawsNothingWithoutFonts) {
    const CStrokeFonts fonts("");
    // Here the fixed font is missing too, so there is nothing to fall back on and even the
    // underline is left out.
    EXPECT_EQ(drawn(fonts, vy::Text(0, 0, 10, 0, 0x45, "A"), "STROKE:FIXED", true), Segments{});
    EXPECT_EQ(fonts.textExtent("abc", "STROKE:FIXED", 10), std::make_pair(0, 0));
}

TEST_F(StrokeFontsTest, MeasuresTextsAtAngleZero) {
    const CStrokeFonts fonts(folder());
    // The glyphs of "b" and "c" have no points but still take a full cell each: 3 * 10 = 30.
    EXPECT_EQ(fonts.textExtent("abc", "STROKE:FIXED", 10), std::make_pair(30, 10));
    // Size 20 doubles the cell of 10, so two advances of 6 give 2 * 6 * 2 = 24.
    EXPECT_EQ(fonts.textExtent("AA", "STROKE:ROMAN", 20), std::make_pair(24, 20));
    // Measuring differs from drawing: an empty slot gives (0, 0) and does not fall back on the
    // fixed font.
    EXPECT_EQ(fonts.textExtent("AA", "STROKE:SCRIPT", 20), std::make_pair(0, 0));
}

// Two holders share the fonts and a third has none. Dropping one sharer and the one without fonts
// must leave the fonts in place; dropping the other sharer empties the slots.
TEST_F(StrokeFontsTest, FontsStayLoadedUntilTheLastHolderGoes) {
    auto first = std::make_unique<CStrokeFonts>(folder());
    auto second = std::make_unique<CStrokeFonts>(folder());
    auto unrelated = std::make_unique<CStrokeFonts>("");
    const vy::Text text(0, 0, 10, 0, 3, "A");
    first.reset();
    unrelated.reset();
    EXPECT_NE(getStrokeFont(0), nullptr);
    EXPECT_EQ(drawn(*second, text, "STROKE:FIXED").size(), 1u);
    second.reset();
    for (int i = 0; i < kStrokeFontCount; ++i) {
        EXPECT_EQ(getStrokeFont(i), nullptr) << i;
    }
    // A holder built after the full unload must load the fonts again, not find the slots marked as
    // done.
    const CStrokeFonts third(folder());
    EXPECT_NE(getStrokeFont(0), nullptr);
    EXPECT_NE(getStrokeFont(1), nullptr);
    EXPECT_EQ(drawn(third, text, "STROKE:FIXED").size(), 1u);
}

TEST_F(StrokeFontsTest, AFolderTestErrorLeavesTheConstructor) {
    const CStrokeFonts fonts(folder());
    // A name of 300 characters exceeds the 255 bytes that common file systems allow, so testing
    // the folder raises an error where a merely missing folder would just count as absent.
    EXPECT_THROW(CStrokeFonts failed(std::string(300, 'a')), boost::filesystem::filesystem_error);
    // The failed holder never counted as live: the one above still holds the fonts.
    EXPECT_EQ(CStrokeFontLoader::liveCount(), 1);
    EXPECT_NE(getStrokeFont(0), nullptr);
}

}  // namespace
