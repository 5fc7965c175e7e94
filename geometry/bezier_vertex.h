#pragma once

#include "geometry/point.h"

// One vertex of a poly-Bezier: the piece from this vertex to the next starts at anchor with
// controlOut and ends at the next vertex's anchor with its controlIn.
struct CBezierVertex {
    CPoint controlIn;
    CPoint anchor;
    CPoint controlOut;
};
