#include "geometry/arcs.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "geometry/bezier.h"
#include "geometry/distances.h"
#include "geometry/int_math.h"
#include "util/numbers.h"
#include "util/saturating.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;

// r^2 - |p - q|^2 / 4: the squared distance from the chord's midpoint to the centre of the
// circle of radius r through p and q; not positive when the chord is not shorter than the
// diameter.
double centreDistanceSquared(const CPoint& p, const CPoint& q, int radius) noexcept {
    const double deltaX = intToDouble(p.x) - intToDouble(q.x);
    const double deltaY = intToDouble(p.y) - intToDouble(q.y);
    return square(radius) - 0.25 * (deltaX * deltaX + deltaY * deltaY);
}

// A three-point arc cut into the pieces that arcToBezier draws: start -> end, or
// start -> farPoint -> end when it is longer than half the ellipse.
struct ArcPieces {
    int rx = 0;
    int ry = 0;
    CPoint start;
    CPoint farPoint;
    CPoint end;
    bool split = false;
};

ArcPieces arcPieces(const CPoint& a, const CPoint& m, const CPoint& b, double k) noexcept {
    ArcPieces pieces;
    pieces.start = a;
    pieces.end = b;
    CPoint centre;
    ellipseThrough3Points(centre, pieces.rx, pieces.ry, a, m, b, k);
    orderArcEnds(pieces.start, m, pieces.end);
    const double chordSlope =
        a.x == b.x ? 1.0
                   : (intToDouble(a.y) - intToDouble(b.y)) / (intToDouble(a.x) - intToDouble(b.x));
    // Collinear points, and points so nearly collinear that no ellipse through them fits the int
    // range, have radius 0: their arc is the straight segment between the ends, never two pieces.
    pieces.split = pieces.rx != 0 && pieces.ry != 0 &&
                   arcNeedsSplit(centre, pieces.start, m, pieces.end, chordSlope);
    if (pieces.split) {
        pieces.farPoint = arcFarPoint(centre, pieces.start, pieces.end, k, pieces.ry);
    }
    return pieces;
}

// Calls visit(from, to) for every piece, in order along the arc.
template <typename Visit>
void forEachPiece(const ArcPieces& pieces, Visit visit) {
    if (pieces.split) {
        visit(pieces.start, pieces.farPoint);
        visit(pieces.farPoint, pieces.end);
    } else {
        visit(pieces.start, pieces.end);
    }
}

}  // namespace

void ellipseThrough3Points(CPoint& centre, int& rx, int& ry, const CPoint& p1, const CPoint& p2,
                           const CPoint& p3, double k) noexcept {
    const double x1 = intToDouble(p1.x);
    const double y1 = intToDouble(p1.y);
    const double x2 = intToDouble(p2.x);
    const double y2 = intToDouble(p2.y);
    const double x3 = intToDouble(p3.x);
    const double y3 = intToDouble(p3.y);
    const double kk = k * k;
    const double m = 4.0 * kk * ((y3 - y1) * (x2 - x1) - (x3 - x1) * (y2 - y1));
    // Collinearity is decided exactly: with far-apart points the products above are rounded.
    if (m != 0.0 && sideOfLine(p1, p2, p3) != 0) {
        const double e = (x2 * x2 - x1 * x1) + kk * (y2 * y2 - y1 * y1);
        const double o = (x3 * x3 - x1 * x1) + kk * (y3 * y3 - y1 * y1);
        const double cx = (2.0 * kk * e * (y3 - y1) - 2.0 * kk * o * (y2 - y1)) / m;
        const double cy = (2.0 * o * (x2 - x1) - 2.0 * e * (x3 - x1)) / m;
        const double r = std::sqrt((x1 - cx) * (x1 - cx) + kk * (y1 - cy) * (y1 - cy));
        // Nearly collinear points put the centre, the radius or the bounds beyond the int range;
        // they are taken as collinear.
        const double radiusY = r / k;
        if (fitsInt(r) && fitsInt(radiusY) && fitsInt(cx - r) && fitsInt(cx + r) &&
            fitsInt(cy - radiusY) && fitsInt(cy + radiusY)) {
            centre = CPoint(roundToInt(cx), roundToInt(cy));
            rx = roundToInt(r);
            ry = roundToInt(r / k);
            return;
        }
    }
    centre = p1;
    rx = 0;
    ry = 0;
}

CRect ellipseBoundsThrough3Points(const CPoint& p1, const CPoint& p2, const CPoint& p3,
                                  double k) noexcept {
    CPoint centre;
    int rx = 0;
    int ry = 0;
    ellipseThrough3Points(centre, rx, ry, p1, p2, p3, k);
    CRect bounds;
    bounds.set(saturatedDifference(centre.x, rx), saturatedDifference(centre.y, ry),
               saturatedSum(centre.x, rx), saturatedSum(centre.y, ry));
    return bounds;
}

