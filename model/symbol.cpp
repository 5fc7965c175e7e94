#include "model/symbol.h"

#include "model/attribute.h"
#include "model/figure.h"
#include "model/header.h"
#include "model/header_records.h"
#include "model/port.h"
#include "model/port_record.h"
#include "model/property_text.h"
#include "model/text_records.h"
#include "util/text_compare.h"

#include <map>

namespace vy {

struct CSymbol::Impl {
    virtual ~Impl() = default;

    CPort* findPort(int id) const noexcept {
        const auto found = portIndex.find(id);
        return found == portIndex.end() ? nullptr : ports[found->second].get();
    }

    boost::shared_ptr<CHeader> header;
    AttributeList attributes;
    FigureList figures;
    PortList ports;
    std::map<int, int> portIndex;
    std::string name;
};

CSymbol::CSymbol() : m_impl(new Impl) {}

CSymbol::~CSymbol() = default;

CHeader* CSymbol::header() noexcept {
    return m_impl->header.get();
}

const CHeader* CSymbol::header() const noexcept {
    return m_impl->header.get();
}

void CSymbol::setHeader(const boost::shared_ptr<CHeader>& header) noexcept {
    m_impl->header = header;
}

AttributeList& CSymbol::attributes() noexcept {
    return m_impl->attributes;
}

const AttributeList& CSymbol::attributes() const noexcept {
    return m_impl->attributes;
}

void CSymbol::addAttribute(const boost::shared_ptr<CAttribute>& attribute) {
    m_impl->attributes.push_back(attribute);
}

FigureList& CSymbol::figures() noexcept {
    return m_impl->figures;
}

const FigureList& CSymbol::figures() const noexcept {
    return m_impl->figures;
}

void CSymbol::addFigure(const boost::shared_ptr<CFigure>& figure) {
    m_impl->figures.push_back(figure);
}

PortList& CSymbol::ports() noexcept {
    return m_impl->ports;
}

const PortList& CSymbol::ports() const noexcept {
    return m_impl->ports;
}

void CSymbol::addPort(const boost::shared_ptr<CPort>& port) {
    m_impl->ports.push_back(port);
    // insert keeps an existing entry, so look-up finds the first port with the id.
    const int position = static_cast<int>(m_impl->ports.size()) - 1;
    m_impl->portIndex.insert(std::make_pair(port->record()->id, position));
}

CPort* CSymbol::port(int id) noexcept {
    return m_impl->findPort(id);
}

const CPort* CSymbol::port(int id) const noexcept {
    return m_impl->findPort(id);
}

void CSymbol::setName(const std::string& name) {
    m_impl->name = name;
}

std::string CSymbol::name() const {
    const K_line* nameRecord = m_impl->header ? m_impl->header->nameRecord() : nullptr;
    if (nameRecord != nullptr && equalsNoCase(nameRecord->second, m_impl->name)) {
        return nameRecord->second;
    }
    return m_impl->name;
}

bool CSymbol::setAttributeDisplay(const std::string& name, int mode) {
    for (const boost::shared_ptr<CAttribute>& attribute : m_impl->attributes) {
        if (propertyName(attribute->record()->text) == name) {
            attribute->setDisplay(mode);
            return true;
        }
    }
    return false;
}

}  // namespace vy
