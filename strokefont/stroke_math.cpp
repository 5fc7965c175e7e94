/*
 * Looks up trigonometry for whole degrees in a quarter-circle table and narrows doubles to int
 * with saturation.
 */
#include "strokefont/stroke_math.h"

#include <cmath>
#include <cstdlib>

#include "util/saturating.h"

namespace {

std::array<double, 91> makeCosDegTable() {
    const double radiansPerDegree = std::acos(-1.0) / 180.0;
    std::array<double, 91> table{};
    for (int i = 0; i < 90; ++i) {
        table[i] = std::cos(i * radiansPerDegree);
    }
    table[0] = 1.0;
    // Set by hand, since std::cos of a rounded pi/2 is not exactly 0.
    table[90] = 0.0;
    return table;
}

}  // namespace

const std::array<double, 91> cosDegTable = makeCosDegTable();

double cosDegLookup(int degrees) noexcept {
    // Cosine is even with period 360, so 300 folds to 60, and 120 reads as minus entry 60.
    int b = std::abs(degrees % 360);
    if (b > 180) {
        b = 360 - b;
    }
    return b <= 90 ? cosDegTable[b] : -cosDegTable[180 - b];
}

double cosDeg(int degrees) noexcept {
    return cosDegLookup(degrees);
}

// Reduced first so that subtracting 90 cannot overflow.
double sinDeg(int degrees) noexcept {
    // sin(d) equals cos(d - 90): 30 becomes -60, which gives about 0.5.
    return cosDegLookup(degrees % 360 - 90);
}

int floorToInt(double value) noexcept {
    return saturatedInt(std::floor(value));
}

int roundUpToInt(double value) noexcept {
    return saturatedInt(std::floor(value + 0.5));
}

int truncateToInt(double value) noexcept {
    return saturatedInt(std::trunc(value));
}
