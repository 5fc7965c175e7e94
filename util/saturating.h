#pragma once

#include <cstdint>
#include <limits>

// Conversions to int for computed values, saturating at the int range where a plain conversion
// would be undefined. Every subsystem that narrows computed coordinates goes through these.

// A 64-bit value as an int: values beyond the int range become INT_MIN or INT_MAX.
constexpr int clampToInt(std::int64_t value) noexcept {
    return value < std::numeric_limits<int>::min()   ? std::numeric_limits<int>::min()
           : value > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                     : static_cast<int>(value);
}

// A double that is already a whole number as an int: NaN gives 0, the infinities and values
// beyond the int range saturate.
int saturatedInt(double whole) noexcept;
