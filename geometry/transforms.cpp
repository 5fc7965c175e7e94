/*
 * Reflects and rotates points about a centre, saturating results at the int range. Rectangles are
 * handled through their edges or corners and rebuilt by a CRect constructor, which restores the
 * edge order.
 */
#include "geometry/transforms.h"

#include <cmath>

#include "geometry/int_math.h"
#include "util/numbers.h"
#include "util/saturating.h"

namespace {

constexpr double kPi = 3.141592653589793;

}  // namespace

CPoint reflectPoint(const CPoint& centre, const CPoint& point) noexcept {
    return CPoint(reflected(centre.x, point.x), reflected(centre.y, point.y));
}

CPoint mirrorY(const CPoint& centre, const CPoint& point) noexcept {
    return CPoint(point.x, reflected(centre.y, point.y));
}

CPoint mirrorX(const CPoint& centre, const CPoint& point) noexcept {
    return CPoint(reflected(centre.x, point.x), point.y);
}

CRect mirrorRectX(const CPoint& centre, const CRect& rect) noexcept {
    // Mirroring swaps the sides: about x = 10, edges 2..5 become 15..18, the old right edge giving
    // the new left.
    return CRect(reflected(centre.x, rect.right()), rect.top(), reflected(centre.x, rect.left()),
                 rect.bottom());
}

CPoint rotatePoint(const CPoint& centre, const CPoint& point, int degrees) noexcept {
    // In doubles: the deltas and the turned point need not fit an int; whole numbers of this
    // size add exactly.
    const double deltaX = intToDouble(point.x) - intToDouble(centre.x);
    const double deltaY = intToDouble(point.y) - intToDouble(centre.y);
    const double angle = intToDouble(degrees) * kPi / 180.0;
    const double s = std::sin(angle);
    const double c = std::cos(angle);
    // Only the offset is rounded, which also absorbs the tiny nonzero cosine at 90 degrees; the
    // centre is already whole.
    return CPoint(saturatedInt(intToDouble(centre.x) + roundToWhole(deltaX * c - deltaY * s)),
                  saturatedInt(intToDouble(centre.y) + roundToWhole(deltaX * s + deltaY * c)));
}

// Turning corners (0, 0) and (4, 2) by 90 degrees about the origin gives (0, 0) and (-2, 4),
// reordered to x -2..0, y 0..4.
CRect rotateRect(const CPoint& centre, const CRect& rect, int degrees) noexcept {
    return CRect(rotatePoint(centre, rect.topLeft(), degrees),
                 rotatePoint(centre, rect.bottomRight(), degrees));
}
