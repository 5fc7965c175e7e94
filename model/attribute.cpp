/*
 * Holds an attribute's shared font style and provides list helpers that read the text record
 * supplied by the subclass.
 */
#include "model/attribute.h"

#include "model/font_style.h"
#include "model/property_text.h"
#include "model/text_records.h"

namespace vy {

CAttribute::CAttribute() = default;

CAttribute::~CAttribute() = default;

// Borrowed pointer: it stays valid only while some shared_ptr still owns the style, so replacing
// the style may end it.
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
    return record != nullptr && record->display != 0;
}

void appendAttribute(AttributeList& list, const boost::shared_ptr<CAttribute>& attribute) {
    if (attribute) {
        list.push_back(attribute);
    }
}

// Entries must not be empty pointers, which appendAttribute ensures for those it adds. The result
// remains owned by the list.
CAttribute* firstAttributeNamed(const AttributeList& list, const std::string& name) {
    for (const boost::shared_ptr<CAttribute>& attribute : list) {
        const Attr* record = attribute->record();
        if (record != nullptr && propertyName(record->text) == name) {
            return attribute.get();
        }
    }
    return nullptr;
}

}  // namespace vy
