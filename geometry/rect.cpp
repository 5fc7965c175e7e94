/*
 * Stores a rectangle as four edges and changes it in two ways. Replacing coordinates, by the
 * constructors that take them or by a set call, ends in normalize, which orders both axes. Moving
 * and growing write the edges directly and keep whatever order results, so after shrinking, check
 * isValid or call normalize before relying on contains or intersects.
 */
#include "geometry/rect.h"

#include <algorithm>

#include "geometry/int_math.h"

CRect::CRect(int left, int top, int right, int bottom) noexcept
    : left_(left), top_(top), right_(right), bottom_(bottom) {
    normalize();
}

CRect::CRect(const CPoint& topLeft, const CPoint& bottomRight) noexcept
    : CRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y) {}

CPoint CRect::center() const noexcept {
    return CPoint(halfSum(left_, right_), halfSum(top_, bottom_));
}

int CRect::width() const noexcept {
    return saturatedDifference(right_, left_);
}

int CRect::height() const noexcept {
    return saturatedDifference(bottom_, top_);
}

bool CRect::contains(const CPoint& point) const noexcept {
    return left_ <= point.x && point.x <= right_ && top_ <= point.y && point.y <= bottom_;
}

// Two ordered rectangles miss each other only if a gap separates them on some axis, so the four
// gap tests are negated.
bool CRect::intersects(const CRect& other) const noexcept {
    return !(left_ > other.right_ || right_ < other.left_ || top_ > other.bottom_ ||
             bottom_ < other.top_);
}

CRect& CRect::extend(const CPoint& point) noexcept {
    if (point.x < left_) {
        left_ = point.x;
    } else if (point.x > right_) {
        right_ = point.x;
    }
    if (point.y < top_) {
        top_ = point.y;
    } else if (point.y > bottom_) {
        bottom_ = point.y;
    }
    return *this;
}

// Two opposite corners are enough while other is in order, since they hold its extremes on both
// axes.
CRect& CRect::unite(const CRect& other) noexcept {
    return extend(other.topLeft()).extend(other.bottomRight());
}

// Each edge saturates separately, so a rectangle pushed against the int limit loses width or
// height.
CRect& CRect::translate(int deltaX, int deltaY) noexcept {
    left_ = saturatedSum(left_, deltaX);
    right_ = saturatedSum(right_, deltaX);
    top_ = saturatedSum(top_, deltaY);
    bottom_ = saturatedSum(bottom_, deltaY);
    return *this;
}

CRect& CRect::translate(const CPoint& delta) noexcept {
    return translate(delta.x, delta.y);
}

CRect& CRect::inflate(int deltaX, int deltaY) noexcept {
    return adjust(deltaX, deltaY, deltaX, deltaY);
}

// Positive deltas move an edge outward, negative ones inward. Shrinking 0..10 by 6 on both sides
// leaves left 6 and right 4, which isValid rejects.
CRect& CRect::adjust(int deltaLeft, int deltaTop, int deltaRight, int deltaBottom) noexcept {
    left_ = saturatedDifference(left_, deltaLeft);
    top_ = saturatedDifference(top_, deltaTop);
    right_ = saturatedSum(right_, deltaRight);
    bottom_ = saturatedSum(bottom_, deltaBottom);
    return *this;
}

CRect& CRect::normalize() noexcept {
    // All four results are taken before any edge is stored, because min and max both need the old
    // pair.
    const int left = std::min(left_, right_);
    const int right = std::max(left_, right_);
    const int top = std::min(top_, bottom_);
    const int bottom = std::max(top_, bottom_);
    left_ = left;
    right_ = right;
    top_ = top;
    bottom_ = bottom;
    return *this;
}

CRect& CRect::set(int left, int top, int right, int bottom) noexcept {
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
    return normalize();
}

CRect& CRect::set(const CPoint& topLeft, const CPoint& bottomRight) noexcept {
    return set(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

// Starting from 0..10 on both axes, (15, 5) gives x 10..15 and y 5..10: the new x ends up as the
// right edge.
CRect& CRect::setTopLeft(int x, int y) noexcept {
    return set(x, y, right_, bottom_);
}

CRect& CRect::setTopLeft(const CPoint& point) noexcept {
    return setTopLeft(point.x, point.y);
}

CRect& CRect::setBottomRight(int x, int y) noexcept {
    return set(left_, top_, x, y);
}

CRect& CRect::setBottomRight(const CPoint& point) noexcept {
    return setBottomRight(point.x, point.y);
}

bool CRect::operator==(const CRect& other) const noexcept {
    return left_ == other.left_ && top_ == other.top_ && right_ == other.right_ &&
           bottom_ == other.bottom_;
}

CPoint topRight(const CRect& rect) noexcept {
    return CPoint(rect.right(), rect.top());
}

CPoint bottomLeft(const CRect& rect) noexcept {
    return CPoint(rect.left(), rect.bottom());
}
