#pragma once

#include "model/common.h"

#include <boost/noncopyable.hpp>
#include <boost/scoped_ptr.hpp>

namespace vy {

struct K_line;
struct D_line;
struct R_line;
struct I_line;
struct C_line;
struct F_line;
struct X_line;
struct J_line;

// The symbol header: eight optional records, each of its own kind. The model reads only the
// name record (the symbol name in the header's letter case) and the units record (unit code).
class CHeader : private boost::noncopyable {
public:
    CHeader();
    ~CHeader();

    // Each getter returns null while its record is unset.
    const K_line* nameRecord() const noexcept;
    void setNameRecord(const boost::shared_ptr<K_line>& record) noexcept;

    const D_line* extent() const noexcept;
    void setExtent(const boost::shared_ptr<D_line>& record) noexcept;

    const R_line* timeStamp() const noexcept;
    void setTimeStamp(const boost::shared_ptr<R_line>& record) noexcept;

    const I_line* reference() const noexcept;
    void setReference(const boost::shared_ptr<I_line>& record) noexcept;

    const C_line* cRecord() const noexcept;
    void setCRecord(const boost::shared_ptr<C_line>& record) noexcept;

    const F_line* fRecord() const noexcept;
    void setFRecord(const boost::shared_ptr<F_line>& record) noexcept;

    const X_line* xRecord() const noexcept;
    void setXRecord(const boost::shared_ptr<X_line>& record) noexcept;

    const J_line* units() const noexcept;
    void setUnits(const boost::shared_ptr<J_line>& record) noexcept;

private:
    struct Impl;
    boost::scoped_ptr<Impl> m_impl;
};

}  // namespace vy
