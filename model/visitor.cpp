/*
 * Default behaviour of the element visitor: the overloads for the kinds forward to the general
 * one, which does nothing.
 */
#include "model/visitor.h"

#include "model/graph_elements.h"
#include "model/text_element.h"

namespace vy {

CVisitor::~CVisitor() = default;

void CVisitor::visit(const a_line& arc) {
    // The cast selects the IGraph overload; without it the call would pick this overload again and
    // recurse without end.
    visit(static_cast<const IGraph&>(arc));
}

void CVisitor::visit(const b_line& box) {
    visit(static_cast<const IGraph&>(box));
}

void CVisitor::visit(const c_line& circle) {
    visit(static_cast<const IGraph&>(circle));
}

void CVisitor::visit(const l_line& polyline) {
    visit(static_cast<const IGraph&>(polyline));
}

void CVisitor::visit(const CText& text) {
    visit(static_cast<const IGraph&>(text));
}

void CVisitor::visit(const IGraph& /*element*/) {}

}  // namespace vy
