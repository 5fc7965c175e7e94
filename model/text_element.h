#pragma once

#include "model/graph.h"
#include "model/variants.h"

#include <boost/noncopyable.hpp>
#include <boost/scoped_ptr.hpp>

#include <iosfwd>

namespace vy {

struct Text;

// A free text of a symbol's figures: its text record and its text variants.
class CText : private boost::noncopyable, public IGraph, public CVariants {
public:
    explicit CText(const boost::shared_ptr<Text>& text);
    ~CText() override;

    void accept(CVisitor& visitor) const override;

    const Text* text() const noexcept;

private:
    struct Impl;
    boost::scoped_ptr<Impl> m_impl;
};

// Writes the text record's "T " line, then one "|TVRNT " line per variant.
std::ostream& operator<<(std::ostream& out, const CText& text);

}  // namespace vy
