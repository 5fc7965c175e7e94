#pragma once

#include <cstdint>

#include "util/saturating.h"

// Integer point in the caller's units. A plain struct: its layout (x, then y) is shared with code
// that stores points directly.
struct CPoint {
    int x = 0;
    int y = 0;

    constexpr CPoint() noexcept = default;
    constexpr CPoint(int px, int py) noexcept : x(px), y(py) {}

    constexpr void setX(int px) noexcept { x = px; }
    constexpr void setY(int py) noexcept { y = py; }

    constexpr bool operator==(const CPoint& other) const noexcept {
        return x == other.x && y == other.y;
    }
    constexpr bool operator!=(const CPoint& other) const noexcept { return !(*this == other); }
    // Sums and differences beyond the int range saturate.
    constexpr CPoint operator+(const CPoint& other) const noexcept {
        return CPoint(clampToInt(std::int64_t{x} + other.x), clampToInt(std::int64_t{y} + other.y));
    }
    // This point minus the argument.
    constexpr CPoint operator-(const CPoint& other) const noexcept {
        return CPoint(clampToInt(std::int64_t{x} - other.x), clampToInt(std::int64_t{y} - other.y));
    }
};
