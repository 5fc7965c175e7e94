/*
 * Loads the sample fonts and checks that their glyphs, measurements and drawing are usable. A
 * CStrokeFonts is constructed first in both tests, because the checks then read the fonts by slot
 * through getStrokeFont. Measuring and drawing go by name instead, which strokeNameOf finds for a
 * slot.
 */
#include <gtest/gtest.h>

#include <string>

#include "strokefont/shift_jis.h"
#include "strokefont/stroke_font_table.h"
#include "strokefont/stroke_fonts.h"

namespace {

std::string strokeNameOf(int index) {
    for (const auto& [name, slot] : strokeFontNameMap) {
        if (slot == index) {
            return name;
        }
    }
    return {};
}

TEST(SampleFonts, AllThirteenLoad) {
    const CStrokeFonts fonts(VYSP_SAMPLE_FONTS_DIR);
    for (int i = 0; i < kStrokeFontCount; ++i) {
        SCOPED_TRACE(strokeFontFileName(i));
        const StrokeFont* font = getStrokeFont(i);
        ASSERT_NE(font, nullptr);
        // Slot 0 holds the one fixed-pitch font.
        EXPECT_EQ(font->proportional, i == 0 ? 0 : 1);
        EXPECT_GT(font->glyphs['A'].pointCount, 0);
        EXPECT_EQ(font->glyphs[' '].pointCount, 0);
        const auto [width, height] = fonts.textExtent("Ag", strokeNameOf(i), 100);
        EXPECT_GT(width, 0);
        EXPECT_EQ(height, 100);
        std::vector<StrokeSegment> segments;
        fonts.drawText(&segments, vy::Text(0, 0, 100, 1, 5, "Ag"), strokeNameOf(i), true);
        EXPECT_GT(segments.size(), 2u);
    }
}

TEST(SampleFonts, KanjiHoldsKanaAtTheirShiftJisCodes) {
    const CStrokeFonts fonts(VYSP_SAMPLE_FONTS_DIR);
    const StrokeFont* kanji = getStrokeFont(strokeFontIndex("STROKE:KANJI"));
    ASSERT_NE(kanji, nullptr);
    EXPECT_GT(kanji->glyphCount, 256);
    // The three pairs give the codes 539, 633 and 3825; the first is 256 + 3 * 94 + 1, the second
    // cell of the fourth row.
    EXPECT_GT(kanji->glyphs[shiftJisGlyphCode(0x82, 0xA0)].pointCount, 0);  // hiragana a
    EXPECT_GT(kanji->glyphs[shiftJisGlyphCode(0x83, 0x41)].pointCount, 0);  // katakana a
    EXPECT_GT(kanji->glyphs[shiftJisGlyphCode(0x93, 0xFA)].pointCount, 0);  // kanji sun
}

}  // namespace
