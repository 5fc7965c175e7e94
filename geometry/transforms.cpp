#include "geometry/transforms.h"

#include <cmath>

#include "util/numbers.h"

namespace {

constexpr double kPi = 3.141592653589793;

}  // namespace

CPoint reflectPoint(const CPoint& centre, const CPoint& point) noexcept {
    return CPoint(2 * centre.x - point.x, 2 * centre.y - point.y);
}

CPoint mirrorY(const CPoint& centre, const CPoint& point) noexcept {
    return CPoint(point.x, 2 * centre.y - point.y);
}

CPoint mirrorX(const CPoint& centre, const CPoint& point) noexcept {
    return CPoint(2 * centre.x - point.x, point.y);
}

CRect mirrorRectX(const CPoint& centre, const CRect& rect) noexcept {
    return CRect(2 * centre.x - rect.right(), rect.top(), 2 * centre.x - rect.left(),
                 rect.bottom());
}

CPoint rotatePoint(const CPoint& centre, const CPoint& point, int degrees) noexcept {
    const int deltaX = point.x - centre.x;
    const int deltaY = point.y - centre.y;
    const double angle = intToDouble(degrees) * kPi / 180.0;
    const double s = std::sin(angle);
    const double c = std::cos(angle);
    return CPoint(centre.x + roundToInt(intToDouble(deltaX) * c - intToDouble(deltaY) * s),
                  centre.y + roundToInt(intToDouble(deltaX) * s + intToDouble(deltaY) * c));
}

CRect rotateRect(const CPoint& centre, const CRect& rect, int degrees) noexcept {
    return CRect(rotatePoint(centre, rect.topLeft(), degrees),
                 rotatePoint(centre, rect.bottomRight(), degrees));
}
