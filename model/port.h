#pragma once

#include "model/common.h"

#include <boost/noncopyable.hpp>
#include <boost/scoped_ptr.hpp>

#include <string>

namespace vy {

struct P_line;

// One port of a symbol: its port record, the pin line's style, the pin-name label and the
// port's attributes.
class CPort : private boost::noncopyable {
public:
    explicit CPort(const boost::shared_ptr<P_line>& record);
    ~CPort();

    const P_line* record() const noexcept;

    // Null when no style is set.
    CGraphStyle* style() noexcept;
    const CGraphStyle* style() const noexcept;
    void setStyle(const boost::shared_ptr<CGraphStyle>& style) noexcept;

    // Null when no label is set.
    CLabel* label() noexcept;
    const CLabel* label() const noexcept;
    void setLabel(const boost::shared_ptr<CLabel>& label) noexcept;

    AttributeList& attributes() noexcept;
    const AttributeList& attributes() const noexcept;
    // An empty pointer is not added; an attribute without its text record is added, and its
    // readers skip it.
    void addAttribute(const boost::shared_ptr<CAttribute>& attribute);

    // The value part of the first attribute named "#"; empty when there is none.
    std::string pinNumber() const;

private:
    struct Impl;
    boost::scoped_ptr<Impl> m_impl;
};

}  // namespace vy
