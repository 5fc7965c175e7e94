/*
 * Checks how stroke text turns into line segments with integer end points, using small made-up
 * fonts whose coordinates are easy to work out. A Renderer ties a font, a size and an angle to a
 * StrokeCache; its draw returns the segments of that one call, while direct calls on cache() add
 * to segments(). The last drawing argument holds a justification code in its low four bits, plus
 * 0x10 for an overline and 0x40 for an underline. A null font falls back to a global table, so
 * tests that depend on the table load or unload it themselves.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "stroke_test_support.h"
#include "strokefont/stroke_cache.h"
#include "strokefont/stroke_font_table.h"
#include "strokefont/stroke_text_box.h"

namespace {

using Segments = std::vector<StrokeSegment>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The leading number is the glyph's own advance, which counts only in a proportional font: "AA"
// steps by 6 there, but by the cell width of 10 in a fixed-pitch font.
const GlyphSpec kDiagonal{6, {{'m', 0, 0}, {'d', 9, 9}}};
const GlyphSpec kDash{4, {{'m', 0, 0}, {'d', 4, 0}}};

// Fixed pitch, cell 10 x 10: "A" is the diagonal of the cell.
FontPtr squareFixedFont(int glyphCount = 128) {
    return fontFromText(fontText(300, glyphCount, 9, 9, {{'A', kDiagonal}}));
}

// Proportional, cell height 10: "A" advances 6, "B" 4.
FontPtr proportionalFont(int glyphCount = 128) {
    return fontFromText(fontText(500, glyphCount, 9, 9, {{'A', kDiagonal}, {'B', kDash}}, 1));
}

TEST(StrokeCache, CreatesWithDefaults) {
    // The cache belongs to the caller, who must release it with freeStrokeCache.
    StrokeCache* cache = createStrokeCache(nullptr, nullptr);
    ASSERT_NE(cache, nullptr);
    EXPECT_STREQ(cache->tag, "Stroke Cache");
    EXPECT_EQ(cache->font, nullptr);
    EXPECT_EQ(cache->width, 10);
    EXPECT_EQ(cache->height, 10);
    EXPECT_EQ(cache->spacing, 0);
    EXPECT_EQ(cache->angle, 0);
    EXPECT_EQ(cache->transformOn, 0);
    EXPECT_NE(cache->dirty, 0);
    freeStrokeCache(cache);
}

TEST(StrokeCache, FitsATallCellIntoTheBox) {
    // Cell 10 x 20 from x = 2 in a box 10 x 10: scale 0.5 and xoff = 100 / 20 - 2.
    const FontPtr font = fontFromText(stkText(300, {{0, {}}, {0, {{'m', 2, 0}, {'d', 11, 19}}}}));
    ASSERT_TRUE(font);
    Renderer r(font.get(), 10);
    EXPECT_EQ(r.draw("\x01", 0, 0, 3), (Segments{{3, 0, 7, 10}}));
}

TEST(StrokeCache, FitsAWideCellIntoTheBox) {
    // Cell 20 x 10: scale 0.5 and yoff = 100 / 20.
    const FontPtr font = fontFromText(stkText(300, {{0, {}}, {0, {{'m', 0, 0}, {'d', 19, 9}}}}));
    Renderer r(font.get(), 10);
    // The pen moves by the scaled cell width, 20 * 0.5 = 10, so the second glyph repeats the first
    // 10 further on.
    EXPECT_EQ(r.draw("\x01\x01", 0, 0, 3), (Segments{{0, 3, 10, 7}, {10, 3, 20, 7}}));
}

// A turn by 90 degrees maps (x, y) to (-y, x): the corner (9, 9) goes to (-9, 9), and the pen step
// (10, 0) becomes (0, 10).
TEST(StrokeCache, TurnsGlyphsAndPenSteps) {
    const FontPtr font = squareFixedFont();
    Renderer r(font.get(), 10, 90);
    EXPECT_EQ(r.draw("AA", 0, 0, 3), (Segments{{0, 0, -9, 9}, {0, 10, -9, 19}}));
    Renderer half(font.get(), 10, 180);
    EXPECT_EQ(half.draw("A", 0, 0, 3), (Segments{{0, 0, -9, -9}}));
}

TEST(StrokeCache, WritesTheEndPenPositionBack) {
    const FontPtr font = proportionalFont();
    Renderer r(font.get(), 10);
    int x = 100;
    int y = 7;
    // The position is both input and output here: the pen starts at 100 and advances by 6 for "A"
    // and 4 for "B".
    drawStrokeString(r.cache(), "AB", &x, &y, 3);
    EXPECT_EQ(x, 110);
    EXPECT_EQ(y, 7);
    EXPECT_EQ(r.segments(), (Segments{{100, 7, 109, 16}, {106, 7, 110, 7}}));
}

// W and H are the text's width and height, and the deltas are what gets subtracted from the anchor
// to reach the bottom-left corner of the box. The shift is turned with the text: code 5 at 90
// degrees takes half of 30 x 10, (15, 5), and turns it into (-5, 15). Products are cut to int
// before they are halved, which is why the infinite width at 90 degrees gives INT_MAX / 2.
struct JustifyCase {
    const char* name;
    int code;
    int angle;
    double W;
    int H;
    int deltaX;
    int deltaY;
};

// clang-format off
const JustifyCase kJustifyCases[] = {
    {"0 acts as 3",              0,   0, 30, 10,  0,  0},
    {"1 top-left",               1,   0, 30, 10,  0, 10},
    {"2 middle-left",            2,   0, 30, 10,  0,  5},
    {"3 baseline-left",          3,   0, 30, 10,  0,  0},
    {"4 top-centre",             4,   0, 30, 10, 15, 10},
    {"5 centre",                 5,   0, 30, 10, 15,  5},
    {"6 baseline-centre",        6,   0, 30, 10, 15,  0},
    {"7 top-right",              7,   0, 30, 10, 30, 10},
    {"8 middle-right",           8,   0, 30, 10, 30,  5},
    {"9 baseline-right",         9,   0, 30, 10, 30,  0},
    {"5 at 90 degrees",          5,  90, 30, 10, -5, 15},
    {"2 with Hs -3 truncates",   2, 270, 30,  3,  1,  0},
    {"6 halves -31 to -15",      6, 180, 31, 10, -15, 0},
    {"W is floored first",       9,   0, 30.7, 10, 30, 0},
    // A width that is not a number gives 0; an infinite one saturates, and infinity times the
    // 0 of a whole-quadrant angle is not a number.
    {"NaN width",                9,   0, kNaN, 10,  0,  0},
    {"NaN width centred",        5,   0, kNaN, 10,  0,  5},
    {"infinite width at 0",      9,   0, kInfinity, 10, INT_MAX, 0},
    {"infinite width at 90",     6,  90, kInfinity, 10, 0, INT_MAX / 2},
    {"minus infinity at 180",    9, 180, -kInfinity, 10, INT_MAX, 0},
    {"code 10 leaves outputs",  10,   0, 30, 10, 99, 99},
    {"negative code likewise",  -1,   0, 30, 10, 99, 99},
};
// clang-format on

TEST(StrokeJustifyOffset, Table) {
    for (const JustifyCase& row : kJustifyCases) {
        SCOPED_TRACE(row.name);
        // 99 is a marker value: it must survive the codes outside 0 to 9, which write nothing.
        int dx = 99;
        int dy = 99;
        strokeJustifyOffset(row.code, row.angle, row.W, row.H, &dx, &dy);
        EXPECT_EQ(dx, row.deltaX);
        EXPECT_EQ(dy, row.deltaY);
    }
}

TEST(StrokeCache, UnderlineWithoutJustificationRunsFromTheAnchor) {
    const FontPtr font = squareFixedFont();
    Renderer r(font.get(), 10);
    // The underline covers two full cells of 10 and so ends at 120, one past the last glyph point
    // at 119.
    EXPECT_EQ(r.draw("AA", 100, 50, 0x43),
              (Segments{{100, 50, 120, 50}, {100, 50, 109, 59}, {110, 50, 119, 59}}));
}

TEST(StrokeCache, UnknownDecorationBitsDrawNothing) {
    const FontPtr font = squareFixedFont();
    Renderer r(font.get(), 10);
    EXPECT_EQ(r.draw("AA", 100, 50, 0x23), r.draw("AA", 100, 50, 3));
    // The size check rules out that both drawings above are equal merely because they are empty.
    EXPECT_EQ(r.draw("AA", 100, 50, 0x23).size(), 2u);
}

// The segments are compared in order, so this fixes the sequence overline, underline, glyph.
TEST(StrokeCache, DrawsDecorationsBeforeGlyphs) {
    const FontPtr font = squareFixedFont();
    Renderer r(font.get(), 10);
    // Centred: the box's bottom-left corner is the anchor minus (5, 5).
    EXPECT_EQ(r.draw("A", 100, 50, 0x55),
              (Segments{{95, 55, 105, 55}, {95, 45, 105, 45}, {95, 45, 104, 54}}));
}

// The overline from (0, 10) to (10, 10) turns into (-10, 0) to (-10, 10), by the same rotation as
// the glyph.
TEST(StrokeCache, DecorationsFollowTheAngle) {
    const FontPtr font = squareFixedFont();
    Renderer r(font.get(), 10, 90);
    EXPECT_EQ(r.draw("A", 0, 0, 0x53), (Segments{{-10, 0, -10, 10}, {0, 0, 0, 10}, {0, 0, -9, 9}}));
}

// The start point does not depend on the width, so the overline still begins at y = 10. Its end
// drops to y = 0, because the width times the zero sine of angle 0 is not a number, and that
// converts to 0.
TEST(StrokeCache, DecorationsOfANonFiniteWidth) {
    const FontPtr font = squareFixedFont();
    Renderer r(font.get(), 10);
    const int both = kStrokeOverline | kStrokeUnderline;
    drawStrokeDecorations(r.cache(), 0, 0, kNaN, both);
    EXPECT_EQ(r.segments(), (Segments{{0, 10, 0, 0}, {0, 0, 0, 0}}));
    // Direct calls append, so the first pair has to go before the second is compared.
    r.segments().clear();
    drawStrokeDecorations(r.cache(), 0, 0, kInfinity, both);
    EXPECT_EQ(r.segments(), (Segments{{0, 10, INT_MAX, 0}, {0, 0, INT_MAX, 0}}));
}

TEST(StrokeCache, BytesWithoutGlyphMoveOnlyAFixedPitchPen) {
    const FontPtr proportional = proportionalFont(100);
    Renderer p(proportional.get(), 10);
    // The literal is split because A is a hexadecimal digit and would otherwise be read as part of
    // the escape. Byte 0x7F is 127, beyond the 100 glyphs of the font.
    EXPECT_EQ(p.draw("A\x7F"
                     "A",
                     0, 0, 3),
              (Segments{{0, 0, 9, 9}, {6, 0, 15, 9}}));
    const FontPtr fixed = squareFixedFont(100);
    Renderer f(fixed.get(), 10);
    EXPECT_EQ(f.draw("A\x7F"
                     "A",
                     0, 0, 3),
              (Segments{{0, 0, 9, 9}, {20, 0, 29, 9}}));
}

// The first point only places the pen, even when it is marked as a draw; otherwise a line from
// (50, 50) to (55, 55) would come first.
TEST(StrokeCache, AGlyphStartsAtItsFirstPoint) {
    const FontPtr font =
        fontFromText(fontText(300, 128, 9, 9, {{'A', {0, {{'d', 5, 5}, {'d', 9, 9}}}}}));
    Renderer r(font.get(), 10);
    EXPECT_EQ(r.draw("A", 50, 50, 3), (Segments{{55, 55, 59, 59}}));
}

TEST(StrokeCache, OnlyFontsOfMoreThan256GlyphsReadShiftJis) {
    const std::map<int, GlyphSpec> glyphs = {
        {0x82, {2, {{'m', 0, 0}, {'d', 1, 0}}}},
        {0xA0, {3, {{'m', 0, 0}, {'d', 2, 0}}}},
        {539, {5, {{'m', 0, 0}, {'d', 3, 0}}}},
    };
    std::map<int, GlyphSpec> oneByte = glyphs;
    // Code 539 does not fit into a font of 256 glyphs; the 540 used below is the smallest count
    // that holds it.
    oneByte.erase(539);
    const FontPtr font256 = fontFromText(fontText(500, 256, 9, 9, oneByte));
    Renderer narrow(font256.get(), 10);
    EXPECT_EQ(narrow.draw("\x82\xA0", 0, 0, 3), (Segments{{0, 0, 1, 0}, {2, 0, 4, 0}}));

    const FontPtr font540 = fontFromText(fontText(500, 540, 9, 9, glyphs));
    Renderer wide(font540.get(), 10);
    EXPECT_EQ(wide.draw("\x82\xA0\x82\xA0", 0, 0, 3), (Segments{{0, 0, 3, 0}, {5, 0, 8, 0}}));
    // The lone lead byte decodes to 85, for which this font has no strokes.
    EXPECT_EQ(wide.draw("\x82", 0, 0, 3), Segments{});
}

TEST(StrokeCache, ALoneLeadByteDrawsTheNoCharacterGlyph) {
    // 257 is the smallest glyph count that switches to double-byte reading.
    const FontPtr font = fontFromText(fontText(300, 257, 9, 9, {{'A', kDiagonal}, {85, kDash}}));
    Renderer r(font.get(), 10);
    EXPECT_EQ(r.draw("A\x82", 0, 0, 3), (Segments{{0, 0, 9, 9}, {10, 0, 14, 0}}));
}

TEST(StrokeCache, JustifiesDoubleByteTextByItsBytes) {
    const FontPtr font = fontFromText(fontText(300, 540, 9, 9, {{539, kDiagonal}}));
    Renderer r(font.get(), 10);
    int x = 100;
    int y = 0;
    drawStrokeString(r.cache(), "\x82\xA0\x82\xA0", &x, &y, 6);
    // Four bytes of width 10 centre the text 20 to the left; the pen moves two steps.
    EXPECT_EQ(r.segments(), (Segments{{80, 0, 89, 9}, {90, 0, 99, 9}}));
    // The pen runs on from the shifted start, 80 + 2 * 10, and so lands on the anchor again.
    EXPECT_EQ(x, 100);
}

TEST(StrokeCache, EndPositionIsFlooredOnOneBytePathAndTruncatedOnTwoBytePath) {
    // Height 5 in a cell 10 high: the advance 1 becomes 0.5, so the pen ends at -2.5.
    for (const int glyphCount : {128, 257}) {
        SCOPED_TRACE(glyphCount);
        const FontPtr font = fontFromText(fontText(500, glyphCount, 9, 9, {}, 1));
        Renderer r(font.get(), 5);
        // The start is negative because flooring and truncating differ only below zero: -2.5 gives
        // -3 or -2, while 2.5 would give 2 either way.
        int x = -3;
        int y = -1;
        drawStrokeString(r.cache(), "A", &x, &y, 3);
        EXPECT_EQ(x, glyphCount == 128 ? -3 : -2);
        EXPECT_EQ(y, -1);
    }
}

TEST(StrokeCache, FixedPitchWithoutSizeDrawsOnlyDecorations) {
    const FontPtr font = squareFixedFont();
    Renderer r(font.get(), 10);
    // Drawing once at a real size first shows that the later zero size replaces scaling already in
    // use.
    ASSERT_EQ(r.draw("A", 0, 0, 3).size(), 1u);
    setStrokeCacheSize(r.cache(), 0, 0);
    // The underline is still drawn, but with zero length, since the cell width is 0.
    EXPECT_EQ(r.draw("AA", 7, 8, 0x45), (Segments{{7, 8, 7, 8}}));
    Renderer fresh(font.get(), 0);
    EXPECT_EQ(fresh.draw("A", 0, 0, 3), Segments{});
    setStrokeCacheSize(fresh.cache(), 10, 0);
    EXPECT_EQ(fresh.draw("A", 0, 0, 3), Segments{});
}

// The scale becomes 0, so strokes and advances shrink to nothing, yet one segment per stroke is
// still produced.
TEST(StrokeCache, ProportionalWithoutHeightCollapsesOntoThePen) {
    const FontPtr font = proportionalFont();
    Renderer r(font.get(), 0);
    EXPECT_EQ(r.draw("AB", 3, 4, 3), (Segments{{3, 4, 3, 4}, {3, 4, 3, 4}}));
}

// At 45 degrees sine and cosine are both non-zero, so the huge sizes reach both coordinates. No
// exact values are expected, only that something is drawn.
TEST(StrokeCache, AbsurdSizesStayDefined) {
    const FontPtr fixed = squareFixedFont();
    const FontPtr proportional = proportionalFont();
    for (const StrokeFont* font : {fixed.get(), proportional.get()}) {
        for (const int size : {INT_MAX, INT_MIN}) {
            Renderer r(font, size, 45);
            EXPECT_FALSE(r.draw("AAAA", INT_MAX, INT_MIN, 0x55).empty());
        }
    }
}

TEST(StrokeCache, DrawsNothingWithoutAnyFont) {
    // Slot 0 must be empty, or the null font would fall back to it. Without a font even the
    // underline of 0x45 is left out and the pen position stays as it was.
    unloadStrokeFonts();
    Renderer r(nullptr, 10);
    int x = 5;
    int y = 6;
    drawStrokeString(r.cache(), "A", &x, &y, 0x45);
    drawStrokeChar(r.cache(), 'A', 0, 0, 3);
    EXPECT_TRUE(r.segments().empty());
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);
}

TEST(StrokeCache, FallsBackToSlotZero) {
    const TempFolder folder;
    folder.write("fixed.stk", fontText(300, 128, 9, 9, {{'A', kDiagonal}}));
    loadStrokeFonts(folder.text());
    ASSERT_NE(getStrokeFont(0), nullptr);
    Renderer r(nullptr, 10);
    EXPECT_EQ(r.draw("A", 0, 0, 3), (Segments{{0, 0, 9, 9}}));
    // The table is global, so the font must not linger for later tests.
    unloadStrokeFonts();
}

TEST(StrokeCache, DrawsOneCharacterJustifiedInItsBox) {
    const FontPtr font = squareFixedFont();
    Renderer r(font.get(), 10);
    drawStrokeChar(r.cache(), 'A', 100, 50, 5);
    // Code 0 has no strokes in this font and 500 lies beyond its 128 glyphs, so neither call adds
    // to the one segment of "A".
    drawStrokeChar(r.cache(), 0, 100, 50, 5);
    drawStrokeChar(r.cache(), 500, 100, 50, 5);
    EXPECT_EQ(r.segments(), (Segments{{95, 45, 104, 54}}));
}

// The transform comes last and covers decorations as well: x becomes 2 * x + 100, so the
// underline's end at 10 moves to 120 and the glyph's 9 to 118.
TEST(StrokeCache, AppliesTheOutputTransformWhenSwitchedOn) {
    const FontPtr font = squareFixedFont();
    Renderer r(font.get(), 10);
    StrokeCache* cache = r.cache();
    cache->transformOn = 1;
    cache->scaleX = cache->scaleY = 2;
    cache->offsetX = 100;
    EXPECT_EQ(r.draw("A", 0, 0, 0x43), (Segments{{100, 0, 120, 0}, {100, 0, 118, 18}}));
}

TEST(StrokeCache, AnOutputTransformThatIsNotANumberGivesZero) {
    const FontPtr font = squareFixedFont();
    Renderer r(font.get(), 10);
    StrokeCache* cache = r.cache();
    cache->transformOn = 1;
    cache->scaleX = kNaN;
    cache->scaleY = 1;
    // Only the x values collapse to 0; y keeps its range from 0 to 9.
    EXPECT_EQ(r.draw("A", 5, 0, 0x43), (Segments{{0, 0, 0, 0}, {0, 0, 0, 9}}));
}

TEST(StrokeTextBox, WidthAndExtent) {
    const FontPtr proportional = proportionalFont();
    int w = 0;
    int h = 0;
    // Byte 0xF0 has no glyph in this proportional font and adds nothing to 6 + 4.
    strokeTextExtent(proportional.get(), "AB\xF0", &w, &h);
    EXPECT_EQ(w, 10);
    EXPECT_EQ(h, 10);
    // A proportional font scales by height alone, 10 * 15 / 10, and ignores the width 99. The
    // fixed font below does the reverse, 3 * 7, and ignores the height.
    EXPECT_EQ(strokeTextWidth(proportional.get(), "AB", 99, 15), 15.0);
    const FontPtr fixed = squareFixedFont();
    strokeTextExtent(fixed.get(), "ABC", &w, &h);
    EXPECT_EQ(w, 30);
    EXPECT_EQ(strokeTextWidth(fixed.get(), "ABC", 7, 99), 21.0);
}

TEST(StrokeTextBox, CornersAndBounds) {
    const FontPtr fixed = squareFixedFont();
    int c[8];
    // The corners run bottom-left, top-left, top-right, bottom-right. Code 9 puts the right end at
    // the anchor, so the left one is 100 - 30 = 70; the underline bit in 0x49 has no effect.
    strokeTextCorners(fixed.get(), 0, 0x49, 10, 10, "ABC", 100, 50, c);
    EXPECT_EQ(std::vector<int>(c, c + 8), (std::vector<int>{70, 50, 70, 60, 100, 60, 100, 50}));
    strokeTextCorners(fixed.get(), 90, 3, 10, 10, "ABC", 0, 0, c);
    EXPECT_EQ(std::vector<int>(c, c + 8), (std::vector<int>{0, 0, -10, 0, -10, 30, 0, 30}));
    StrokeRect bounds{};
    strokeTextBounds(fixed.get(), 90, 3, 10, 10, "ABC", 0, 0, &bounds);
    EXPECT_EQ((std::vector<int>{bounds.xmin, bounds.ymin, bounds.xmax, bounds.ymax}),
              (std::vector<int>{-10, 0, 0, 30}));
}

}  // namespace