void arcToBezier(CSegment& first, CSegment& second, const CPoint& a, const CPoint& b, int rx,
                 int ry, double k) noexcept {
    first.p1 = a;
    second.p1 = b;
    // k = 0 would divide by zero below; such an ellipse is as flat as one with a radius 0.
    if (ry == 0 || rx == 0 || a == b || k == 0.0) {
        first.p2 = a;
        second.p2 = a;
        return;
    }
    const double ayk = intToDouble(a.y) * k;
    const double byk = intToDouble(b.y) * k;
    const double deltaX = intToDouble(a.x) - intToDouble(b.x);
    const double deltaYk = ayk - byk;
    const double chord = std::sqrt(deltaX * deltaX + deltaYk * deltaYk);
    const double h = -0.5 * chord;
    const double radius = intToDouble(rx);
    const double d = chord / 2.0 < radius ? std::sqrt(radius * radius - h * h) : 0.0;
    const double q = (4.0 * radius - d) / 3.0;
    const double e = d == q ? 0.0 : h - (q - d) * d / h;
    double ux = deltaX;
    double uy = deltaYk;
    if (chord != 0.0) {
        ux /= chord;
        uy /= chord;
    }
    const double w = q - d;
    const double mx = 0.5 * (intToDouble(a.x) + intToDouble(b.x));
    const double myk = 0.5 * (ayk + byk);
    const double x1 = mx - ux * e - uy * w;
    const double y1k = myk - uy * e + ux * w;
    const double x2 = x1 + 2.0 * ux * e;
    const double y2k = y1k + 2.0 * uy * e;
    first.p2 = CPoint(roundToInt(x1), roundToInt(y1k / k));
    second.p2 = CPoint(roundToInt(x2), roundToInt(y2k / k));
}

int distanceToArc(const CPoint& a, const CPoint& b, int rx, int ry, double k,
                  const CPoint& point) noexcept {
    CSegment first;
    CSegment second;
    arcToBezier(first, second, a, b, rx, ry, k);
    return distanceToBezier(first, second, point);
}

CRect arcBounds(const CPoint& a, const CPoint& b, int rx, int ry, double k) noexcept {
    CSegment first;
    CSegment second;
    arcToBezier(first, second, a, b, rx, ry, k);
    return bezierBounds(first, second);
}

void flattenArc(std::vector<CPoint>& points, const CPoint& a, const CPoint& b, int rx, int ry,
                double k) {
    CSegment first;
    CSegment second;
    arcToBezier(first, second, a, b, rx, ry, k);
    flattenBezier(points, first, second);
}

CPoint circleCentreFromChord(const CPoint& p, const CPoint& q, int distance) noexcept {
    if (p.x == q.x) {
        const int my = halfSum(p.y, q.y);
        return p.y < q.y ? CPoint(saturatedDifference(p.x, distance), my)
                         : CPoint(saturatedSum(p.x, distance), my);
    }
    if (p.y == q.y) {
        const int mx = halfSum(p.x, q.x);
        return p.x < q.x ? CPoint(mx, saturatedSum(p.y, distance))
                         : CPoint(mx, saturatedDifference(p.y, distance));
    }
    const double px = intToDouble(p.x);
    const double py = intToDouble(p.y);
    const double qx = intToDouble(q.x);
    const double qy = intToDouble(q.y);
    // The bisector y = s * x + b meets the circle of radius distance around the midpoint.
    const double s = (qx - px) / (py - qy);
    const double b = (px * px + py * py - qx * qx - qy * qy) / (2.0 * (py - qy));
    const double mx = intToDouble(halfSum(p.x, q.x));
    const double my = intToDouble(halfSum(p.y, q.y));
    const double a = s * s + 1.0;
    const double bq = 2.0 * (s * b - mx - s * my);
    const double cq = mx * mx + (b - my) * (b - my) - square(distance);
    // The truncated midpoint can lie off the bisector; for a small distance the circle then
    // misses it, and the bisector's point nearest the midpoint is taken.
    const double discriminant = std::max(0.0, bq * bq - 4.0 * a * cq);
    const double sign = p.y >= q.y ? 1.0 : -1.0;
    const double x = (sign * std::sqrt(discriminant) - bq) / (2.0 * a);
    return CPoint(roundToInt(x), roundToInt(s * x + b));
}

void centreFromChordAndRadius(CPoint& centre, const CPoint& p, const CPoint& q,
                              int radius) noexcept {
    const double h = centreDistanceSquared(p, q, radius);
    if (h > 0.0) {
        centre = circleCentreFromChord(p, q, roundToInt(std::sqrt(h)));
    }
}

void arcApexFromChordAndRadius(CPoint& apex, const CPoint& p, const CPoint& q,
                               int radius) noexcept {
    const double h = centreDistanceSquared(p, q, radius);
    const int height = h > 0.0 ? saturatedDifference(radius, roundToInt(std::sqrt(h))) : radius;
    apex = circleCentreFromChord(q, p, height);
}

