/*
 * Fills the graphic elements and hands them to a visitor: *this has the concrete type inside each
 * accept, so the call picks that kind's visit overload, which one shared accept in IGraph could
 * not do.
 */
#include "model/graph_elements.h"

#include "model/visitor.h"

namespace vy {

a_line::a_line(int x1, int y1, int x2, int y2, int x3, int y3)
    : x1(x1), y1(y1), x2(x2), y2(y2), x3(x3), y3(y3) {}

void a_line::accept(CVisitor& visitor) const {
    visitor.visit(*this);
}

b_line::b_line(int x1, int y1, int x2, int y2) : x1(x1), y1(y1), x2(x2), y2(y2) {}

void b_line::accept(CVisitor& visitor) const {
    visitor.visit(*this);
}

c_line::c_line(int x, int y, int r) : x(x), y(y), r(r) {}

void c_line::accept(CVisitor& visitor) const {
    visitor.visit(*this);
}

l_line::l_line(const std::vector<CPoint>& points) : points(points) {}

void l_line::accept(CVisitor& visitor) const {
    visitor.visit(*this);
}

}  // namespace vy
