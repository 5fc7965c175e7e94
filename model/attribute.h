#pragma once

#include "model/variants.h"

#include <boost/noncopyable.hpp>

#include <string>

namespace vy {

struct Attr;

// An attribute of a symbol or a port. The host's subclass keeps the text record and decides
// what a new display mode does; the model only keeps the font style and the text variants.
class CAttribute : private boost::noncopyable, public CVariants {
public:
    virtual ~CAttribute();

    // Never null; the same record on every call.
    virtual const Attr* record() const = 0;
    virtual void setDisplay(int mode) = 0;

    // Null when no font style is set.
    CFontStyle* fontStyle() noexcept;
    const CFontStyle* fontStyle() const noexcept;
    void setFontStyle(const boost::shared_ptr<CFontStyle>& fontStyle) noexcept;

protected:
    CAttribute();

private:
    boost::shared_ptr<CFontStyle> m_fontStyle;
};

// True when the record's display mode is not 0; false for a null record.
bool isAttributeDisplayed(const Attr* record) noexcept;

// Appends the attribute unless the pointer is empty. The host's record is not asked for here:
// readers skip an attribute whose record is null.
void appendAttribute(AttributeList& list, const boost::shared_ptr<CAttribute>& attribute);

// The first attribute of the list whose name part is exactly the name; null when none is.
CAttribute* firstAttributeNamed(const AttributeList& list, const std::string& name);

}  // namespace vy
