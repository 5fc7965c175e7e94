#include "preview/coordinates.h"

#include "model/header.h"
#include "model/records.h"

namespace vysp {

namespace {
constexpr int kMetricUnitCode = 54;
constexpr double kMetricDivisor = 2540.0;
constexpr double kDefaultDivisor = 0.1;
}  // namespace

CVy2QtTranslator::CVy2QtTranslator(double divisor)
    : divisor(divisor),
      // A 0.01 mm unit is 1/2540 inch, so a scene unit is an inch. A 0.01 inch unit is ten mils,
      // so a scene unit is ten times the divisor in mils: one at the default divisor.
      milsPerSceneUnit(divisor == kMetricDivisor ? 1000.0 : 10.0 * divisor) {}

QPointF CVy2QtTranslator::toScenePoint(int x, int y) const {
    // Negating as an int keeps the flip exact; INT_MIN stays itself, as the wrap would.
    const int flipped = static_cast<int>(0u - static_cast<unsigned>(y));
    return QPointF(toSceneLength(x), toSceneLength(flipped));
}

double CVy2QtTranslator::toSceneLength(int length) const {
    return static_cast<double>(length) / divisor;
}

double CVy2QtTranslator::toMils(int length) const {
    return toSceneLength(length) * milsPerSceneUnit;
}

double unitDivisor(const vy::CHeader* header) {
    const vy::J_line* units = header ? header->units() : nullptr;
    return (units && units->value1 == kMetricUnitCode) ? kMetricDivisor : kDefaultDivisor;
}

QRectF toSceneRect(const ITrans& trans, int x1, int y1, int x2, int y2) {
    const QPointF p1 = trans.toScenePoint(x1, y1);
    const QPointF p2 = trans.toScenePoint(x2, y2);
    return QRectF(p1.x(), p2.y(), p2.x() - p1.x(), p1.y() - p2.y());
}

}  // namespace vysp
