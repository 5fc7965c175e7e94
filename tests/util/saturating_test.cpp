/*
 * Checks that conversions to int stop at the ends of its range instead of wrapping, for wide
 * integers and for doubles.
 */
#include "util/saturating.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>

namespace {

TEST(Saturating, WideIntsClampToTheIntRange) {
    // Evaluated at compile time, so clampToInt must stay constexpr. INT_MAX is widened before the
    // addition, which would overflow in int.
    static_assert(clampToInt(std::int64_t{INT_MAX} + 1) == INT_MAX);
    EXPECT_EQ(clampToInt(std::int64_t{INT_MIN} - 1), INT_MIN);
    EXPECT_EQ(clampToInt(INT64_MAX), INT_MAX);
    EXPECT_EQ(clampToInt(-5), -5);
}

// Casting a double outside the int range is undefined in C++, so the limits must be tested before
// the cast. 2147483648.0 is one above INT_MAX and exact as a double. NaN has no nearest end and
// gives 0.
TEST(Saturating, WholeDoublesConvertWithoutUndefinedResults) {
    struct Row {
        const char* name;
        double whole;
        int expected;
    };
    // clang-format off
    const Row rows[] = {
        {"in range",       -7.0,                                      -7},
        {"INT_MAX",        2147483647.0,                              INT_MAX},
        {"above",          2147483648.0,                              INT_MAX},
        {"below",          -2147483649.0,                             INT_MIN},
        {"infinity",       std::numeric_limits<double>::infinity(),   INT_MAX},
        {"minus infinity", -std::numeric_limits<double>::infinity(),  INT_MIN},
        {"NaN",            std::numeric_limits<double>::quiet_NaN(),  0},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(saturatedInt(row.whole), row.expected);
    }
}

}  // namespace
