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
    // The length in thousandths of an inch, whatever the unit system: texts are laid out in
    // them, so they look alike in every unit system.
    virtual double toMils(int length) const = 0;
};

// Divides every length by a fixed divisor and flips the y axis. Symbols of the metric divisor
// 2540 count in 0.01 mm, so a scene unit is an inch; with any other divisor a symbol unit is
// taken as 0.01 inch, and at the divisor 0.1 a scene unit is a thousandth of an inch.
class CVy2QtTranslator final : public ITrans {
public:
    explicit CVy2QtTranslator(double divisor);

    QPointF toScenePoint(int x, int y) const override;
    double toSceneLength(int length) const override;
    double toMils(int length) const override;

private:
    double divisor;
    double milsPerSceneUnit;
};

// 2540 for the unit code 54, else 0.1 (also without a header or a units record).
double unitDivisor(const vy::CHeader* header);

// The scene rectangle with (x1, y1) as the lower-left and (x2, y2) as the upper-right corner in
// symbol coordinates. It keeps the symbol's orientation, so its height is zero or less when
// y2 >= y1.
QRectF toSceneRect(const ITrans& trans, int x1, int y1, int x2, int y2);

}  // namespace vysp
