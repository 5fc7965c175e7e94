#pragma once

#include <array>

// cos of whole degrees 0..90; entry 0 is 1.0 and entry 90 exactly 0.0.
extern const std::array<double, 91> cosDegTable;

// cos of any whole number of degrees, from cosDegTable by symmetry.
double cosDegLookup(int degrees) noexcept;
double cosDeg(int degrees) noexcept;
double sinDeg(int degrees) noexcept;

// Conversions of computed coordinates to int; wide ints go through clampToInt. Values beyond the
// int range saturate, so absurd text sizes give absurd coordinates rather than undefined ones,
// and NaN (an infinite width times a cosine of 0) gives 0.
int floorToInt(double value) noexcept;     // floor(v)
int roundUpToInt(double value) noexcept;   // floor(v + 0.5): halves go up
int truncateToInt(double value) noexcept;  // toward zero
