#pragma once

// Rounds as all integer geometry does: floor(x + 0.5 - 0.000001), so exact halves round down.
int roundToInt(double x);

double intToDouble(int value);
