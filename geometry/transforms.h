#pragma once

#include "geometry/point.h"
#include "geometry/rect.h"

// Point reflection of point through centre.
CPoint reflectPoint(const CPoint& centre, const CPoint& point) noexcept;

// Mirrors point about the horizontal line through centre (y changes).
CPoint mirrorY(const CPoint& centre, const CPoint& point) noexcept;

// Mirrors point about the vertical line through centre (x changes).
CPoint mirrorX(const CPoint& centre, const CPoint& point) noexcept;

// Mirrors rect about the vertical line through centre; the result is normalised.
CRect mirrorRectX(const CPoint& centre, const CRect& rect) noexcept;

// Rotates point about centre by whole degrees, counter-clockwise when y grows upward.
CPoint rotatePoint(const CPoint& centre, const CPoint& point, int degrees) noexcept;

// Rotates only rect's top-left and bottom-right corners and normalises the result: the rotated
// rectangle for multiples of 90 degrees, not a bounding box for other angles.
CRect rotateRect(const CPoint& centre, const CRect& rect, int degrees) noexcept;
