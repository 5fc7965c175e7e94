#pragma once

#include "model/common.h"

#include <boost/noncopyable.hpp>
#include <boost/scoped_ptr.hpp>

#include <string>

namespace vy {

// One schematic symbol as the host hands it over: header, attributes, figures and ports, an
// index of the ports by port id, and the symbol's own name.
class CSymbol : private boost::noncopyable {
public:
    CSymbol();
    ~CSymbol();

    // Null when no header is set.
    CHeader* header() noexcept;
    const CHeader* header() const noexcept;
    void setHeader(const boost::shared_ptr<CHeader>& header) noexcept;

    AttributeList& attributes() noexcept;
    const AttributeList& attributes() const noexcept;
    // An empty pointer is not added; an attribute without its text record is added, and its
    // readers skip it.
    void addAttribute(const boost::shared_ptr<CAttribute>& attribute);

    FigureList& figures() noexcept;
    const FigureList& figures() const noexcept;
    // An empty figure or one without its element is not added.
    void addFigure(const boost::shared_ptr<CFigure>& figure);

    PortList& ports() noexcept;
    const PortList& ports() const noexcept;
    // Appends the port and indexes its id; the index keeps the first port added under each id.
    // An empty port or one without its record is not added.
    void addPort(const boost::shared_ptr<CPort>& port);
    // The first port added with the id; null when there is none.
    CPort* port(int id) noexcept;
    const CPort* port(int id) const noexcept;

    void setName(const std::string& name);
    // The header's name when it equals the own name ignoring case, else the own name.
    std::string name() const;

    // Gives the mode to the first attribute whose name part equals the name exactly; false
    // when none does.
    bool setAttributeDisplay(const std::string& name, int mode);

private:
    struct Impl;
    boost::scoped_ptr<Impl> m_impl;
};

}  // namespace vy
