/*
 * Holds a record jointly with its creator and writes display changes straight into it, so every
 * holder of that record sees them.
 */
#include "examples/host/host_attribute.h"

#include <boost/make_shared.hpp>

namespace host {

CHostAttribute::CHostAttribute(const boost::shared_ptr<vy::Attr>& record) : m_record(record) {}

CHostAttribute::~CHostAttribute() = default;

const vy::Attr* CHostAttribute::record() const {
    return m_record.get();
}

void CHostAttribute::setDisplay(int mode) {
    // Needs a non-null record; the count rises even when the mode stays the same.
    m_record->display = mode;
    ++m_displayCalls;
}

int CHostAttribute::displayCalls() const noexcept {
    return m_displayCalls;
}

boost::shared_ptr<CHostAttribute> makeAttribute(const std::string& text, int display) {
    const int baselineLeft = 3;
    return boost::make_shared<CHostAttribute>(
        boost::make_shared<vy::A_line>(0, 0, 10, 0, baselineLeft, display, text));
}

}  // namespace host
