#pragma once

#include <vector>

#include "geometry/point.h"
#include "geometry/rect.h"

// Smallest rectangle holding all points; there must be at least one.
inline CRect boundsOf(const std::vector<CPoint>& points) {
    CRect bounds(points.front(), points.front());
    for (const CPoint& point : points) {
        bounds.extend(point);
    }
    return bounds;
}
