/*
 * Works out where a text's box lies once it is sized, justified and turned. strokeTextWidth gives
 * the drawn width, turnedBox splits width and height into x and y parts, and strokeJustifyOffset
 * tells how far the anchor lies from the bottom-left corner. strokeTextCorners combines the three,
 * and strokeTextBounds reduces its corners to an upright rectangle. Offsets and corners are summed
 * in long long and clamped to int on the way out.
 */
#include "strokefont/stroke_text_box.h"

#include <algorithm>

#include "strokefont/stroke_math.h"
#include "util/saturating.h"

namespace {

int cellWidth(const StrokeFont* font) {
    // Bounds are inclusive, so x from 0 to 20 makes a cell 21 wide.
    return font->bbox.xmax - font->bbox.xmin + 1;
}
int cellHeight(const StrokeFont* font) {
    return font->bbox.ymax - font->bbox.ymin + 1;
}

// A text box's width and height turned by an angle, as x and y parts made integers by toInt.
struct TurnedBox {
    // Callers unpack the members by position, so their order matters.
    long long Ws;
    long long Wc;
    long long Hs;
    long long Hc;
};

TurnedBox turnedBox(int angle, double W, int H, int (*toInt)(double) noexcept) {
    const double S = sinDeg(angle);
    const double C = cosDeg(angle);
    return {toInt(W * S), toInt(W * C), toInt(H * S), toInt(H * C)};
}

}  // namespace

void strokeJustifyOffset(int code, int angle, double W, int H, int* deltaX, int* deltaY) noexcept {
    // Wide enough that the sums below cannot overflow; halving truncates toward zero.
    const auto [Ws, Wc, Hs, Hc] = turnedBox(angle, W, H, floorToInt);
    // The turned width vector is (Wc, Ws) and the height vector (-Hs, Hc); each code adds none,
    // half or all of each. With W 100 and H 20, code 5 gives (50, 10) at angle 0 and (-10, 50) at
    // 90.
    long long dx = 0;
    long long dy = 0;
    switch (code) {
        case 0:
        case kStrokeBaselineLeft:
            break;
        case 1:
            dx = -Hs;
            dy = Hc;
            break;
        case 2:
            dx = -(Hs / 2);
            dy = Hc / 2;
            break;
        case 4:
            dx = Wc / 2 - Hs;
            dy = Hc + Ws / 2;
            break;
        case 5:
            dx = Wc / 2 - Hs / 2;
            dy = Hc / 2 + Ws / 2;
            break;
        case 6:
            dx = Wc / 2;
            dy = Ws / 2;
            break;
        case 7:
            dx = Wc - Hs;
            dy = Hc + Ws;
            break;
        case 8:
            dx = Wc - Hs / 2;
            dy = Hc / 2 + Ws;
            break;
        case 9:
            dx = Wc;
            dy = Ws;
            break;
        default:
            // From strokeTextCorners, codes 10 to 15 end here and its zero offset stays, which
            // places them like baseline-left.
            return;
    }
    *deltaX = clampToInt(dx);
    *deltaY = clampToInt(dy);
}

void strokeTextExtent(const StrokeFont* font, const char* text, int* w, int* h) noexcept {
    long long width = 0;
    // Unsigned, so bytes from 128 up do not become negative indices.
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    if (font->proportional) {
        for (; *bytes; ++bytes) {
            if (*bytes < font->glyphCount) {
                width += font->glyphs[*bytes].advance;
            }
        }
    } else {
        long long count = 0;
        for (; *bytes; ++bytes) {
            ++count;
        }
        width = count * cellWidth(font);
    }
    *w = clampToInt(width);
    *h = cellHeight(font);
}

double strokeTextWidth(const StrokeFont* font, const char* text, int spacing, int height) noexcept {
    if (!font->proportional) {
        long long count = 0;
        for (const char* c = text; *c; ++c) {
            ++count;
        }
        return static_cast<double>(spacing) * static_cast<double>(count);
    }
    int w = 0;
    int h = 0;
    strokeTextExtent(font, text, &w, &h);
    // Scales font units to the drawn height: 60 wide and 30 high at height 10 gives 20.
    return static_cast<double>(static_cast<long long>(w) * height) / h;
}

void strokeTextCorners(const StrokeFont* font, int angle, int code, int spacing, int height,
                       const char* text, int x, int y, int corners[8]) noexcept {
    const double W = strokeTextWidth(font, text, spacing, height);
    const auto [WS, WC, HS, HC] = turnedBox(angle, W, height, truncateToInt);
    int deltaX = 0;
    int deltaY = 0;
    if ((code & kStrokeJustificationMask) != kStrokeBaselineLeft) {
        strokeJustifyOffset(code & kStrokeJustificationMask, angle, W, height, &deltaX, &deltaY);
    }
    // The offset runs from corner to anchor, so it is subtracted.
    const long long x0 = static_cast<long long>(x) - deltaX;
    const long long y0 = static_cast<long long>(y) - deltaY;
    const long long box[8] = {x0,           y0,           x0 - HS, y0 + HC,
                              x0 - HS + WC, y0 + HC + WS, x0 + WC, y0 + WS};
    for (int i = 0; i < 8; ++i) {
        corners[i] = clampToInt(box[i]);
    }
}

void strokeTextBounds(const StrokeFont* font, int angle, int code, int spacing, int height,
                      const char* text, int x, int y, StrokeRect* out) noexcept {
    int c[8];
    strokeTextCorners(font, angle, code, spacing, height, text, x, y, c);
    // Even entries are x, odd ones y; turning can make any corner the extreme one.
    setStrokeRect(out, std::min({c[0], c[2], c[4], c[6]}), std::min({c[1], c[3], c[5], c[7]}),
                  std::max({c[0], c[2], c[4], c[6]}), std::max({c[1], c[3], c[5], c[7]}));
}
