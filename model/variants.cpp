/*
 * Keeps a list of shared variant records for the classes built on it and writes such lists to a
 * stream.
 */
#include "model/variants.h"

#include "model/record_writers.h"

#include <ostream>

namespace vy {

struct CVariants::Impl {
    virtual ~Impl() = default;

    VariantList variants;
};

CVariants::CVariants() : m_impl(new Impl) {}

CVariants::~CVariants() = default;

VariantList CVariants::variants() const {
    return m_impl->variants;
}

// Replaces the whole list; nothing is merged.
void CVariants::setVariants(const VariantList& variants) {
    m_impl->variants = variants;
}

std::ostream& writeVariants(std::ostream& out, const VariantList& variants) {
    for (const boost::shared_ptr<TextVariant>& variant : variants) {
        // Empty pointers may stand in the list and write nothing.
        if (variant) {
            out << *variant;
        }
    }
    return out;
}

}  // namespace vy
