/*
 * Fixes the results of the caseless comparisons and of the conversion of doubles to decimal
 * digits. Comparisons are checked by sign only, so callers should not rely on a particular nonzero
 * value.
 */
#include "util/platform_text.h"

#include <gtest/gtest.h>

namespace {

TEST(PlatformText, CaseInsensitiveCompare) {
    EXPECT_EQ(platform::stricmp("abc", "ABC"), 0);
    EXPECT_LT(platform::stricmp("_", "A"), 0);  // letters are lowered before comparing
    EXPECT_GT(platform::stricmp("b", "A"), 0);
    EXPECT_LT(platform::stricmp("ab", "abc"), 0);
    // 0x80 is 128 here, above 'a' at 97; as a signed char it would be negative and sort first.
    EXPECT_GT(platform::stricmp("\x80", "a"), 0);  // bytes compare unsigned
    EXPECT_EQ(platform::strnicmp("abcdef", "ABCxyz", 3), 0);
    EXPECT_NE(platform::strnicmp("abcdef", "ABCxyz", 4), 0);
    // The comparison ends at the terminating null even when the count allows more.
    EXPECT_EQ(platform::strnicmp("a", "A", 10), 0);
    EXPECT_EQ(platform::stricmp(nullptr, ""), 0);
    EXPECT_EQ(platform::wcsicmp(L"Wide", L"wIDE"), 0);
    EXPECT_LT(platform::wcsicmp(L"_", L"A"), 0);
}

// The digits carry no point; pointPosition says where it belongs. "12346" with 3 reads 123.46, and
// "5" with -1 reads 0.05, one zero following the point. A value rounded to zero keeps its sign.
TEST(PlatformText, FcvtDigitsAndPoint) {
    struct Case {
        double value;
        int decimals;
        const char* digits;
        int point;
        bool negative;
    };
    // clang-format off
    const Case cases[] = {
        {123.456,  2, "12346", 3,  false},
        {0.05,     2, "5",     -1, false},
        {0.0,      2, "00",    0,  false},
        {-0.001,   2, "00",    0,  true},
        {12.7,     0, "13",    2,  false},
        {0.5,      0, "1",     1,  false},
        {99.5,     0, "100",   3,  false},
        {-1.005,   2, "100",   1,  true},   // -1.00499999... stays below the half
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const platform::FixedDigits fixed = platform::fcvt(c.value, c.decimals);
        EXPECT_EQ(fixed.digits, c.digits);
        EXPECT_EQ(fixed.pointPosition, c.point);
        EXPECT_EQ(fixed.negative, c.negative);
    }
}

TEST(PlatformText, FcvtSmallestAndLargestDoubles) {
    const platform::FixedDigits tiny = platform::fcvt(4.9406564584124654e-324, 2000);
    // This value is 2 to the power -1074, which has 1074 decimals, the first 323 of them zero.
    // That leaves 751 digits, not padded to the 2000 requested.
    EXPECT_EQ(tiny.pointPosition, -323);
    EXPECT_EQ(tiny.digits.size(), 1074u - 323u);
    const platform::FixedDigits huge = platform::fcvt(1.7976931348623157e308, 2);
    EXPECT_EQ(huge.pointPosition, 309);
}

}  // namespace
