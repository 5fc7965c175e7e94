#pragma once

#include "geometry/point.h"

// Directed segment from p1 to p2; never reordered. The curve functions also use it as an anchor
// (p1) with the control point that belongs to it (p2).
struct CSegment {
    CPoint p1;
    CPoint p2;

    constexpr CSegment() noexcept = default;
    constexpr CSegment(int x1, int y1, int x2, int y2) noexcept : p1(x1, y1), p2(x2, y2) {}
    constexpr CSegment(const CPoint& start, const CPoint& end) noexcept : p1(start), p2(end) {}
};

constexpr CSegment makeSegment(int x1, int y1, int x2, int y2) noexcept {
    return CSegment(x1, y1, x2, y2);
}
