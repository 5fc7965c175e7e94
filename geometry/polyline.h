#pragma once

#include <vector>

#include "geometry/point.h"

// Drops every inner point that repeats the last kept point or lies at rounded distance 0 from
// the straight piece between the last kept point and the next input point. The first and the
// last point always stay, so a single point becomes two copies of it; an empty list stays empty.
void simplifyPolyline(std::vector<CPoint>& points);
