/*
 * Stores a text style's two optional parts; setters share ownership with the caller, getters lend
 * pointers that are null while unset.
 */
#include "model/font_style.h"

#include "model/style_records.h"

namespace vy {

struct CFontStyle::Impl {
    virtual ~Impl() = default;

    boost::shared_ptr<FontStyle> record;
    boost::shared_ptr<Q_line> baseStyle;
};

CFontStyle::CFontStyle() : m_impl(new Impl) {}

// Must stay in this file: scoped_ptr deletes Impl and needs its full definition.
CFontStyle::~CFontStyle() = default;

void CFontStyle::setBaseStyle(const boost::shared_ptr<Q_line>& baseStyle) {
    m_impl->baseStyle = baseStyle;
}

const Q_line* CFontStyle::baseStyle() const {
    return m_impl->baseStyle.get();
}

void CFontStyle::setFontStyle(const boost::shared_ptr<FontStyle>& fontStyle) noexcept {
    m_impl->record = fontStyle;
}

const FontStyle* CFontStyle::fontStyle() const noexcept {
    return m_impl->record.get();
}

}  // namespace vy
