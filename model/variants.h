#pragma once

#include "model/common.h"

#include <boost/scoped_ptr.hpp>

#include <iosfwd>

namespace vy {

// A list of text variants, the base of texts, labels and attributes.
class CVariants {
public:
    CVariants();
    ~CVariants();
    CVariants(const CVariants&) = delete;
    CVariants& operator=(const CVariants&) = delete;

    // A copy of the list; it shares the variant records.
    VariantList variants() const;
    void setVariants(const VariantList& variants);

private:
    struct Impl;
    boost::scoped_ptr<Impl> m_impl;
};

// Writes one "|TVRNT " line per variant, in list order.
std::ostream& writeVariants(std::ostream& out, const VariantList& variants);

}  // namespace vy
