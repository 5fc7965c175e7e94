/*
 * Pins down how Shift-JIS bytes become glyph codes: valid single bytes keep their value, and
 * double-byte pairs are numbered from 256 in rows of 94. decodeShiftJis applies this to a whole
 * text and returns a zero-terminated array and its length.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "strokefont/shift_jis.h"

namespace {

TEST(ShiftJis, GlyphCodes) {
    EXPECT_EQ(shiftJisGlyphCode(0x81, 0x40), 256);
    // 0x7F is no trail byte, so 0x80 lies 63 places after 0x40, not 64.
    EXPECT_EQ(shiftJisGlyphCode(0x81, 0x80), 256 + 63);
    EXPECT_EQ(shiftJisGlyphCode(0x82, 0xA0), 539);
    EXPECT_EQ(shiftJisGlyphCode(0x88, 0x9F), 256 + 15 * 94);  // first kanji, row 16 cell 1
    // Lead bytes jump from 0x9F to 0xE0, so 31 leads of two rows each come before this one.
    EXPECT_EQ(shiftJisGlyphCode(0xE0, 0x40), 256 + 62 * 94);
    EXPECT_EQ(shiftJisGlyphCode(0xEF, 0xFC), 9091);
}

// Code 85 replaces what cannot be decoded. A lead byte takes the next byte with it even if that is
// no valid trail, so "\x82\x20X" loses its space.
struct DecodeCase {
    const char* name;
    const char* text;
    std::vector<int> codes;
};

// clang-format off
const DecodeCase kDecodeCases[] = {
    {"ASCII",                   "Ab",               {'A', 'b'}},
    {"half-width katakana",     "\xA1\xDF",         {0xA1, 0xDF}},
    {"double-byte pair",        "\x82\xA0",         {539}},
    {"pair between ASCII",      "a\x81\x40z",       {'a', 256, 'z'}},
    {"last pair",               "\xEF\xFC",         {9091}},
    {"lone lead byte at end",   "AB\x82",           {'A', 'B', 85}},
    {"lead with bad trail",     "\x82\x20X",        {85, 'X'}},
    {"lead with trail 0x7F",    "\x82\x7F",         {85}},
    {"bytes that are no char",  "\x80\xA0\xF0\xFF", {85, 85, 85, 85}},
    {"empty",                   "",                 {}},
};
// clang-format on

TEST(ShiftJis, Decodes) {
    for (const DecodeCase& row : kDecodeCases) {
        SCOPED_TRACE(row.name);
        // Starting at -1 shows that the count is written for an empty text too.
        int count = -1;
        const std::uint16_t* codes = decodeShiftJis(row.text, &count);
        ASSERT_EQ(count, static_cast<int>(row.codes.size()));
        EXPECT_EQ(std::vector<int>(codes, codes + count), row.codes);
        EXPECT_EQ(codes[count], 0);
    }
}

TEST(ShiftJis, BufferGrowsForLongTexts) {
    const std::string longText(5000, 'x');
    int count = 0;
    // A short text goes first so that the long one, which needs 5001 entries with its terminator,
    // cannot fit by luck.
    decodeShiftJis("short", &count);
    const std::uint16_t* codes = decodeShiftJis(longText.c_str(), &count);
    ASSERT_EQ(count, 5000);
    EXPECT_EQ(codes[4999], 'x');
    EXPECT_EQ(codes[5000], 0);
}

}  // namespace
