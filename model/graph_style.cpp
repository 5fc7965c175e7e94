/*
 * Stores a line or area style's two optional parts; setting one leaves the other as it was.
 */
#include "model/graph_style.h"

#include "model/style_records.h"

namespace vy {

struct CGraphStyle::Impl {
    virtual ~Impl() = default;

    boost::shared_ptr<GraphStyle> record;
    boost::shared_ptr<Q_line> baseStyle;
};

CGraphStyle::CGraphStyle() : m_impl(new Impl) {}

CGraphStyle::~CGraphStyle() = default;

void CGraphStyle::setBaseStyle(const boost::shared_ptr<Q_line>& baseStyle) {
    m_impl->baseStyle = baseStyle;
}

const Q_line* CGraphStyle::baseStyle() const {
    return m_impl->baseStyle.get();
}

// An empty pointer clears the record; the old one is destroyed once no other owner holds it.
void CGraphStyle::setGraphStyle(const boost::shared_ptr<GraphStyle>& graphStyle) noexcept {
    m_impl->record = graphStyle;
}

const GraphStyle* CGraphStyle::graphStyle() const noexcept {
    return m_impl->record.get();
}

}  // namespace vy
