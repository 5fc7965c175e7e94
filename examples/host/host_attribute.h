#pragma once

#include "model/attribute.h"
#include "model/text_records.h"

#include <boost/shared_ptr.hpp>

#include <string>

namespace host {

// The host's attribute: keeps an "A " or "U " record and applies a new display mode to it.
class CHostAttribute final : public vy::CAttribute {
public:
    explicit CHostAttribute(const boost::shared_ptr<vy::Attr>& record);
    ~CHostAttribute() override;

    const vy::Attr* record() const override;
    void setDisplay(int mode) override;

    // How often setDisplay was called.
    int displayCalls() const noexcept;

private:
    boost::shared_ptr<vy::Attr> m_record;
    int m_displayCalls = 0;
};

// An attribute with an "A " record of the text at the origin, size 10, upright, anchored at
// its baseline-left point.
boost::shared_ptr<CHostAttribute> makeAttribute(const std::string& text, int display = 1);

}  // namespace host
