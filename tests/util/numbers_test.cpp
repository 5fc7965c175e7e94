/*
 * Pins down the conversions between numbers and text, along with the rounding they use. Parsing
 * comes in a lenient form, which takes a leading number and ignores the rest, and a strict form,
 * which accepts a whole text or leaves its output alone. Formatting covers plain, fixed, grouped
 * and byte-size texts. Two tests switch the process locale and the global C++ locale to show that
 * the results stay in the "C" form.
 */
#include "util/numbers.h"

#include "user_locale.h"

#include <gtest/gtest.h>
#include <boost/lexical_cast.hpp>

#include <locale>

#include <climits>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Halves go towards minus infinity: 2.5 gives 2 and -2.5 gives -3. This is neither the rounding of
// std::round nor a cut towards zero.
TEST(Numbers, RoundToIntHalvesRoundDown) {
    struct Case {
        double x;
        int expected;
    };
    const Case cases[] = {{2.5, 2},    {-2.5, -3},   {2.4, 2},   {2.6, 3}, {2.50001, 3},
                          {0.4999, 0}, {0.50001, 1}, {-0.5, -1}, {3.0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(roundToInt(c.x), c.expected);
    }
    EXPECT_EQ(roundHalfUp(2.5), 3.0);
    // roundHalfUp sends halves the other way, towards plus infinity, so the two are not
    // interchangeable: -2.5 gives -2 here and -3 above.
    EXPECT_EQ(roundHalfUp(-2.5), -2.0);
}

TEST(Numbers, RoundToIntSaturatesOutsideIntRange) {
    // Casting a double outside the int range is undefined in C++, so the limits, and 0 for a NaN,
    // have to be chosen before the cast.
    EXPECT_EQ(roundToInt(1e12), INT_MAX);
    EXPECT_EQ(roundToInt(-1e12), INT_MIN);
    EXPECT_EQ(roundToInt(std::numeric_limits<double>::quiet_NaN()), 0);
    // The same rounding, kept beyond the int range.
    EXPECT_EQ(roundToWhole(5e9 + 0.5), 5e9);
    // The half goes down here too: -5000000000.5 becomes -5000000001.
    EXPECT_EQ(roundToWhole(-5e9 - 0.5), -5e9 - 1.0);
}

TEST(Numbers, AtoiFamily) {
    struct Case {
        const char* text;
        int expected;
    };
    // clang-format off
    const Case cases[] = {
        {"42",           42},
        {"  \t-17xyz",   -17},
        {"+8",           8},
        {"abc",          0},
        {"",             0},
        {"- 5",          0},
        {"2147483648",   INT_MAX},   // saturates as the 32-bit runtime does
        {"-2147483649",  INT_MIN},
        {"99999999999999999999999", INT_MAX},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // White space in front and one sign are accepted, and reading stops at the first character
        // that is not a digit. Without digits the result is 0, so "abc" and "0" cannot be told
        // apart.
        EXPECT_EQ(toInt(std::string(c.text)), c.expected);
        EXPECT_EQ(toInt(c.text), c.expected);
        EXPECT_EQ(toLong(std::string(c.text)), c.expected);
        EXPECT_EQ(toLong(c.text), c.expected);
    }
    // A null pointer reads as 0 and is not dereferenced.
    EXPECT_EQ(toInt(static_cast<const char*>(nullptr)), 0);
    // The literal is split because "\034" would be read as one octal escape. The text holds five
    // characters, and reading stops at the null byte after 12.
    EXPECT_EQ(toInt(std::string("12\0"
                                "34",
                                5)),
              12);
}

TEST(Numbers, TryParseIntIsStrict) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // clang-format off
    const Case cases[] = {
        {"42",          true,  42},
        {"+7",          true,  7},
        {"-2147483648", true,  INT_MIN},
        {"2147483647",  true,  INT_MAX},
        {"2147483648",  false, 0},
        {" 42",         false, 0},
        {"42 ",         false, 0},
        {"",            false, 0},
        {"-",           false, 0},
        {"0x10",        false, 0},
        {"1 000",       false, 0},
        {"007",         true,  7},
        {"-0",          true,  0},
        {"+0",          true,  0},
        {"+",           false, 0},
        {"+-5",         false, 0},
        {"-+5",         false, 0},
        {"--5",         false, 0},
        {"-2147483649", false, 0},
        {"99999999999", false, 0},
        {"5-",          false, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A value that is not among the expected results, so that a failed parse that still writes
        // to its output is noticed.
        int value = -99;
        EXPECT_EQ(tryParseInt(c.text, value), c.ok);
        EXPECT_EQ(value, c.ok ? c.value : -99);
    }
}

// The strict rule is that of boost::lexical_cast<int> in the "C" locale.
TEST(Numbers, TryParseIntAgreesWithLexicalCast) {
    // A fixed seed gives the same texts on every run, so a mismatch can be repeated.
    std::mt19937 random(11);
    // The digits must stay at positions 2 to 11, because the loop below picks digits by index.
    const std::string alphabet = "+-0123456789 x.";
    // The first text holds a null byte after the 4, which must make it fail. The others sit at or
    // just past the int limits, or have many leading zeros.
    std::vector<std::string> texts = {std::string("4\0", 2), "2147483647",  "-2147483648",
                                      "2147483650",          "-2147483650", "00000000002147483647"};
    for (int i = 0; i < 20000; ++i) {
        // Lengths run from 0 to 12. The longest int text, "-2147483648", has 11 characters, so
        // both valid and overflowing numbers occur.
        std::string text(random() % 13, ' ');
        for (char& c : text) {
            // Mostly digits, so that many texts are numbers.
            c = random() % 2 ? alphabet[2 + random() % 10] : alphabet[random() % alphabet.size()];
        }
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        int expected = -99;
        bool ok = true;
        try {
            // When the cast throws, the assignment does not happen and expected stays -99, the
            // same start value that tryParseInt has to leave untouched.
            expected = boost::lexical_cast<int>(text);
        } catch (const boost::bad_lexical_cast&) {
            ok = false;
        }
        int value = -99;
        EXPECT_EQ(tryParseInt(text, value), ok);
        EXPECT_EQ(value, expected);
    }
}

TEST(Numbers, TruthTexts) {
    EXPECT_TRUE(toBool("TRUE"));
    // An integer text other than zero is true, and "true" matches in any case. Other words, such
    // as "yes", are false and not an error.
    EXPECT_TRUE(toBool("2"));
    EXPECT_FALSE(toBool("False"));
    EXPECT_FALSE(toBool("yes"));
    EXPECT_FALSE(toBool(" true"));
    EXPECT_TRUE(isBoolString("FALSE"));
    EXPECT_TRUE(isBoolString("-12"));
    EXPECT_FALSE(isBoolString("1.0"));
    EXPECT_FALSE(isInteger(""));
    // isInteger looks only at which characters occur, digits and '-', not at their order. "-"
    // passes here although tryParseInt rejects it, so a true result does not promise that the text
    // can be parsed.
    EXPECT_TRUE(isInteger("-"));
    EXPECT_TRUE(isInteger("1-2"));
    EXPECT_FALSE(isInteger("+1"));
    EXPECT_FALSE(isInteger(" 1"));
    EXPECT_TRUE(isNumber("1.5"));
    // isNumber adds the dot to the allowed characters and does not count how many there are.
    EXPECT_TRUE(isNumber("1.2.3"));
    EXPECT_FALSE(isNumber("1e5"));
    EXPECT_FALSE(isNumber(""));
}

TEST(Numbers, IntegerTexts) {
    EXPECT_EQ(intToString(-42), "-42");
    EXPECT_EQ(intToString(INT_MIN), "-2147483648");
    EXPECT_EQ(longToString(INT_MAX), "2147483647");
    EXPECT_EQ(uintToString(4294967295u), "4294967295");
    // Written as a subtraction because 9223372036854775808 does not fit in a long long, so the
    // lowest value has no literal of its own.
    EXPECT_EQ(int64ToString(-9223372036854775807LL - 1), "-9223372036854775808");
    EXPECT_EQ(uint64ToString(18446744073709551615ULL), "18446744073709551615");
    EXPECT_EQ(intToWString(-12345), L"-12345");
    EXPECT_EQ(boolToString(true), "true");
    EXPECT_EQ(boolToString(false), "false");
}

// The point is kept even with no decimals, so 12.7 becomes "13.". The sign also survives when the
// digits round to zero, as in "-0.00", and a carry can add a digit: 999.996 becomes "1000.00".
TEST(Numbers, DoubleToFixed) {
    struct Case {
        double x;
        int decimals;
        const char* expected;
    };
    // clang-format off
    const Case cases[] = {
        {0.05,     2, "0.05"},
        {123.456,  2, "123.46"},
        {0,        2, "0.00"},
        {-0.001,   2, "-0.00"},
        {12.7,     0, "13."},
        {0.125,    2, "0.13"},    // exact half rounds away from zero (printf would give 0.12)
        {-0.125,   2, "-0.13"},
        {2.5,      0, "3."},
        {0.15,     1, "0.1"},     // 0.15 is stored below the half
        {999.996,  2, "1000.00"},
        {0.000123, 5, "0.00012"},
        {1e20,     1, "100000000000000000000.0"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(doubleToFixed(c.x, c.decimals), c.expected);
    }
    // A negative count of decimals acts like 0: 1.5 rounds up to "2.".
    EXPECT_EQ(doubleToFixed(1.5, -3), "2.");
    EXPECT_EQ(doubleToFixed(std::numeric_limits<double>::infinity(), 2), "inf");
    EXPECT_EQ(doubleToFixed(std::numeric_limits<double>::quiet_NaN(), 2), "nan");
}

TEST(Numbers, DoubleToStringAndFormatFixed) {
    EXPECT_EQ(doubleToString(2.5), "2.5");
    EXPECT_EQ(doubleToString(3.0), "3");
    EXPECT_EQ(doubleToString(0.1), "0.1");
    EXPECT_EQ(doubleToString(-0.25), "-0.25");
    // Zeros at the end and a bare point are removed, so a value too small for the kept decimals
    // shrinks to "0". A negative one keeps its sign and gives "-0".
    EXPECT_EQ(doubleToString(0.00000000001), "0");
    EXPECT_EQ(doubleToString(-0.00000000001), "-0");
    EXPECT_EQ(doubleToString(100.0), "100");
    EXPECT_EQ(formatFixed(2.5), "2.500000");
    EXPECT_EQ(formatFixed(-0.125), "-0.125000");
}

// The sign does not count as a digit of a group: -1234 becomes "-1 234", and 100 and 999 get no
// space in front. INT_MIN is included because its positive counterpart does not fit in an int.
TEST(Numbers, GroupedTexts) {
    struct Case {
        int n;
        const char* expected;
    };
    const Case cases[] = {
        {1234567, "1 234 567"}, {-1234, "-1 234"}, {999, "999"}, {0, "0"},
        {1000, "1 000"},        {-1000, "-1 000"}, {100, "100"}, {INT_MIN, "-2 147 483 648"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(formatGrouped(c.n), c.expected);
    }
}

// Grouping has to follow rounding, since 999.999 rounds to 1000.00 and only then needs a space.
// For -0.25 the whole part is 0 and carries no sign, so the sign has to be handled apart from it.
TEST(Numbers, GroupedDecimalTexts) {
    struct Case {
        double x;
        int decimals;
        const char* expected;
    };
    const Case cases[] = {{1234.5, 2, "1 234.50"},
                          {1.999, 2, "2.00"},
                          {-0.25, 2, "-0.25"},
                          {-0.001, 2, "-0.00"},
                          {0.05, 3, "0.050"},
                          {999.999, 2, "1 000.00"},
                          {7, 1, "7.0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(formatGroupedDecimal(c.x, c.decimals), c.expected);
    }
}

// The unit is chosen from the exact count, before rounding. 1048575 is one byte short of a
// megabyte and stays in KB, where 1023.999 rounds to "1 024.00 KB". Negative counts stay in bytes.
TEST(Numbers, ByteSizeTexts) {
    struct Case {
        int n;
        const char* expected;
    };
    // clang-format off
    const Case cases[] = {
        {0,          "0 bytes"},
        {-5,         "-5 bytes"},
        {1023,       "1 023 bytes"},
        {1024,       "1.00 KB"},
        {1536,       "1.50 KB"},
        {2047,       "2.00 KB"},
        {1048575,    "1 024.00 KB"},
        {1048576,    "1.00 MB"},
        {INT_MAX,    "2 048.00 MB"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(formatByteSize(c.n), c.expected);
    }
}

TEST(Numbers, DoubleTexts) {
    // The exponent is read and the "x" after it ignored: 2.5e1 is 25.
    EXPECT_EQ(toDouble(" 2.5e1x"), 25.0);
    EXPECT_EQ(toDouble("abc"), 0.0);
    EXPECT_EQ(parseDouble("  -1.25 rest"), -1.25);
    EXPECT_EQ(longToDouble(-7), -7.0);
    EXPECT_EQ(intToDouble(INT_MIN), -2147483648.0);
}

// Qt's application object sets the user's locale; numbers must not follow it.
TEST(Numbers, IgnoreProcessLocale) {
    const ScopedUserLocale userLocale;
    if (!userLocale.active()) {
        GTEST_SKIP() << "no locale with a decimal comma installed";
    }
    // With a decimal comma in force, a parser that follows the locale would stop at the point and
    // return 2.
    EXPECT_EQ(toDouble("2.5"), 2.5);
    EXPECT_EQ(parseDouble("2.5"), 2.5);
    EXPECT_EQ(doubleToString(2.5), "2.5");
    EXPECT_EQ(formatFixed(2.5), "2.500000");
    EXPECT_EQ(formatGroupedDecimal(1234.5, 2), "1 234.50");
}

// A host may set a C++ global locale that groups digits; conversions keep the "C" forms.
TEST(Numbers, IgnoreGlobalCppLocale) {
    // Groups digits in threes with a point between them, which makes "1.000" a valid way to write
    // 1000 for code that uses the global locale.
    struct Grouping : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The locale takes ownership of the facet, so it is not deleted here. The previous locale is
    // kept because the setting covers the whole process.
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new Grouping));
    int value = 7;
    // Must fail and leave the 7 in place; reading the text as 1000 would mean that the grouping
    // got through.
    EXPECT_FALSE(tryParseInt("1.000", value));
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(tryParseInt("1000", value));
    EXPECT_EQ(value, 1000);
    EXPECT_EQ(parseDouble("2.5"), 2.5);
    EXPECT_EQ(formatFixed(2.5), "2.500000");
    EXPECT_EQ(uintToString(1234567u), "1234567");
    EXPECT_EQ(int64ToString(-1234567), "-1234567");
    // Put back for the tests that run after this one in the same process. The checks above are
    // EXPECT and not ASSERT, so a failed one does not return before this line.
    std::locale::global(previous);
}

TEST(Numbers, FixedAnswers) {
    EXPECT_FALSE(alwaysFalse());
    EXPECT_TRUE(alwaysTrue());
    // Starts as true so that the write through the reference can be seen; resetFlag both clears
    // the flag and returns false.
    bool flag = true;
    EXPECT_FALSE(resetFlag(flag));
    EXPECT_FALSE(flag);
}

}  // namespace
