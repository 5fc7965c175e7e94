/*
 * Keeps the eight header records as shared pointers inside one Impl, where each has its own setter
 * and getter and none depends on another. A setter shares ownership with the caller and replaces
 * the record held before. A getter lends the plain pointer, which the caller must not delete and
 * which is valid only while some owner keeps that record.
 */
#include "model/header.h"

#include "model/header_records.h"

namespace vy {

struct CHeader::Impl {
    virtual ~Impl() = default;

    boost::shared_ptr<K_line> nameRecord;
    boost::shared_ptr<D_line> extent;
    boost::shared_ptr<R_line> timeStamp;
    boost::shared_ptr<I_line> reference;
    boost::shared_ptr<C_line> cRecord;
    boost::shared_ptr<F_line> fRecord;
    boost::shared_ptr<X_line> xRecord;
    boost::shared_ptr<J_line> units;
};

// Impl exists from here until destruction, so the accessors dereference m_impl unchecked; its
// record pointers all start empty.
CHeader::CHeader() : m_impl(new Impl) {}

// Impl is complete here, as scoped_ptr needs in order to delete it.
CHeader::~CHeader() = default;

const K_line* CHeader::nameRecord() const noexcept {
    return m_impl->nameRecord.get();
}

// An empty pointer unsets the record, and nameRecord() returns null again.
void CHeader::setNameRecord(const boost::shared_ptr<K_line>& record) noexcept {
    m_impl->nameRecord = record;
}

const D_line* CHeader::extent() const noexcept {
    return m_impl->extent.get();
}

void CHeader::setExtent(const boost::shared_ptr<D_line>& record) noexcept {
    m_impl->extent = record;
}

const R_line* CHeader::timeStamp() const noexcept {
    return m_impl->timeStamp.get();
}

void CHeader::setTimeStamp(const boost::shared_ptr<R_line>& record) noexcept {
    m_impl->timeStamp = record;
}

const I_line* CHeader::reference() const noexcept {
    return m_impl->reference.get();
}

void CHeader::setReference(const boost::shared_ptr<I_line>& record) noexcept {
    m_impl->reference = record;
}

const C_line* CHeader::cRecord() const noexcept {
    return m_impl->cRecord.get();
}

void CHeader::setCRecord(const boost::shared_ptr<C_line>& record) noexcept {
    m_impl->cRecord = record;
}

const F_line* CHeader::fRecord() const noexcept {
    return m_impl->fRecord.get();
}

void CHeader::setFRecord(const boost::shared_ptr<F_line>& record) noexcept {
    m_impl->fRecord = record;
}

const X_line* CHeader::xRecord() const noexcept {
    return m_impl->xRecord.get();
}

void CHeader::setXRecord(const boost::shared_ptr<X_line>& record) noexcept {
    m_impl->xRecord = record;
}

const J_line* CHeader::units() const noexcept {
    return m_impl->units.get();
}

void CHeader::setUnits(const boost::shared_ptr<J_line>& record) noexcept {
    m_impl->units = record;
}

}  // namespace vy
