/*
 * Checks the comparisons and searches that ignore ASCII case, and the orderings that treat digits
 * as numbers. Calls with mixed argument types cover the overloads, and tables cover the edge
 * cases. Many results are fixed only in sign, so these go through a small sign helper, while rows
 * whose value is settled by the rule are compared exactly.
 */
#include "util/text_compare.h"

#include <gtest/gtest.h>

#include <climits>

#include <string>

namespace {

// A trailing blank counts, so "a" and "a " differ. The argument types vary between std::string,
// literals and their wide forms to reach the different overloads.
TEST(EqualsNoCase, AllOverloads) {
    EXPECT_TRUE(equalsNoCase(std::string("Pin"), std::string("PIN")));
    EXPECT_FALSE(equalsNoCase(std::string("a"), std::string("a ")));
    EXPECT_TRUE(equalsNoCase("Pin", std::string("pIN")));
    EXPECT_TRUE(equalsNoCase(std::string("Pin"), "PIN"));
    EXPECT_TRUE(equalsNoCase("Pin", "PIN"));
    EXPECT_FALSE(equalsNoCase("Pin", "Pan"));
    EXPECT_TRUE(equalsNoCase(std::wstring(L"Pin"), std::wstring(L"PIN")));
    EXPECT_FALSE(equalsNoCase(std::wstring(L"a"), std::wstring(L"a ")));
    EXPECT_TRUE(equalsNoCase(L"Pin", std::wstring(L"pIN")));
    EXPECT_TRUE(equalsNoCase(std::wstring(L"Pin"), L"PIN"));
}

TEST(EqualsNoCase, OnlyAsciiLettersFold) {
    // These two bytes differ only by 0x20, just as 'A' and 'a' do, but they aren't ASCII letters
    // and must stay different.
    EXPECT_FALSE(equalsNoCase("\xC4", "\xE4"));
    // '_' is 0x5F and the other byte 0x7F, again 0x20 apart; a comparison that just masks that bit
    // would call them equal.
    EXPECT_FALSE(equalsNoCase("_", "\x7F"));
    // The texts end at their first NUL, as the runtime's comparison reads them.
    EXPECT_TRUE(equalsNoCase(std::string("ab\0x", 4), std::string("AB")));
}

// Reduces a result to -1, 0 or 1: for -8 it is 0 - 1 = -1.
int sign(int value) {
    return (value > 0) - (value < 0);
}

// '_' (0x5F) lies between 'Z' (0x5A) and 'a' (0x61), so the direction of folding shows. Lowered,
// 'A' becomes 0x61 and sorts after '_'; raising the letters would reverse that. Digits are
// compared as plain characters here: "pin2" sorts after "PIN10" because '2' is above '1'.
TEST(CompareNoCase, LowersLettersBeforeComparing) {
    EXPECT_LT(compareNoCase(std::string("_"), std::string("A")), 0);
    EXPECT_LT(compareNoCase("_", std::string("a")), 0);
    EXPECT_EQ(compareNoCase(std::string("Pin"), "pIN"), 0);
    EXPECT_GT(compareNoCase(std::string("b"), std::string("A")), 0);
    EXPECT_LT(compareNoCase(std::wstring(L"_"), std::wstring(L"A")), 0);
    EXPECT_EQ(compareNoCase(L"Pin", std::wstring(L"PIN")), 0);
    EXPECT_GT(compareNoCase(std::wstring(L"pin2"), L"PIN10"), 0);
}

TEST(CharEqualNoCase, AsciiLettersOnly) {
    EXPECT_TRUE(charEqualNoCase('a', 'A'));
    EXPECT_TRUE(charEqualNoCase('[', '['));
    EXPECT_FALSE(charEqualNoCase('\xC4', '\xE4'));
    // '@' (0x40) and '`' (0x60) sit just before the two letter ranges and are also 0x20 apart.
    EXPECT_FALSE(charEqualNoCase('@', '`'));
}

// The characters decide first, within the given lengths; if they agree, the smaller length sorts
// first. "abc" with length 3 against "ABCx" with length 4 gives -1. In the row with npos the texts
// are equal and the larger length given still makes the result 1.
TEST(ComparePrefixNoCase, PrefixThenLength) {
    struct Case {
        const char* a;
        std::size_t lengthA;
        const char* b;
        std::size_t lengthB;
        int expected;
    };
    // clang-format off
    const Case cases[] = {
        {"abcdef", 3, "ABCxyz", 3,  0},
        {"abcdef", 3, "ABCxyz", 4, -1},
        {"abcdef", 4, "ABCxyz", 3,  1},
        {"abd",    3, "abc",    3,  1},
        {"ab",     std::string::npos, "ab", 2, 1},  // a length beyond the text reads to its end
        {"",       0, "",       0,  0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(sign(comparePrefixNoCase(c.a, c.lengthA, c.b, c.lengthB)), c.expected);
    }
}

// An empty needle is found at 0, except in an empty haystack, where the result is -1. In "aaab"
// the match for "AAB" fails at its third character from position 0, so the search has to start
// again at 1.
TEST(FindNoCase, Table) {
    struct Case {
        const char* haystack;
        const char* needle;
        int expected;
    };
    // clang-format off
    const Case cases[] = {
        {"Hello World", "WORLD",  6},
        {"Hello World", "o",      4},
        {"abc",         "",       0},
        {"",            "",      -1},
        {"",            "a",     -1},
        {"ab",          "abc",   -1},
        {"aaab",        "AAB",    1},
        {"x\xC4y",      "\xE4",  -1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.haystack) + " / " + c.needle);
        // The four calls cover each mix of std::string and char pointer, which must agree.
        EXPECT_EQ(findNoCase(std::string(c.haystack), std::string(c.needle)), c.expected);
        EXPECT_EQ(findNoCase(c.haystack, std::string(c.needle)), c.expected);
        EXPECT_EQ(findNoCase(std::string(c.haystack), c.needle), c.expected);
        EXPECT_EQ(findNoCase(c.haystack, c.needle), c.expected);
    }
}

// In the first call "cd" stands behind the NUL and isn't found. In the second the needle ends
// after "c", which is at 2.
TEST(FindNoCase, TextsEndAtTheirFirstNul) {
    EXPECT_EQ(findNoCase(std::string("ab\0cd", 5), std::string("cd")), -1);
    EXPECT_EQ(findNoCase(std::string("abcd"), std::string("c\0x", 3)), 2);
}

// Both positions are included in the number: in "bus(12)" the digits are at 4 and 5, and the
// closing bracket after them is skipped. Leading zeros belong to the number, so "pin007" starts at
// 3. Digits followed by other text, as in "1a", don't count.
TEST(FindTrailingNumber, Table) {
    constexpr std::size_t npos = std::string::npos;
    struct Case {
        const char* text;
        std::size_t start;
        std::size_t end;
    };
    // clang-format off
    const Case cases[] = {
        {"bus(12)", 4,    5},
        {"12",      0,    1},
        {"pin7]",   3,    3},
        {"7",       0,    0},
        {"pin007",  3,    5},
        {"x",       npos, npos},
        {"",        npos, npos},
        {"x)",      npos, npos},
        {")",       npos, npos},
        {"a12))",   npos, npos},  // one bracket only
        {"1a",      npos, npos},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The 99 shows that both outputs are set to npos when there is no number, rather than left
        // alone.
        std::size_t start = 99;
        std::size_t end = 99;
        findTrailingNumber(c.text, start, end);
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(end, c.end);
    }
}

struct OrderCase {
    const char* a;
    const char* b;
    int expected;  // exact where the numbers decide, else the sign
    bool exact;
};

// The texts before the numbers are compared first, so "a2" sorts before "b1". If they match, the
// result is the difference of the numbers: 3 - 12 = -9 for the bus row. Differences outside the
// int range are clamped: 0 - 2147483647 still fits, while 2 - 4294967297 becomes INT_MIN. The
// 21-digit values don't fit in 64 bits, so they can't be compared by converting them to such
// integers.
TEST(CompareNumericSuffix, Table) {
    // clang-format off
    const OrderCase cases[] = {
        {"pin2",    "pin10",    -8,  true},
        {"pin10",   "pin2",      8,  true},
        {"PIN2",    "pin2",      0,  true},
        {"bus(3)",  "bus(12)",  -9,  true},
        {"pin",     "pin2",     -1, false},
        {"x10",     "xy2",      -1, false},  // prefix "x" against "xy"
        {"",        "5",         1, false},
        {"abc",     "ABD",      -1, false},  // no numbers: plain comparison ignoring case
        {"pin02",   "pin2",     -1, false},  // equal values: the whole texts decide
        {"a2",      "b1",       -1, false},
        {"n007",    "n3",        4,  true},
        // Values beyond the int range are exact; only the difference is clamped.
        {"n99999999999999999999", "n100000000000000000000", -1, true},
        {"n100000000000000000005", "n99999999999999999999",  6, true},
        {"n4294967297",           "n2",                INT_MAX, true},
        {"n2",                    "n4294967297",       INT_MIN, true},
        {"n2147483648",           "n1",                INT_MAX, true},
        {"n0",                    "n2147483647",      -INT_MAX, true},
        {"n0",                    "n2147483648",       INT_MIN, true},
        {"n0",                    "n2147483649",       INT_MIN, true},
        {"n12345678901",          "n12345678900",          1, true},
    };
    // clang-format on
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        const int result = compareNumericSuffix(c.a, c.b);
        EXPECT_EQ(c.exact ? result : sign(result), c.expected);
    }
}

