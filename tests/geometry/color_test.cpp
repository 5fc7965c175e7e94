/*
 * Pins the arithmetic on colour values: their order, the component range, the grey test, the
 * conversion to hue, saturation and value, and a distance whose results match differences of hue
 * or of value. The unset colour (-1, -1, -1) goes through the same functions as an ordinary grey,
 * and the last test feeds components at the limits of int.
 */
#include "geometry/color.h"

#include <gtest/gtest.h>

#include <climits>

#include "print_helpers.h"

// The unset colour is a constant expression, so every copy of it is right from load time.
static_assert(defaultColor() == CColor(-1, -1, -1));
static_assert(CColor() == CColor(0, 0, 0));

TEST(Color, ValueOrderAndComponents) {
    // Red decides before green and green before blue, so larger later components do not matter
    // here.
    EXPECT_LT(CColor(0, 255, 255), CColor(1, 0, 0));
    EXPECT_LT(CColor(1, 2, 3), CColor(1, 3, 0));
    EXPECT_LT(CColor(1, 2, 3), CColor(1, 2, 4));
    EXPECT_FALSE(CColor(1, 2, 3) < CColor(1, 2, 3));
    EXPECT_LT(defaultColor(), CColor());
    EXPECT_NE(CColor(1, 2, 3), CColor(3, 2, 1));

    EXPECT_TRUE(isColorComponent(0));
    EXPECT_TRUE(isColorComponent(255));
    EXPECT_FALSE(isColorComponent(256));
    EXPECT_FALSE(isColorComponent(-1));
    EXPECT_FALSE(isColorComponent(INT_MIN));

    EXPECT_TRUE(isGrey(CColor(7, 7, 7)));
    EXPECT_TRUE(isGrey(defaultColor()));
    EXPECT_FALSE(isGrey(CColor(7, 7, 8)));
}

TEST(Color, HueSaturationValue) {
    struct Row {
        CColor color;
        // Hue is in degrees, with -1 for greys, and can reach 360: (255, 0, 1) lies at 359.76,
        // which rounds up.
        int hue, saturation, value;
    };
    // clang-format off
    const Row rows[] = {
        {{255, 0, 0},     0,   255, 255},
        {{255, 255, 0},   60,  255, 255},
        {{0, 255, 0},     120, 255, 255},
        {{0, 255, 255},   180, 255, 255},
        {{0, 0, 255},     240, 255, 255},
        {{255, 0, 255},   300, 255, 255},
        {{255, 0, 1},     360, 255, 255},   // a trace of blue
        {{0, 0, 0},       -1,  0,   0},
        {{128, 128, 128}, -1,  0,   128},
        {{255, 128, 0},   30,  255, 255},
        {{100, 50, 50},   0,   128, 100},   // saturation 127.5 rounds up
        {{50, 100, 75},   150, 128, 100},
        {{-1, -1, -1},    -1,  0,   -1},    // the unset colour
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row.color));
        // No row expects 99, so an output left unwritten shows up.
        int hue = 99;
        int saturation = 99;
        int value = 99;
        colorToHsv(&hue, &saturation, &value, row.color);
        EXPECT_EQ(hue, row.hue);
        EXPECT_EQ(saturation, row.saturation);
        EXPECT_EQ(value, row.value);
    }
}

TEST(Color, DistanceIsDecidedOnTheSecondColour) {
    const CColor red(255, 0, 0);
    const CColor blue(0, 0, 255);
    const CColor magenta(255, 0, 255);
    const CColor grey50(50, 50, 50);
    const CColor grey80(80, 80, 80);
    // The second colour has a hue, so hues are compared: |0 - 240|.
    EXPECT_EQ(colorDistance(red, blue), 240);
    EXPECT_EQ(colorDistance(blue, red), 240);
    EXPECT_EQ(colorDistance(red, magenta), 300);  // no wrap at 360
    EXPECT_EQ(colorDistance(grey50, red), 1);     // the grey counts with hue -1
    // With a grey second and a coloured first there is no common measure, so swapping the
    // arguments changes the result from 1 to INT_MAX.
    EXPECT_EQ(colorDistance(red, grey50), INT_MAX);
    // Two greys compare by value: |50 - 80|.
    EXPECT_EQ(colorDistance(grey50, grey80), 30);
    EXPECT_EQ(colorDistance(grey80, grey50), 30);
    EXPECT_EQ(colorDistance(red, red), 0);
    EXPECT_EQ(colorDistance(defaultColor(), grey50), 51);
}

TEST(Color, OutOfRangeComponentsDoNotOverflow) {
    int hue = 0;
    int saturation = 0;
    int value = 0;
    // The spread of the components is 2^32 - 1, too wide for int. Green minus blue is about minus
    // half of it, so the hue is -30, brought round to 330.
    colorToHsv(&hue, &saturation, &value, CColor(INT_MAX, INT_MIN, 0));
    EXPECT_EQ(hue, 330);
    EXPECT_EQ(value, INT_MAX);
    // Both are greys whose values differ by 2^32 - 1, and the result is capped at INT_MAX.
    EXPECT_EQ(colorDistance(CColor(INT_MIN, INT_MIN, INT_MIN), CColor(INT_MAX, INT_MAX, INT_MAX)),
              INT_MAX);
}
