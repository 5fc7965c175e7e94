/*
 * Holds a symbol's parts behind a private Impl and keeps a port index beside the port list. Adding
 * a port appends it and records its position; look-up by id goes through that position back into
 * the list. The adders for figures and ports drop entries that could not be drawn, while the list
 * getters hand out the lists themselves, so changes made through them pass neither these checks
 * nor the index.
 */
#include "model/symbol.h"

#include "model/attribute.h"
#include "model/figure.h"
#include "model/header.h"
#include "model/header_records.h"
#include "model/port.h"
#include "model/port_record.h"
#include "util/text_compare.h"

#include <map>

namespace vy {

struct CSymbol::Impl {
    virtual ~Impl() = default;

    // The index holds positions, so an entry stays right only while its port keeps its place in
    // `ports`.
    CPort* findPort(int id) const noexcept {
        const auto found = portIndex.find(id);
        return found == portIndex.end() ? nullptr : ports[found->second].get();
    }

    boost::shared_ptr<CHeader> header;
    AttributeList attributes;
    FigureList figures;
    PortList ports;
    // Port id to position in `ports`: adding ids 7, 9, 7 gives 7 at 0 and 9 at 1.
    std::map<int, int> portIndex;
    std::string name;
};

CSymbol::CSymbol() : m_impl(new Impl) {}

// Defined here because scoped_ptr needs the complete Impl to delete it.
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
    appendAttribute(m_impl->attributes, attribute);
}

FigureList& CSymbol::figures() noexcept {
    return m_impl->figures;
}

const FigureList& CSymbol::figures() const noexcept {
    return m_impl->figures;
}

void CSymbol::addFigure(const boost::shared_ptr<CFigure>& figure) {
    // A figure without its element could not be visited.
    if (figure && figure->graph() != nullptr) {
        m_impl->figures.push_back(figure);
    }
}

PortList& CSymbol::ports() noexcept {
    return m_impl->ports;
}

const PortList& CSymbol::ports() const noexcept {
    return m_impl->ports;
}

void CSymbol::addPort(const boost::shared_ptr<CPort>& port) {
    // A port without its record has no id to index and no pin line to draw.
    if (!port || port->record() == nullptr) {
        return;
    }
    // Appended before indexing, as the position is taken from the new size less one.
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

// The header's spelling wins over the own one: own name "and2" with header name "AND2" gives
// "AND2".
std::string CSymbol::name() const {
    const K_line* nameRecord = m_impl->header ? m_impl->header->nameRecord() : nullptr;
    if (nameRecord != nullptr && equalsNoCase(nameRecord->second, m_impl->name)) {
        return nameRecord->second;
    }
    return m_impl->name;
}

bool CSymbol::setAttributeDisplay(const std::string& name, int mode) {
    CAttribute* attribute = firstAttributeNamed(m_impl->attributes, name);
    if (attribute == nullptr) {
        return false;
    }
    attribute->setDisplay(mode);
    return true;
}

}  // namespace vy
