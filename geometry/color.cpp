/*
 * Converts colours to hue, saturation and value in integers and derives a colour difference from
 * them. Both public functions go through the same conversion in 64 bits and clamp to int only at
 * the end.
 */
#include "geometry/color.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "util/saturating.h"

namespace {

struct Hsv {
    int64_t hue = -1;
    int64_t saturation = 0;
    int64_t value = 0;
};

// 64-bit arithmetic, so that components outside 0..255 cannot overflow.
Hsv hsvOf(const CColor& color) noexcept {
    const int64_t r = color.r;
    const int64_t g = color.g;
    const int64_t b = color.b;
    enum class Greatest { kRed, kGreen, kBlue };
    const Greatest greatest = r >= g && r >= b ? Greatest::kRed
                              : g >= b         ? Greatest::kGreen
                                               : Greatest::kBlue;
    const int64_t max = std::max({r, g, b});
    const int64_t diff = max - std::min({r, g, b});

    Hsv hsv;
    hsv.value = max;
    // This is 255 * diff / max rounded half up: (200, 100, 50) has max 200 and diff 150, so 76700
    // / 400 gives 191. A non-zero result implies a non-zero diff, which keeps the hue division
    // below valid.
    hsv.saturation = max == 0 ? 0 : (diff * 510 + max) / (2 * max);
    if (hsv.saturation == 0) {
        return hsv;
    }
    // 60 * x / diff, rounded half up.
    const auto sixths = [diff](int64_t x) { return (120 * x + diff) / (2 * diff); };
    switch (greatest) {
        case Greatest::kRed:
            // Adding diff keeps the argument from going negative, so the truncating division still
            // rounds half up: (200, 50, 100) gives 40 + 300 = 340.
            hsv.hue = g >= b ? sixths(g - b) : sixths(diff + g - b) + 300;
            break;
        case Greatest::kGreen:
            hsv.hue = b > r ? sixths(b - r) + 120 : sixths(diff + b - r) + 60;
            break;
        case Greatest::kBlue:
            hsv.hue = r > g ? sixths(r - g) + 240 : sixths(diff + r - g) + 180;
            break;
    }
    return hsv;
}

}  // namespace

void colorToHsv(int* hue, int* saturation, int* value, const CColor& color) noexcept {
    const Hsv hsv = hsvOf(color);
    *hue = clampToInt(hsv.hue);
    *saturation = clampToInt(hsv.saturation);
    *value = clampToInt(hsv.value);
}

int colorDistance(const CColor& first, const CColor& second) noexcept {
    const Hsv from = hsvOf(first);
    const Hsv to = hsvOf(second);
    // The order of the arguments matters: white then red gives |0 - (-1)| = 1, red then white
    // gives INT_MAX.
    if (!isGrey(second)) {
        return clampToInt(std::abs(to.hue - from.hue));
    }
    if (isGrey(first)) {
        return clampToInt(std::abs(to.value - from.value));
    }
    return INT_MAX;
}
