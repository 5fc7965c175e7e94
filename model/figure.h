#pragma once

#include "model/common.h"

#include <boost/noncopyable.hpp>
#include <boost/scoped_ptr.hpp>

namespace vy {

// One figure of a symbol: a graphic element and its optional style, a CGraphStyle for arcs,
// boxes, circles and polylines and a CFontStyle for texts.
class CFigure : private boost::noncopyable {
public:
    explicit CFigure(const boost::shared_ptr<IGraph>& element);
    virtual ~CFigure();

    const IGraph* graph() const noexcept;

    // Null when no style is set.
    IStyle* style() noexcept;
    const IStyle* style() const noexcept;
    void setStyle(const boost::shared_ptr<IStyle>& style) noexcept;

private:
    struct Impl;
    boost::scoped_ptr<Impl> m_impl;
};

}  // namespace vy
