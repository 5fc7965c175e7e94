#pragma once

#include <QPointF>
#include <QRectF>

namespace vy {
class CHeader;
}

namespace vysp {

// Symbol coordinates (ints, y up) to scene coordinates (doubles, y down).
class ITrans {
public:
    virtual ~ITrans() = default;
    virtual QPointF toScenePoint(int x, int y) const = 0;
    virtual double toSceneLength(int length) const = 0;
};

// Divides every length by a fixed divisor and flips the y axis.
class CVy2QtTranslator final : public ITrans {
public:
    explicit CVy2QtTranslator(double divisor) : divisor(divisor) {}

    QPointF toScenePoint(int x, int y) const override;
    double toSceneLength(int length) const override;

private:
    double divisor;
};

// 2540 for the unit code 54, else 0.1 (also without a header or a units record).
double unitDivisor(const vy::CHeader* header);

// The scene rectangle with (x1, y1) as the lower-left and (x2, y2) as the upper-right corner in
// symbol coordinates. It keeps the symbol's orientation, so its height is zero or less when
// y2 >= y1.
QRectF toSceneRect(const ITrans& trans, int x1, int y1, int x2, int y2);

}  // namespace vysp
