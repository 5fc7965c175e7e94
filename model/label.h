#pragma once

#include "model/variants.h"

#include <boost/noncopyable.hpp>

namespace vy {

struct L_line;

// A port's pin-name label: its label record, font style and text variants.
class CLabel : private boost::noncopyable, public CVariants {
public:
    explicit CLabel(const boost::shared_ptr<L_line>& text);
    virtual ~CLabel();

    const L_line* text() const noexcept;

    // Null when no font style is set.
    CFontStyle* fontStyle() noexcept;
    const CFontStyle* fontStyle() const noexcept;
    void setFontStyle(const boost::shared_ptr<CFontStyle>& fontStyle) noexcept;

private:
    boost::shared_ptr<L_line> m_text;
    boost::shared_ptr<CFontStyle> m_fontStyle;
};

// False for a null label; else true exactly when its record's display field is 1.
bool isLabelDisplayed(const CLabel* label) noexcept;

}  // namespace vy
