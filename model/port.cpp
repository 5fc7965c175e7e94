/*
 * Ties together what belongs to one port: its record, fixed at construction, the optional style
 * and label, and the attribute list. The list is lent by reference, so callers can change it
 * directly. The pin number is not stored but looked up in the attributes at each call, so it
 * follows their changes.
 */
#include "model/port.h"

#include "model/attribute.h"
#include "model/graph_style.h"
#include "model/label.h"
#include "model/port_record.h"
#include "model/property_text.h"
#include "model/text_records.h"

namespace vy {

struct CPort::Impl {
    explicit Impl(const boost::shared_ptr<P_line>& record) : record(record) {}
    virtual ~Impl() = default;

    boost::shared_ptr<P_line> record;
    boost::shared_ptr<CGraphStyle> style;
    boost::shared_ptr<CLabel> label;
    AttributeList attributes;
};

CPort::CPort(const boost::shared_ptr<P_line>& record) : m_impl(new Impl(record)) {}

CPort::~CPort() = default;

const P_line* CPort::record() const noexcept {
    return m_impl->record.get();
}

CGraphStyle* CPort::style() noexcept {
    return m_impl->style.get();
}

const CGraphStyle* CPort::style() const noexcept {
    return m_impl->style.get();
}

void CPort::setStyle(const boost::shared_ptr<CGraphStyle>& style) noexcept {
    m_impl->style = style;
}

CLabel* CPort::label() noexcept {
    return m_impl->label.get();
}

const CLabel* CPort::label() const noexcept {
    return m_impl->label.get();
}

void CPort::setLabel(const boost::shared_ptr<CLabel>& label) noexcept {
    m_impl->label = label;
}

AttributeList& CPort::attributes() noexcept {
    return m_impl->attributes;
}

const AttributeList& CPort::attributes() const noexcept {
    return m_impl->attributes;
}

void CPort::addAttribute(const boost::shared_ptr<CAttribute>& attribute) {
    appendAttribute(m_impl->attributes, attribute);
}

// An attribute text "#=12" gives "12"; a bare "#" has no value part and gives an empty string,
// just as a missing attribute does.
std::string CPort::pinNumber() const {
    const CAttribute* pin = firstAttributeNamed(m_impl->attributes, "#");
    // record() is dereferenced unchecked, relying on the lookup to skip attributes without one.
    return pin != nullptr ? propertyValue(pin->record()->text) : std::string();
}

}  // namespace vy
