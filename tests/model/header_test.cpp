/*
 * Checks that a CHeader starts with its record slots empty, and that a setter stores a shared
 * pointer whose raw address the matching getter then returns. The header is a co-owner: replacing
 * a record releases its share of the old one. The slots are independent, so clearing one leaves
 * another in place.
 */
#include "model/header.h"

#include "model/header_records.h"

#include <gtest/gtest.h>
#include <boost/make_shared.hpp>

namespace {

TEST(HeaderTest, NewHeaderHasNoRecords) {
    const vy::CHeader header;
    EXPECT_EQ(header.nameRecord(), nullptr);
    EXPECT_EQ(header.extent(), nullptr);
    EXPECT_EQ(header.timeStamp(), nullptr);
    EXPECT_EQ(header.reference(), nullptr);
    EXPECT_EQ(header.cRecord(), nullptr);
    EXPECT_EQ(header.fRecord(), nullptr);
    EXPECT_EQ(header.xRecord(), nullptr);
    EXPECT_EQ(header.units(), nullptr);
}

TEST(HeaderTest, SettersShareAndReplaceTheirRecords) {
    vy::CHeader header;
    auto name = boost::make_shared<vy::K_line>("1", "RES");
    auto extent = boost::make_shared<vy::D_line>(0, 0, 100, 40);
    auto stamp = boost::make_shared<vy::R_line>(9, 5, -1, 7, 2, 115);
    auto reference = boost::make_shared<vy::I_line>("7", "lib:res", 1, 2, 3, 4, 0.5f, "x");
    auto cRecord = boost::make_shared<vy::C_line>(1, 2, 3, "c");
    auto fRecord = boost::make_shared<vy::F_line>("f");
    auto xRecord = boost::make_shared<vy::X_line>(4, "x");
    auto units = boost::make_shared<vy::J_line>(54, 0, 0);

    header.setNameRecord(name);
    header.setExtent(extent);
    header.setTimeStamp(stamp);
    header.setReference(reference);
    header.setCRecord(cRecord);
    header.setFRecord(fRecord);
    header.setXRecord(xRecord);
    header.setUnits(units);

    EXPECT_EQ(header.nameRecord(), name.get());
    EXPECT_EQ(header.extent(), extent.get());
    EXPECT_EQ(header.timeStamp(), stamp.get());
    EXPECT_EQ(header.reference(), reference.get());
    EXPECT_EQ(header.cRecord(), cRecord.get());
    EXPECT_EQ(header.fRecord(), fRecord.get());
    EXPECT_EQ(header.xRecord(), xRecord.get());
    EXPECT_EQ(header.units(), units.get());
    EXPECT_EQ(header.units()->value1, 54);
    // One count belongs to the local pointer and one to the header, which shows that the setter
    // shares the record instead of copying it.
    EXPECT_EQ(units.use_count(), 2);

    auto otherUnits = boost::make_shared<vy::J_line>(1, 0, 0);
    header.setUnits(otherUnits);
    EXPECT_EQ(header.units(), otherUnits.get());
    // Only the local pointer is left: the header has dropped the replaced record.
    EXPECT_EQ(units.use_count(), 1);

    // An empty pointer is accepted and clears the slot, so the getter goes back to null.
    header.setNameRecord(boost::shared_ptr<vy::K_line>());
    EXPECT_EQ(header.nameRecord(), nullptr);
    EXPECT_EQ(header.extent(), extent.get());
}

}  // namespace
