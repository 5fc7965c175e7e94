#pragma once

#include "geometry/point.h"
#include "model/graph.h"

#include <vector>

namespace vy {

// Arc through three points, in order.
struct a_line : IGraph {
    int x1;
    int y1;
    int x2;
    int y2;
    int x3;
    int y3;

    a_line(int x1, int y1, int x2, int y2, int x3, int y3);
    void accept(CVisitor& visitor) const override;
};

// Box spanned by two opposite corners, in either order.
struct b_line : IGraph {
    int x1;
    int y1;
    int x2;
    int y2;

    b_line(int x1, int y1, int x2, int y2);
    void accept(CVisitor& visitor) const override;
};

// Circle from centre and radius.
struct c_line : IGraph {
    int x;
    int y;
    int r;

    c_line(int x, int y, int r);
    void accept(CVisitor& visitor) const override;
};

// Polyline through its vertices, in order.
struct l_line : IGraph {
    std::vector<CPoint> points;

    explicit l_line(const std::vector<CPoint>& points);
    void accept(CVisitor& visitor) const override;
};

}  // namespace vy
