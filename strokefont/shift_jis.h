#pragma once

#include <cstdint>

// Glyph code of a Shift_JIS character: 0..255 are the one-byte characters, a double-byte pair
// (lead 0x81..0x9F or 0xE0..0xEF, trail 0x40..0x7E or 0x80..0xFC) gives
// 256 + (ku - 1) * 94 + (ten - 1) of its JIS X 0208 row ku and cell ten.
int shiftJisGlyphCode(int lead, int trail) noexcept;

// Decodes a zero-terminated Shift_JIS text into glyph codes; bytes that are no character and a
// lead byte without a valid trail byte give 85 ('U'). Returns the codes followed by a 0, in a
// process-wide buffer valid until the next call; *count excludes the 0. Not re-entrant.
const std::uint16_t* decodeShiftJis(const char* text, int* count);
