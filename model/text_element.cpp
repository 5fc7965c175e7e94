/*
 * Implements the free-text element, which keeps a shared text record, hands itself to visitors and
 * writes itself to a stream.
 */
#include "model/text_element.h"

#include "model/record_writers.h"
#include "model/text_records.h"
#include "model/visitor.h"

#include <ostream>

namespace vy {

struct CText::Impl {
    explicit Impl(const boost::shared_ptr<Text>& text) : text(text) {}
    virtual ~Impl() = default;

    boost::shared_ptr<Text> text;
};

CText::CText(const boost::shared_ptr<Text>& text) : m_impl(new Impl(text)) {}

CText::~CText() = default;

void CText::accept(CVisitor& visitor) const {
    // `*this` is a CText here, so the visitor's text overload is chosen.
    visitor.visit(*this);
}

const Text* CText::text() const noexcept {
    return m_impl->text.get();
}

std::ostream& operator<<(std::ostream& out, const CText& text) {
    // Without a record the variants are not written either.
    if (text.text() == nullptr) {
        return out;
    }
    out << *text.text();
    return writeVariants(out, text.variants());
}

}  // namespace vy
