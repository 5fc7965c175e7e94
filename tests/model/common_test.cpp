/*
 * Compares shared text constants with literal values, so a single changed character makes the test
 * fail.
 */
#include "model/common.h"

#include <gtest/gtest.h>

namespace {

TEST(CommonConstantsTest, TextsAreExact) {
    EXPECT_EQ(vy::reservedSheetName, "QRV_RESERVED_SHEET");
    EXPECT_EQ(vy::notCommonPropertyName, "$$NotCommonProperty_QRV_RESERVED_SHEET");
    EXPECT_EQ(vy::sheetModifiedMarker, "THIS SHEET WAS MODIFIED BY QUORVEL");
    EXPECT_EQ(vy::sheetAutoUpdatedMarker,
              "THIS SHEET IS AUTOMATICALLY UPDATED BY QUORVEL. PLEASE DO NOT MODIFY.");
    EXPECT_EQ(vy::readOnlySheetProperty, "$$Internal___ReadOnlySheet");
    EXPECT_EQ(vy::barSeparator, "|");
    // ASSERT ends the test on a wrong length, so the two index reads below stay inside the text.
    ASSERT_EQ(vy::newlinePlus.size(), 2u);
    EXPECT_EQ(vy::newlinePlus[0], '\n');
    EXPECT_EQ(vy::newlinePlus[1], '+');
}

}  // namespace
