#include "util/numbers.h"

#include <gtest/gtest.h>

TEST(RoundToInt, HalvesRoundDown) {
    EXPECT_EQ(roundToInt(2.5), 2);
    EXPECT_EQ(roundToInt(-2.5), -3);
    EXPECT_EQ(roundToInt(0.50001), 1);
}
