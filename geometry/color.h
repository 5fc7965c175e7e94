#pragma once

// RGB colour of three ints. (-1, -1, -1) is the colour that is not set ("default" in texts);
// components of real colours lie in 0..255.
struct CColor {
    int r = 0;
    int g = 0;
    int b = 0;

    constexpr CColor() noexcept = default;
    constexpr CColor(int red, int green, int blue) noexcept : r(red), g(green), b(blue) {}

    constexpr bool operator==(const CColor& other) const noexcept {
        return r == other.r && g == other.g && b == other.b;
    }
    constexpr bool operator!=(const CColor& other) const noexcept { return !(*this == other); }
    // Lexicographic: r, then g, then b.
    constexpr bool operator<(const CColor& other) const noexcept {
        if (r != other.r) {
            return r < other.r;
        }
        if (g != other.g) {
            return g < other.g;
        }
        return b < other.b;
    }
};

// The colour that is not set.
constexpr CColor defaultColor() noexcept {
    return CColor(-1, -1, -1);
}

// 0..255; negative values fail.
constexpr bool isColorComponent(int value) noexcept {
    return static_cast<unsigned>(value) < 256u;
}

constexpr bool isGrey(const CColor& color) noexcept {
    return color.r == color.g && color.r == color.b;
}

// Hue 0..360 (-1 for greys), saturation 0..255 and value 0..255 in integer arithmetic, for
// components in 0..255. Other components go through the same formulas without overflow; the
// unset colour is a grey of value -1.
void colorToHsv(int* hue, int* saturation, int* value, const CColor& color) noexcept;

// Decided on the second colour: when it is not grey, the difference of the hues (no wrap at
// 360, a grey first colour counting with hue -1); when both are grey, the difference of the
// values; INT_MAX for a grey second colour and a first one that is not.
int colorDistance(const CColor& first, const CColor& second) noexcept;
