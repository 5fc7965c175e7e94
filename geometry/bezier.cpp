/*
 * Evaluates cubic Bezier pieces at fixed parameters and hands the rounded points to the distance,
 * bounds and flattening code. These share one sampling walk that leaves out both anchors, so each
 * caller puts the start anchor before it and the end anchor after it. No state is kept between
 * calls.
 */
#include "geometry/bezier.h"

#include <algorithm>
#include <climits>
#include <cstddef>

#include "geometry/distances.h"
#include "util/numbers.h"

namespace {

constexpr double kStep = 0.03;

double cubic(double t, int p0, int p1, int p2, int p3) noexcept {
    const double u = 1.0 - t;
    return u * u * u * intToDouble(p0) + 3.0 * u * u * t * intToDouble(p1) +
           3.0 * u * t * t * intToDouble(p2) + t * t * t * intToDouble(p3);
}

// Calls visit with every rounded sample of the piece, in order of the parameter.
template <typename Visit>
void forEachSample(const CSegment& first, const CSegment& second, Visit visit) {
    const CPoint& p0 = first.p1;
    const CPoint& p1 = first.p2;
    // The second pair holds its anchor first, so its members are taken in reverse to give the
    // control points in curve order.
    const CPoint& p2 = second.p2;
    const CPoint& p3 = second.p1;
    // The parameter is accumulated, as the sample positions depend on it.
    for (double t = kStep; t <= 1.0; t += kStep) {
        visit(CPoint(roundToInt(cubic(t, p0.x, p1.x, p2.x, p3.x)),
                     roundToInt(cubic(t, p0.y, p1.y, p2.y, p3.y))));
    }
}

}  // namespace

int distanceToBezier(const CSegment& first, const CSegment& second, const CPoint& point) noexcept {
    int best = INT_MAX;
    CPoint previous = first.p1;
    forEachSample(first, second, [&](const CPoint& sample) {
        best = std::min(best, distanceToSegment(previous, sample, point));
        previous = sample;
    });
    // Closes the gap between the last sample, near parameter 0.99, and the end anchor.
    best = std::min(best, distanceToSegment(previous, second.p1, point));
    return std::min({best, distance(point, first.p1), distance(point, second.p1)});
}

CRect bezierBounds(const CSegment& first, const CSegment& second) noexcept {
    CRect bounds(first.p1, first.p1);
    forEachSample(first, second, [&](const CPoint& sample) { bounds.extend(sample); });
    // A curve extremum that falls between two samples can lie slightly outside these bounds.
    return bounds.extend(second.p1);
}

void flattenBezier(std::vector<CPoint>& points, const CSegment& first, const CSegment& second) {
    points.push_back(first.p1);
    forEachSample(first, second, [&](const CPoint& sample) { points.push_back(sample); });
    points.push_back(second.p1);
}

void flattenPolyBezier(const std::vector<CBezierVertex>& vertices, std::vector<CPoint>& points) {
    // Starting at 1 keeps i - 1 valid and skips the loop for an empty list. Three vertices give
    // two pieces, hence 70 points.
    for (std::size_t i = 1; i < vertices.size(); ++i) {
        const CBezierVertex& from = vertices[i - 1];
        const CBezierVertex& to = vertices[i];
        flattenBezier(points, CSegment(from.anchor, from.controlOut),
                      CSegment(to.anchor, to.controlIn));
    }
}
