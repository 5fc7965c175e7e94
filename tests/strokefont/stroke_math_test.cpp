#include <gtest/gtest.h>

#include <climits>

#include "strokefont/stroke_math.h"

namespace {

TEST(StrokeMath, CosAndSinOfWholeDegrees) {
    EXPECT_EQ(cosDegTable[0], 1.0);
    EXPECT_EQ(cosDegTable[90], 0.0);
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
    EXPECT_EQ(sinDeg(INT_MIN), sinDeg(INT_MIN % 360));
    EXPECT_EQ(cosDeg(INT_MIN), cosDeg(INT_MIN % 360));
}

TEST(StrokeMath, ConversionsRoundAndSaturate) {
    EXPECT_EQ(roundUpToInt(2.5), 3);
    EXPECT_EQ(roundUpToInt(-2.5), -2);
    EXPECT_EQ(floorToInt(-2.5), -3);
    EXPECT_EQ(truncateToInt(-2.5), -2);
    EXPECT_EQ(floorToInt(1e300), INT_MAX);
    EXPECT_EQ(truncateToInt(-1e300), INT_MIN);
    EXPECT_EQ(saturateToInt(1LL << 40), INT_MAX);
}

}  // namespace