// Digit runs are compared by value wherever they stand, so "file9" sorts before "file10". Leading
// zeros matter only when all else is equal: "a01" against "a1" gives 3 - 2 = 1, but "a12x" and
// "a0012y" are decided by x and y.
TEST(NaturalCompare, IgnoringCase) {
    struct Case {
        const char* a;
        const char* b;
        int expected;  // exact where the rule fixes the value, else the sign
        bool exact;
    };
    // clang-format off
    const Case cases[] = {
        {"file9",  "file10",  -1, false},
        {"file10", "file9",    1, false},
        {"abc",    "ABC",      0, true},
        {"a01",    "a1",       1, true},   // equal numbers: lengths 3 and 2
        {"0",      "00",      -1, true},
        {"x",      "x1",      -1, true},
        {"",       "",         0, true},
        {"a12x",   "a0012y",  -1, false},  // equal numbers, then 'x' before 'y'
        {"x1",     "xa",      -1, false},  // '1' - 'a'
        {"a9b",    "a10a",    -1, false},
        {"a2",     "a1x",      1, false},
        {"123",    "124",     -1, false},
        {"12345678901234567890", "12345678901234567891", -1, false},
        {"_",      "A",       -1, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        const int result = naturalCompare(c.a, c.b, false);
        EXPECT_EQ(c.exact ? result : sign(result), c.expected);
        // Swapping the arguments must flip the sign; sorting with an order that broke this would
        // give undefined results.
        EXPECT_EQ(sign(naturalCompare(c.b, c.a, false)), -sign(c.expected));
    }
}

// With case counting, the result for differing letters is the difference of the bytes, here 97 -
// 65 = 32, and "B" sorts before "a".
TEST(NaturalCompare, CaseSensitiveComparesSignedBytes) {
    EXPECT_EQ(naturalCompare("abc", "ABC", true), 'a' - 'A');
    EXPECT_LT(naturalCompare("B", "a", true), 0);
    EXPECT_EQ(naturalCompare("file9", "FILE9", false), 0);
    // Bytes from 0x80 up sort below ASCII when case counts.
    EXPECT_LT(naturalCompare("\xE9", "e", true), 0);
}

}  // namespace
