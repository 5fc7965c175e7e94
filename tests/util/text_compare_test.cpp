#include "util/text_compare.h"

#include <gtest/gtest.h>

namespace {

TEST(EqualsNoCase, AllOverloads) {
    EXPECT_TRUE(equalsNoCase(std::string("Pin"), std::string("PIN")));
    EXPECT_FALSE(equalsNoCase(std::string("a"), std::string("a ")));
    EXPECT_TRUE(equalsNoCase("Pin", std::string("pIN")));
    EXPECT_TRUE(equalsNoCase(std::string("Pin"), "PIN"));
    EXPECT_TRUE(equalsNoCase("Pin", "PIN"));
    EXPECT_FALSE(equalsNoCase("Pin", "Pan"));
    EXPECT_TRUE(equalsNoCase(std::wstring(L"Pin"), std::wstring(L"PIN")));
    EXPECT_FALSE(equalsNoCase(std::wstring(L"a"), std::wstring(L"a ")));
    EXPECT_TRUE(equalsNoCase(L"Pin", std::wstring(L"pIN")));
    EXPECT_TRUE(equalsNoCase(std::wstring(L"Pin"), L"PIN"));
}

TEST(EqualsNoCase, OnlyAsciiLettersFold) {
    EXPECT_FALSE(equalsNoCase("\xC4", "\xE4"));
    EXPECT_FALSE(equalsNoCase("_", "\x7F"));
    // The texts end at their first NUL, as the runtime's comparison reads them.
    EXPECT_TRUE(equalsNoCase(std::string("ab\0x", 4), std::string("AB")));
}

}  // namespace
