/*
 * GoogleTest calls these PrintTo overloads, found through argument-dependent lookup, when an
 * assertion has to print a Qt value. They sit in the global namespace beside Qt's own types, since
 * that is where the lookup searches.
 */
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <ostream>

// Failures print Qt values as values.
inline void PrintTo(const QPointF& p, std::ostream* os) {
    *os << "(" << p.x() << ", " << p.y() << ")";
}

inline void PrintTo(const QRectF& r, std::ostream* os) {
    *os << "(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}

inline void PrintTo(const QColor& c, std::ostream* os) {
    *os << "rgba(" << c.red() << ", " << c.green() << ", " << c.blue() << ", " << c.alpha() << ")";
}

inline void PrintTo(const QTransform& t, std::ostream* os) {
    *os << "[" << t.m11() << " " << t.m12() << "; " << t.m21() << " " << t.m22() << "; " << t.dx()
        << " " << t.dy() << "]";
}
