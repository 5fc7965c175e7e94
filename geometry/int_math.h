#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <climits>
#include <cstdint>

#include "geometry/point.h"
#include "util/saturating.h"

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

// (high - low) / 2 truncated toward zero: half a rectangle's width or height, exact even where
// the whole extent does not fit an int.
inline int halfExtent(int low, int high) noexcept {
    return static_cast<int>((int64_t{high} - low) / 2);
}

// a + b and a - b, saturating at the int range.
inline int saturatedSum(int a, int b) noexcept {
    return clampToInt(int64_t{a} + b);
}
inline int saturatedDifference(int a, int b) noexcept {
    return clampToInt(int64_t{a} - b);
}

// 2 * centre - value (a reflection through centre), saturating at the int range.
inline int reflected(int centre, int value) noexcept {
    return clampToInt(2 * int64_t{centre} - value);
}

// The sign (-1, 0 or 1) of cross(v - u, x - u): on which side of the directed line from u to v
// the point x lies. Exact for every int coordinate: the products need more than 64 bits.
inline int sideOfLine(const CPoint& u, const CPoint& v, const CPoint& x) noexcept {
    using Wide = boost::multiprecision::int128_t;
    Wide left;
    Wide right;
    boost::multiprecision::multiply(left, int64_t{v.x} - u.x, int64_t{x.y} - u.y);
    boost::multiprecision::multiply(right, int64_t{v.y} - u.y, int64_t{x.x} - u.x);
    const int order = left.compare(right);
    return (order > 0) - (order < 0);
}
