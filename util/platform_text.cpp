/*
 * Compares and converts text with the same result whatever locale the process has set. The
 * comparisons share one template that lowers ASCII letters and works on unsigned codes. Integers
 * are parsed by hand with saturation, atof uses a fixed locale, and fcvt rounds decimal digits as
 * text, so no second binary rounding can creep in.
 */
#include "util/platform_text.h"

#include "util/c_locale.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace platform {

namespace {

// Equal texts stop at their common NUL, so the unlimited callers can pass the largest count. The
// unsigned cast places bytes from 0x80 up after ASCII. Lowering also decides the order of signs
// between the cases: '_' (95) comes before 'A', compared as 97.
template <typename Char>
int compareLowered(const Char* a, const Char* b, std::size_t count) noexcept {
    using Code = std::make_unsigned_t<Char>;
    static constexpr Char empty[1] = {};
    a = a ? a : empty;
    b = b ? b : empty;
    for (std::size_t i = 0; i < count; ++i) {
        const int x = static_cast<Code>(toLower(a[i]));
        const int y = static_cast<Code>(toLower(b[i]));
        if (x != y || x == 0) {
            return x - y;
        }
    }
    return 0;
}

// Adds one unit in the last place of a text of decimal digits.
void incrementDigits(std::string& digits) {
    // The carry runs from the right: "199" becomes "200". If every digit was 9 the text grows by
    // one, "99" to "100", which fcvt allows for by measuring the length afterwards.
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

int stricmp(const char* a, const char* b) noexcept {
    return compareLowered(a, b, std::numeric_limits<std::size_t>::max());
}

int strnicmp(const char* a, const char* b, std::size_t count) noexcept {
    return compareLowered(a, b, count);
}

int wcsicmp(const wchar_t* a, const wchar_t* b) noexcept {
    return compareLowered(a, b, std::numeric_limits<std::size_t>::max());
}

std::int32_t atoi32(const char* text) noexcept {
    if (!text) {
        return 0;
    }
    while (isSpace(*text)) {
        ++text;
    }
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+') {
        ++text;
    }
    // Accumulate the magnitude up to one past the int32 range, then stop growing.
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; isDigit(*text); ++text) {
        // Capping at each step keeps the product small enough for 64 bits however many digits
        // follow. The cap is 2147483648 because that magnitude is valid with a minus sign; without
        // one the clamp below lowers it to 2147483647.
        magnitude = std::min(limit, magnitude * 10 + (*text - '0'));
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::int32_t atol32(const char* text) noexcept {
    return atoi32(text);
}

double atof(const char* text) noexcept {
    return text ? ::strtod_l(text, nullptr, cLocale()) : 0.0;
}

FixedDigits fcvt(double value, int decimals) {
    FixedDigits result;
    // Read before the finite test, so negative infinity still reports its sign, and so does
    // negative zero.
    result.negative = std::signbit(value);
    if (!std::isfinite(value)) {
        return result;
    }
    constexpr int maxDecimals = 1074;
    decimals = std::clamp(decimals, 0, maxDecimals);

    // The exact decimal expansion of the double: at most 309 integer digits, '.', 1074 fraction
    // digits, so rounding below is done on exact digits rather than on printf's half-to-even.
    std::array<char, 309 + 1 + maxDecimals + 1 + 16> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                       std::fabs(value), std::chars_format::fixed, maxDecimals);
    const std::string exact(buffer.data(), written.ptr);
    const std::size_t point = exact.find('.');
    std::string digits = exact.substr(0, point) + exact.substr(point + 1, decimals);
    const std::size_t firstDropped = point + 1 + decimals;
    // Since the expansion is exact, the first dropped digit alone decides whether the rest is at
    // least half. With 1074 decimals nothing is dropped and the index would be past the end.
    if (firstDropped < exact.size() && exact[firstDropped] >= '5') {
        incrementDigits(digits);
    }
    // Taken after rounding, so a carry moves the point: 9.996 with 2 decimals goes from "999" to
    // "1000", giving 2 integer digits.
    const int integerDigits = static_cast<int>(digits.size()) - decimals;
    const std::size_t zeros = std::min(digits.find_first_not_of('0'), digits.size());
    if (zeros == digits.size()) {
        result.digits.assign(decimals, '0');
        result.pointPosition = 0;
    } else {
        result.digits = digits.substr(zeros);
        // For 0.05 with 3 decimals the digits are "0050"; two zeros go, leaving "50" with the
        // point at 1 - 2 = -1.
        result.pointPosition = integerDigits - static_cast<int>(zeros);
    }
    return result;
}

}  // namespace platform
