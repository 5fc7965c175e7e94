#pragma once

#include "geometry/point.h"

// Integer rectangle with left <= right and top <= bottom (top holds the smaller y). The
// constructors that take coordinates and every setter restore that order; moving and growing
// (translate, inflate, adjust, extend, unite) do not, so isValid tells whether it still holds.
// All edges belong to the rectangle. Moving and growing saturate at the int range.
class CRect {
public:
    CRect() noexcept = default;
    CRect(int left, int top, int right, int bottom) noexcept;
    CRect(const CPoint& topLeft, const CPoint& bottomRight) noexcept;

    int left() const noexcept { return left_; }
    int top() const noexcept { return top_; }
    int right() const noexcept { return right_; }
    int bottom() const noexcept { return bottom_; }

    // Midpoint with the halves truncated toward zero.
    CPoint center() const noexcept;
    CPoint topLeft() const noexcept { return CPoint(left_, top_); }
    CPoint bottomRight() const noexcept { return CPoint(right_, bottom_); }
    // right - left and bottom - top; saturate beyond the int range.
    int width() const noexcept;
    int height() const noexcept;

    bool contains(const CPoint& point) const noexcept;
    // A shared edge or corner counts as an intersection.
    bool intersects(const CRect& other) const noexcept;
    bool isNull() const noexcept { return left_ == right_ && top_ == bottom_; }
    bool isValid() const noexcept { return right_ >= left_ && bottom_ >= top_; }

    // Moves at most one side per axis so that the point is taken in.
    CRect& extend(const CPoint& point) noexcept;
    CRect& unite(const CRect& other) noexcept;
    CRect& translate(int deltaX, int deltaY) noexcept;
    CRect& translate(const CPoint& delta) noexcept;
    CRect& inflate(int deltaX, int deltaY) noexcept;
    CRect& adjust(int deltaLeft, int deltaTop, int deltaRight, int deltaBottom) noexcept;

    // Sorts each axis so that left <= right and top <= bottom.
    CRect& normalize() noexcept;
    CRect& set(int left, int top, int right, int bottom) noexcept;
    CRect& set(const CPoint& topLeft, const CPoint& bottomRight) noexcept;
    // Replacing one corner may swap it with the other one.
    CRect& setTopLeft(int x, int y) noexcept;
    CRect& setTopLeft(const CPoint& point) noexcept;
    CRect& setBottomRight(int x, int y) noexcept;
    CRect& setBottomRight(const CPoint& point) noexcept;

    bool operator==(const CRect& other) const noexcept;
    bool operator!=(const CRect& other) const noexcept { return !(*this == other); }

private:
    int left_ = 0;
    int top_ = 0;
    int right_ = 0;
    int bottom_ = 0;
};

CPoint topRight(const CRect& rect) noexcept;
CPoint bottomLeft(const CRect& rect) noexcept;
