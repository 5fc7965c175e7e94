#pragma once

#include <climits>
#include <cstdint>

// Integer helpers shared by the geometry sources (not part of the public headers).

// Whether a double converts to an int without leaving the int range; false for NaN and the
// infinities.
inline bool fitsInt(double value) noexcept {
    return value >= static_cast<double>(INT_MIN) && value <= static_cast<double>(INT_MAX);
}

// (a + b) / 2 truncated toward zero, summed in 64 bits so that it cannot overflow.
inline int halfSum(int a, int b) noexcept {
    return static_cast<int>((int64_t{a} + b) / 2);
}
