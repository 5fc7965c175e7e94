/*
 * Keeps a figure's graph element and style behind a private Impl, sharing ownership of both and
 * handing out raw pointers.
 */
#include "model/figure.h"

#include "model/graph.h"
#include "model/style.h"

namespace vy {

struct CFigure::Impl {
    explicit Impl(const boost::shared_ptr<IGraph>& element) : element(element) {}
    virtual ~Impl() = default;

    // Set once at construction and exposed only as const, whereas style starts empty, so style()
    // returns null until setStyle supplies one.
    boost::shared_ptr<IGraph> element;
    boost::shared_ptr<IStyle> style;
};

CFigure::CFigure(const boost::shared_ptr<IGraph>& element) : m_impl(new Impl(element)) {}

CFigure::~CFigure() = default;

const IGraph* CFigure::graph() const noexcept {
    return m_impl->element.get();
}

IStyle* CFigure::style() noexcept {
    return m_impl->style.get();
}

const IStyle* CFigure::style() const noexcept {
    return m_impl->style.get();
}

void CFigure::setStyle(const boost::shared_ptr<IStyle>& style) noexcept {
    m_impl->style = style;
}

}  // namespace vy
