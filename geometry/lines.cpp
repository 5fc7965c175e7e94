#include "geometry/lines.h"

#include <optional>

#include "geometry/int_math.h"
#include "util/numbers.h"

namespace {

// A crossing coordinate as an int, or nothing when no int holds it (not finite, or far beyond
// the int range); such a candidate cannot lie in any rectangle.
std::optional<int> roundedCoordinate(double value) noexcept {
    if (!fitsInt(value)) {
        return std::nullopt;
    }
    return roundToInt(value);
}

std::optional<int> truncatedCoordinate(double value) noexcept {
    if (!fitsInt(value)) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

// Whether any candidate crossing lies in the rectangle. The candidates are the crossings with
// the vertical edge lines at left and right, then with the horizontal ones at top and bottom,
// each made an int by toInt.
template <typename ToInt>
bool anyEdgeCrossingInside(const CRect& rect, const LineEquation& line, ToInt toInt) noexcept {
    const auto insideAtX = [&](int x) {
        const std::optional<int> y = toInt(line.slope * intToDouble(x) + line.intercept);
        return y && rect.contains(CPoint(x, *y));
    };
    const auto insideAtY = [&](int y) {
        if (line.slope == 0.0) {
            return false;  // parallel to the horizontal edges
        }
        const std::optional<int> x = toInt((intToDouble(y) - line.intercept) / line.slope);
        return x && rect.contains(CPoint(*x, y));
    };
    return insideAtX(rect.left()) || insideAtY(rect.top()) || insideAtX(rect.right()) ||
           insideAtY(rect.bottom());
}

bool strictlyInside(const CRect& rect, const CPoint& point) noexcept {
    return rect.left() < point.x && point.x < rect.right() && rect.top() < point.y &&
           point.y < rect.bottom();
}

}  // namespace

bool lineThrough(LineEquation& line, const CPoint& a, const CPoint& b) noexcept {
    if (a.x == b.x) {
        return true;
    }
    const double slope =
        (intToDouble(b.y) - intToDouble(a.y)) / (intToDouble(b.x) - intToDouble(a.x));
    line.slope = slope;
    line.intercept = intToDouble(a.y) - intToDouble(a.x) * slope;
    return false;
}

bool perpendicularLine(LineEquation& perpendicular, const LineEquation& line,
                       const CPoint& point) noexcept {
    if (line.slope == 0.0) {
        return true;
    }
    const double slope = -1.0 / line.slope;
    perpendicular.slope = slope;
    perpendicular.intercept = intToDouble(point.y) - intToDouble(point.x) * slope;
    return false;
}

bool intersectLines(const LineEquation& line1, const LineEquation& line2,
                    CPoint& crossing) noexcept {
    double x = 0.0;
    double y = 0.0;
    if (!intersectLines(line1, line2, x, y)) {
        return false;
    }
    crossing = CPoint(roundToInt(x), roundToInt(y));
    return true;
}

bool intersectLines(const LineEquation& line1, const LineEquation& line2, double& x,
                    double& y) noexcept {
    if (line1.slope == line2.slope) {
        return false;
    }
    x = (line2.intercept - line1.intercept) / (line1.slope - line2.slope);
    y = line1.slope * x + line1.intercept;
    return true;
}

bool lineCrossesRect(const CRect& rect, const CPoint& a, const CPoint& b) noexcept {
    LineEquation line;
    if (lineThrough(line, a, b)) {
        return rect.left() <= a.x && a.x <= rect.right();
    }
    return anyEdgeCrossingInside(rect, line, roundedCoordinate);
}

bool segmentIntersectsRect(const CRect& rect, const CPoint& a, const CPoint& b) noexcept {
    if ((a.x < rect.left() && b.x < rect.left()) || (a.x > rect.right() && b.x > rect.right()) ||
        (a.y < rect.top() && b.y < rect.top()) || (a.y > rect.bottom() && b.y > rect.bottom())) {
        return false;
    }
    if (strictlyInside(rect, a) && strictlyInside(rect, b)) {
        return true;
    }
    LineEquation line;
    if (lineThrough(line, a, b)) {
        return rect.contains(CPoint(a.x, rect.top())) || rect.contains(CPoint(a.x, rect.bottom()));
    }
    return anyEdgeCrossingInside(rect, line, truncatedCoordinate);
}
