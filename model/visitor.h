#pragma once

#include "model/common.h"

namespace vy {

struct a_line;
struct b_line;
struct c_line;
struct l_line;

// Visitor over figure elements. Each kind form falls back to the IGraph form, which does
// nothing, so a subclass overriding only the IGraph form sees every element. A subclass that
// overrides some kind forms should say `using vy::CVisitor::visit;` to keep the others visible.
class CVisitor {
public:
    CVisitor() = default;
    virtual ~CVisitor();

    virtual void visit(const a_line& arc);
    virtual void visit(const b_line& box);
    virtual void visit(const c_line& circle);
    virtual void visit(const l_line& polyline);
    virtual void visit(const CText& text);
    virtual void visit(const IGraph& element);
};

}  // namespace vy
