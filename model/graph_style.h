#pragma once

#include "model/style.h"

#include <boost/scoped_ptr.hpp>

namespace vy {

struct GraphStyle;

// Style of lines and areas: a graph-style record and a base style, either of them optional.
class CGraphStyle : public IStyle {
public:
    CGraphStyle();
    ~CGraphStyle() override;
    CGraphStyle(const CGraphStyle&) = delete;
    CGraphStyle& operator=(const CGraphStyle&) = delete;

    void setBaseStyle(const boost::shared_ptr<Q_line>& baseStyle) override;
    const Q_line* baseStyle() const override;

    void setGraphStyle(const boost::shared_ptr<GraphStyle>& graphStyle) noexcept;
    // Null when no record is set.
    const GraphStyle* graphStyle() const noexcept;

private:
    struct Impl;
    boost::scoped_ptr<Impl> m_impl;
};

}  // namespace vy