void orderArcEnds(CPoint& a, const CPoint& m, CPoint& b) noexcept {
    // Exact: a point on the chord's line must not be taken to either side by rounding noise.
    if (sideOfLine(a, b, m) > 0) {
        std::swap(a, b);
    }
}

bool arcNeedsSplit(const CPoint& centre, const CPoint& a, const CPoint& m, const CPoint& b,
                   double chordSlope) noexcept {
    const double ax = intToDouble(a.x);
    // The chord's own line (a vertical chord, or the slope of a to b) is decided exactly on the
    // integer points; only another slope needs the floating-point test below.
    if (a.x == b.x ||
        chordSlope == (intToDouble(a.y) - intToDouble(b.y)) / (ax - intToDouble(b.x))) {
        return sideOfLine(a, b, centre) * sideOfLine(a, b, m) > 0;
    }
    const auto aboveChord = [&](const CPoint& point) {
        return intToDouble(a.y) + chordSlope * (intToDouble(point.x) - ax) - intToDouble(point.y);
    };
    return aboveChord(m) * aboveChord(centre) > 0.0;
}

CPoint arcFarPoint(const CPoint& centre, const CPoint& a, const CPoint& b, double k,
                   int ry) noexcept {
    const double cx = intToDouble(centre.x);
    const double cy = intToDouble(centre.y);
    // Whole numbers kept in doubles: the offsets and the far point need not fit an int.
    const double ex = roundToWhole(cx - 0.5 * (intToDouble(a.x) + intToDouble(b.x)));
    // Rounding at the ellipse's extreme x can make the root's argument slightly negative (and
    // k = 0 makes it meaningless); the far point is then level with the centre.
    const double root = square(ry) - ex * ex / (k * k);
    const double dy = root > 0.0 ? std::sqrt(root) : 0.0;
    const double midY = 0.5 * (intToDouble(a.y) + intToDouble(b.y));
    return CPoint(saturatedInt(cx + ex), saturatedInt(cy + roundToWhole(midY > cy ? -dy : dy)));
}

int sweepDegrees(const CPoint& p, const CPoint& centre, const CPoint& q) noexcept {
    const auto direction = [&](const CPoint& point) {
        const double angle = std::atan2(intToDouble(point.y) - intToDouble(centre.y),
                                        intToDouble(point.x) - intToDouble(centre.x));
        return angle < 0.0 ? angle + kTwoPi : angle;
    };
    return roundToInt((direction(q) - direction(p)) * 180.0 / kPi);
}

int distanceToArc3(const CPoint& a, const CPoint& m, const CPoint& b, double k,
                   const CPoint& point) noexcept {
    const ArcPieces pieces = arcPieces(a, m, b, k);
    int best = INT_MAX;
    forEachPiece(pieces, [&](const CPoint& from, const CPoint& to) {
        best = std::min(best, distanceToArc(from, to, pieces.rx, pieces.ry, k, point));
    });
    return best;
}

CRect arc3Bounds(const CPoint& a, const CPoint& m, const CPoint& b, double k) noexcept {
    const ArcPieces pieces = arcPieces(a, m, b, k);
    CRect bounds;
    bool first = true;
    forEachPiece(pieces, [&](const CPoint& from, const CPoint& to) {
        const CRect piece = arcBounds(from, to, pieces.rx, pieces.ry, k);
        if (first) {
            bounds = piece;
        } else {
            bounds.unite(piece);
        }
        first = false;
    });
    return bounds;
}

bool flattenArc3(std::vector<CPoint>& points, const CPoint& a, const CPoint& m, const CPoint& b,
                 double k) {
    const ArcPieces pieces = arcPieces(a, m, b, k);
    forEachPiece(pieces, [&](const CPoint& from, const CPoint& to) {
        flattenArc(points, from, to, pieces.rx, pieces.ry, k);
    });
    return pieces.rx != pieces.ry;
}

void flattenEllipse(std::vector<CPoint>& points, const CRect& rect) {
    const CPoint c = rect.center();
    if (rect.height() == 0) {
        // No aspect exists; the ellipse is its horizontal line, which collinear three-point arcs
        // draw straight: left to right, then back.
        const CPoint left(rect.left(), c.y);
        const CPoint right(rect.right(), c.y);
        flattenArc3(points, left, c, right, 1.0);
        flattenArc3(points, right, c, left, 1.0);
        return;
    }
    // From the edges, as the extents need not fit an int.
    const double k = (intToDouble(rect.right()) - intToDouble(rect.left())) /
                     (intToDouble(rect.bottom()) - intToDouble(rect.top()));
    const CPoint top(c.x, rect.top());
    const CPoint bottom(c.x, rect.bottom());
    flattenArc3(points, top, CPoint(rect.left(), c.y), bottom, k);
    flattenArc3(points, top, CPoint(rect.right(), c.y), bottom, k);
}
