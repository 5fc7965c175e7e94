/*
 * Holds a port label's text record and optional font style, sharing ownership of both, and decides
 * whether the label is shown.
 */
#include "model/label.h"

#include "model/font_style.h"
#include "model/text_records.h"

namespace vy {

CLabel::CLabel(const boost::shared_ptr<L_line>& text) : m_text(text) {}

CLabel::~CLabel() = default;

const L_line* CLabel::text() const noexcept {
    return m_text.get();
}

CFontStyle* CLabel::fontStyle() noexcept {
    return m_fontStyle.get();
}

const CFontStyle* CLabel::fontStyle() const noexcept {
    return m_fontStyle.get();
}

void CLabel::setFontStyle(const boost::shared_ptr<CFontStyle>& fontStyle) noexcept {
    m_fontStyle = fontStyle;
}

// The null checks come first and short-circuit, so a label without a record gives false.
bool isLabelDisplayed(const CLabel* label) noexcept {
    return label != nullptr && label->text() != nullptr && label->text()->display == 1;
}

}  // namespace vy
