/*
 * Thins a point list in one greedy pass, measuring each inner point from the last point kept.
 */
#include "geometry/polyline.h"

#include <cstddef>

#include "geometry/distances.h"

void simplifyPolyline(std::vector<CPoint>& points) {
    if (points.empty()) {
        return;
    }
    std::vector<CPoint> kept;
    // The extra slot serves a single point, pushed both as front and as back.
    kept.reserve(points.size() + 1);
    kept.push_back(points.front());
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const CPoint& last = kept.back();
        const CPoint& current = points[i];
        if (current != last && distanceToSegment(last, points[i + 1], current) != 0) {
            kept.push_back(current);
        }
    }
    kept.push_back(points.back());
    points.swap(kept);
}
