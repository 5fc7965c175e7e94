/*
 * Checks the whole-degree cosine and sine against their table, and the conversions from double to
 * int at their limits. Results are compared for exact equality, so the table must hold exact
 * values at the quarter turns, and symmetric angles must lead to the same entry.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "strokefont/stroke_math.h"

namespace {

TEST(StrokeMath, CosAndSinOfWholeDegrees) {
    EXPECT_EQ(cosDegTable[0], 1.0);
    EXPECT_EQ(cosDegTable[90], 0.0);
    // -450 is one full turn and -90, so it meets the same exact zero as 90.
    EXPECT_EQ(cosDeg(-450), 0.0);
    EXPECT_EQ(cosDeg(90), 0.0);
    EXPECT_EQ(sinDeg(270), -1.0);
    EXPECT_EQ(sinDeg(90), 1.0);
    EXPECT_EQ(cosDeg(180), -1.0);
    EXPECT_EQ(cosDeg(135), -cosDegTable[45]);
    EXPECT_EQ(cosDeg(-30), cosDegTable[30]);
    EXPECT_EQ(cosDeg(330), cosDegTable[30]);
    EXPECT_EQ(sinDeg(30), cosDegTable[60]);
    EXPECT_EQ(sinDeg(-90), -1.0);
    // INT_MIN has no positive counterpart in an int, so the angle has to be reduced before its
    // sign is changed; the remainder here is -128.
    EXPECT_EQ(sinDeg(INT_MIN), sinDeg(INT_MIN % 360));
    EXPECT_EQ(cosDeg(INT_MIN), cosDeg(INT_MIN % 360));
}

TEST(StrokeMath, ConversionsRoundAndSaturate) {
    // Halves go towards plus infinity, not away from zero: 2.5 gives 3 but -2.5 gives -2.
    EXPECT_EQ(roundUpToInt(2.5), 3);
    EXPECT_EQ(roundUpToInt(-2.5), -2);
    EXPECT_EQ(floorToInt(-2.5), -3);
    EXPECT_EQ(truncateToInt(-2.5), -2);
    EXPECT_EQ(floorToInt(1e300), INT_MAX);
    EXPECT_EQ(truncateToInt(-1e300), INT_MIN);
}

TEST(StrokeMath, NonFiniteValuesConvertToZeroOrSaturate) {
    // Converting NaN or an out-of-range double to int is undefined in C++, so these values need a
    // defined result. Infinity times the exact zero of cosDeg(90) is NaN.
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    struct Row {
        const char* name;
        double value;
        int expected;
    };
    // clang-format off
    const Row rows[] = {
        {"NaN",               std::numeric_limits<double>::quiet_NaN(), 0},
        {"infinity times 0",  kInfinity * cosDeg(90),                   0},
        {"infinity",          kInfinity,                                INT_MAX},
        {"minus infinity",    -kInfinity,                               INT_MIN},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(floorToInt(row.value), row.expected);
        EXPECT_EQ(roundUpToInt(row.value), row.expected);
        EXPECT_EQ(truncateToInt(row.value), row.expected);
    }
}

}  // namespace
