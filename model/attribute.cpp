#include "model/attribute.h"

#include "model/font_style.h"
#include "model/text_records.h"

namespace vy {

CAttribute::CAttribute() = default;

CAttribute::~CAttribute() = default;

CFontStyle* CAttribute::fontStyle() noexcept {
    return m_fontStyle.get();
}

const CFontStyle* CAttribute::fontStyle() const noexcept {
    return m_fontStyle.get();
}

void CAttribute::setFontStyle(const boost::shared_ptr<CFontStyle>& fontStyle) noexcept {
    m_fontStyle = fontStyle;
}

bool isAttributeDisplayed(const Attr* record) noexcept {
    return record->display != 0;
}

}  // namespace vy
