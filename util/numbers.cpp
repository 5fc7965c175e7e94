#include "util/numbers.h"

#include <cmath>

int roundToInt(double x) { return static_cast<int>(std::floor(x + 0.5 - 0.000001)); }

double intToDouble(int value) { return static_cast<double>(value); }
