#pragma once

#include "model/style.h"

#include <boost/scoped_ptr.hpp>

namespace vy {

struct FontStyle;

// Style of texts: a font-style record and a base style, either of them optional.
class CFontStyle : public IStyle {
public:
    CFontStyle();
    ~CFontStyle() override;
    CFontStyle(const CFontStyle&) = delete;
    CFontStyle& operator=(const CFontStyle&) = delete;

    void setBaseStyle(const boost::shared_ptr<Q_line>& baseStyle) override;
    const Q_line* baseStyle() const override;

    void setFontStyle(const boost::shared_ptr<FontStyle>& fontStyle) noexcept;
    // Null when no record is set.
    const FontStyle* fontStyle() const noexcept;

private:
    struct Impl;
    boost::scoped_ptr<Impl> m_impl;
};

}  // namespace vy
