/*
 * Narrows a double to int without undefined behaviour; NaN is caught first, since it fails both
 * range tests below.
 */
#include "util/saturating.h"

#include <cmath>

int saturatedInt(double whole) noexcept {
    if (std::isnan(whole)) {
        return 0;
    }
    if (whole <= std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    if (whole >= std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(whole);
}
