/*
 * Stream printers that GoogleTest finds by argument-dependent lookup, so they must stay in the
 * namespace of the types they print. They are inline because several test files include this
 * header, and the segment printer reuses the point printer.
 */
#pragma once

#include <ostream>

#include "geometry/color.h"
#include "geometry/point.h"
#include "geometry/rect.h"
#include "geometry/segment.h"

// GoogleTest prints these types as values in failure messages.

inline void PrintTo(const CPoint& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const CSegment& segment, std::ostream* out) {
    PrintTo(segment.p1, out);
    *out << " -> ";
    PrintTo(segment.p2, out);
}

inline void PrintTo(const CRect& rect, std::ostream* out) {
    *out << "CRect(" << rect.left() << ", " << rect.top() << ", " << rect.right() << ", "
         << rect.bottom() << ')';
}

inline void PrintTo(const CColor& color, std::ostream* out) {
    *out << "CColor(" << color.r << ", " << color.g << ", " << color.b << ')';
}
