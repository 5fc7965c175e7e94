/*
 * Turns Shift_JIS bytes into glyph codes in one pass over the text. decodeShiftJis sorts the bytes
 * with the range tests and passes valid pairs to shiftJisGlyphCode; bad input becomes a
 * replacement code instead of an error.
 */
#include "strokefont/shift_jis.h"

#include <cstring>
#include <vector>

namespace {

constexpr std::uint16_t kNoCharacterCode = 85;

bool isSingleByte(unsigned b) {
    return b < 0x80 || (b >= 0xA1 && b <= 0xDF);
}
bool isLeadByte(unsigned b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xEF);
}
bool isTrailByte(unsigned b) {
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

// Grows to the longest text decoded so far and is never shrunk.
std::vector<std::uint16_t>& decodedTextBuffer() {
    static std::vector<std::uint16_t> buffer;
    return buffer;
}

}  // namespace

int shiftJisGlyphCode(int lead, int trail) noexcept {
    // A lead byte covers two rows of 94 cells, hence 188. Subtracting 0xC1 lets 0xE0 follow 0x9F
    // as row 31, and 0x41 closes the gap at trail 0x7F. The pair 0x88 0x9F gives 256 + 188 * 7 +
    // 94 = 1666.
    const int row = lead <= 0x9F ? lead - 0x81 : lead - 0xC1;
    const int cell = trail <= 0x7E ? trail - 0x40 : trail - 0x41;
    return 256 + 188 * row + cell;
}

const std::uint16_t* decodeShiftJis(const char* text, int* count) {
    const std::size_t length = std::strlen(text);
    std::vector<std::uint16_t>& buffer = decodedTextBuffer();
    // A code uses up at least one byte, so the codes and the closing 0 need no more than length +
    // 1 slots.
    if (buffer.size() < length + 2) {
        buffer.resize(length + 2);
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    std::size_t n = 0;
    std::size_t i = 0;
    while (bytes[i] != 0) {
        const unsigned b = bytes[i++];
        if (isSingleByte(b)) {
            buffer[n++] = static_cast<std::uint16_t>(b);
        } else if (isLeadByte(b)) {
            const unsigned t = bytes[i];
            if (t == 0) {
                // Leaves i on the terminator; stepping past it would read beyond the text.
                buffer[n++] = kNoCharacterCode;
                break;
            }
            ++i;
            buffer[n++] = isTrailByte(t) ? static_cast<std::uint16_t>(shiftJisGlyphCode(b, t))
                                         : kNoCharacterCode;
        } else {
            buffer[n++] = kNoCharacterCode;
        }
    }
    buffer[n] = 0;
    *count = static_cast<int>(n);
    return buffer.data();
}
