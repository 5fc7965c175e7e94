#include "preview/coordinates.h"

#include "model/header.h"
#include "model/records.h"

#include <gtest/gtest.h>
#include <boost/make_shared.hpp>

#include <climits>
#include <memory>

namespace vysp {
namespace {

std::unique_ptr<vy::CHeader> headerWithUnits(int code) {
    auto header = std::make_unique<vy::CHeader>();
    header->setUnits(boost::make_shared<vy::J_line>(code, 0, 0));
    return header;
}

TEST(UnitDivisor, OnlyCode54IsMetric) {
    const vy::CHeader noUnits;
    EXPECT_EQ(unitDivisor(nullptr), 0.1);
    EXPECT_EQ(unitDivisor(&noUnits), 0.1);
    EXPECT_EQ(unitDivisor(headerWithUnits(51).get()), 0.1);
    EXPECT_EQ(unitDivisor(headerWithUnits(53).get()), 0.1);
    EXPECT_EQ(unitDivisor(headerWithUnits(54).get()), 2540.0);
}

TEST(Vy2QtTranslator, DividesAndFlipsY) {
    const CVy2QtTranslator metric(2540.0);
    EXPECT_EQ(metric.toScenePoint(2540, 1270), QPointF(1.0, -0.5));
    EXPECT_DOUBLE_EQ(metric.toSceneLength(254), 0.1);

    const CVy2QtTranslator other(0.1);
    EXPECT_EQ(other.toScenePoint(3, 4), QPointF(30.0, -40.0));
    EXPECT_EQ(other.toScenePoint(0, 0), QPointF(0.0, 0.0));
}

TEST(Vy2QtTranslator, LengthsInMilsAreAlikeInBothUnitSystems) {
    const CVy2QtTranslator metric(2540.0);  // 0.01 mm units
    const CVy2QtTranslator other(0.1);      // 0.01 inch units
    EXPECT_DOUBLE_EQ(metric.toMils(2540), 1000.0) << "an inch";
    EXPECT_DOUBLE_EQ(other.toMils(100), 1000.0) << "an inch";
    EXPECT_EQ(other.toMils(7), other.toSceneLength(7)) << "the scene unit is a mil";
    EXPECT_EQ(metric.toMils(0), 0.0);
}

TEST(Vy2QtTranslator, NegatesTheMostNegativeYWithoutOverflow) {
    const CVy2QtTranslator unit(1.0);
    // Negating INT_MIN as an int wraps to itself; the translator must not trap on it.
    EXPECT_EQ(unit.toScenePoint(0, INT_MIN).y(), static_cast<double>(INT_MIN));
}

TEST(ToSceneRect, LowerLeftToUpperRightKeepsTheSymbolOrientation) {
    const CVy2QtTranslator trans(0.1);
    // (1, 2) lower left, (11, 7) upper right: scene y runs downwards, so top is -70.
    const QRectF r = toSceneRect(trans, 1, 2, 11, 7);
    EXPECT_EQ(r, QRectF(10.0, -70.0, 100.0, 50.0));
    // Corners given the other way round give a rectangle of negative extent.
    const QRectF flipped = toSceneRect(trans, 11, 7, 1, 2);
    EXPECT_EQ(flipped.width(), -100.0);
    EXPECT_EQ(flipped.height(), -50.0);
}

}  // namespace
}  // namespace vysp
