/*
 * Covers text splitting, ports, labels, attributes and the rules that decide whether a text is
 * shown. A port takes its pin number from its attributes: a text is split at its first equals
 * sign, and the first attribute whose name is exactly a hash gives the value. Ports, labels and
 * attributes share the records and styles they are given, and getters return null for a style or
 * label that was not set. The display checks read the mode from the record and treat attributes
 * and labels differently.
 */
#include "model/port.h"

#include "examples/host/host_attribute.h"
#include "model/attribute.h"
#include "model/font_style.h"
#include "model/graph_style.h"
#include "model/label.h"
#include "model/port_record.h"
#include "model/property_text.h"
#include "model/style_records.h"
#include "model/text_records.h"

#include <gtest/gtest.h>
#include <boost/make_shared.hpp>

#include <string>
#include <vector>

namespace {

struct SplitRow {
    const char* text;
    const char* before;
    const char* after;
};

// Only the first equals sign separates: a=b=c gives the name a and the value b=c, so a value may
// itself contain the sign.
TEST(PropertyTextTest, PropertySplitAtFirstEquals) {
    // clang-format off
    const SplitRow rows[] = {
        {"REF=U1", "REF", "U1"},
        {"a=b=c",  "a",   "b=c"},
        {"=5",     "",    "5"},
        {"x=",     "x",   ""},
        {"REF",    "REF", ""},    // no "=": the whole text is the name
        {"",       "",    ""},
        {"a:b",    "a:b", ""},    // a colon is no separator here
    };
    // clang-format on
    for (const SplitRow& row : rows) {
        // Adds the row's text to a failure message, since the checks below run once per row.
        SCOPED_TRACE(row.text);
        EXPECT_EQ(vy::propertyName(row.text), row.before);
        EXPECT_EQ(vy::propertyValue(row.text), row.after);
    }
}

// Without a separator the two kinds of split differ: a property text becomes the first part, while
// a text without a colon becomes the second. So REF is a name with no value, but res is a suffix
// with no prefix.
TEST(PropertyTextTest, ColonSplitAtFirstColon) {
    // clang-format off
    const SplitRow rows[] = {
        {"lib:res", "lib", "res"},
        {"a:b:c",   "a",   "b:c"},
        {":res",    "",    "res"},
        {"lib:",    "lib", ""},
        {"res",     "",    "res"},   // no ":": the whole text is the suffix
        {"",        "",    ""},
    };
    // clang-format on
    for (const SplitRow& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(vy::prefixBeforeColon(row.text), row.before);
        EXPECT_EQ(vy::suffixAfterColon(row.text), row.after);
    }
}

// The P_line values play no part in the attribute tests; each call returns a fresh port with no
// attributes.
boost::shared_ptr<vy::CPort> makePort() {
    return boost::make_shared<vy::CPort>(boost::make_shared<vy::P_line>(1, 0, 0, 10, 0, 0, 0, 0));
}

// The search ends at the first attribute named #, even if its value is empty: with "#" followed by
// "#=8" the result is empty, not 8. The name is compared untrimmed, so "# =7" has the name "# "
// and is passed over.
TEST(PortTest, PinNumberIsTheValueOfTheFirstHashAttribute) {
    struct Row {
        const char* name;
        std::vector<std::string> texts;
        const char* expected;
    };
    // clang-format off
    const Row rows[] = {
        {"no attributes",         {},                         ""},
        {"first hash wins",       {"PIN=3", "#=7", "#=8"},    "7"},
        {"hash alone",            {"#", "#=8"},               ""},
        {"empty value",           {"#=", "#=8"},              ""},
        {"blank before equals",   {"# =7"},                   ""},
        {"blank after hash name", {"# =7", "#=9"},            "9"},
        {"value keeps equals",    {"#=1=2"},                  "1=2"},
        {"no hash",               {"PIN=3", "REF=U1"},        ""},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto port = makePort();
        for (const std::string& text : row.texts) {
            port->addAttribute(host::makeAttribute(text));
        }
        EXPECT_EQ(port->pinNumber(), row.expected);
    }
}

TEST(PortTest, EmptyAttributesAreNotAddedAndRecordlessOnesAreSkipped) {
    auto port = makePort();
    port->addAttribute(boost::shared_ptr<vy::CAttribute>());
    // Adding never asks the host for the record; readers skip an attribute that has none.
    port->addAttribute(boost::make_shared<host::CHostAttribute>(boost::shared_ptr<vy::Attr>()));
    // The empty pointer was dropped and the recordless attribute kept, so the count is one.
    EXPECT_EQ(port->attributes().size(), 1u);
    EXPECT_EQ(port->pinNumber(), "");
}

TEST(PortTest, NewPortHoldsOnlyItsRecord) {
    auto record = boost::make_shared<vy::P_line>(3, 1, 2, 3, 4, 5, 6, 7);
    vy::CPort port(record);
    // Reads through a const reference as well, so that const access must give the same answers.
    const vy::CPort& constPort = port;
    EXPECT_EQ(port.record(), record.get());
    EXPECT_EQ(port.style(), nullptr);
    EXPECT_EQ(constPort.style(), nullptr);
    EXPECT_EQ(port.label(), nullptr);
    EXPECT_EQ(constPort.label(), nullptr);
    EXPECT_TRUE(port.attributes().empty());
    EXPECT_TRUE(constPort.attributes().empty());
}

TEST(PortTest, StyleLabelAndAttributesAreSharedAndReplaced) {
    vy::CPort port(boost::make_shared<vy::P_line>(3, 1, 2, 3, 4, 5, 6, 7));
    auto style = boost::make_shared<vy::CGraphStyle>();
    auto label = boost::make_shared<vy::CLabel>(
        boost::make_shared<vy::L_line>(0, 0, 10, 0, 1, 0, 1, 0, "A"));
    auto first = host::makeAttribute("#=1");
    auto second = host::makeAttribute("NAME=x");

    port.setStyle(style);
    port.setLabel(label);
    port.addAttribute(first);
    port.addAttribute(second);

    EXPECT_EQ(port.style(), style.get());
    EXPECT_EQ(port.label(), label.get());
    ASSERT_EQ(port.attributes().size(), 2u);
    EXPECT_EQ(port.attributes()[0], first);
    EXPECT_EQ(port.attributes()[1], second);

    port.setStyle(boost::shared_ptr<vy::CGraphStyle>());
    port.setLabel(boost::shared_ptr<vy::CLabel>());
    EXPECT_EQ(port.style(), nullptr);
    EXPECT_EQ(port.label(), nullptr);
    // With the slots cleared, the local pointers are the sole owners again.
    EXPECT_EQ(style.use_count(), 1);
    EXPECT_EQ(label.use_count(), 1);
}

TEST(LabelTest, NewLabelHasRecordOnly) {
    auto record = boost::make_shared<vy::L_line>(1, 2, 10, 0, 1, 5, 1, 6, "CLK");
    vy::CLabel label(record);
    EXPECT_EQ(label.text(), record.get());
    EXPECT_EQ(label.fontStyle(), nullptr);
    EXPECT_TRUE(label.variants().empty());

    auto style = boost::make_shared<vy::CFontStyle>();
    label.setFontStyle(style);
    EXPECT_EQ(static_cast<const vy::CLabel&>(label).fontStyle(), style.get());
    label.setFontStyle(boost::shared_ptr<vy::CFontStyle>());
    EXPECT_EQ(label.fontStyle(), nullptr);
}

TEST(AttributeTest, NewAttributeHasNoFontStyleNorVariants) {
    auto attribute = host::makeAttribute("REF=U1");
    EXPECT_EQ(attribute->fontStyle(), nullptr);
    EXPECT_TRUE(attribute->variants().empty());

    auto style = boost::make_shared<vy::CFontStyle>();
    attribute->setFontStyle(style);
    const vy::CAttribute& base = *attribute;
    EXPECT_EQ(base.fontStyle(), style.get());
}

TEST(AttributeTest, HostAttributeKeepsItsRecordAndAppliesTheMode) {
    auto record = boost::make_shared<vy::U_line>(1, 2, 10, 0, 1, 1, "VALUE=10k");
    host::CHostAttribute attribute(record);
    vy::CAttribute& base = attribute;
    EXPECT_EQ(base.record(), record.get());
    // The call goes through the base reference and reaches the host's setDisplay, which writes the
    // mode into the shared record and counts the call.
    base.setDisplay(3);
    EXPECT_EQ(record->display, 3);
    EXPECT_EQ(attribute.displayCalls(), 1);
    EXPECT_EQ(base.record(), record.get());
}

// The rule is nonzero, not a range check, so -1 and 7 count as shown.
TEST(DisplayTest, AttributeIsShownUnlessItsModeIsZero) {
    // clang-format off
    const struct { int display; bool shown; } rows[] = {
        {0, false}, {1, true}, {2, true}, {3, true}, {-1, true}, {7, true},
    };
    // clang-format on
    for (const auto& row : rows) {
        SCOPED_TRACE(row.display);
        const vy::A_line record(0, 0, 10, 0, 1, row.display, "REF=U1");
        EXPECT_EQ(vy::isAttributeDisplayed(&record), row.shown);
    }
}

TEST(DisplayTest, MissingRecordsAreNotShown) {
    EXPECT_FALSE(vy::isAttributeDisplayed(nullptr));
    EXPECT_FALSE(vy::isLabelDisplayed(nullptr));
    // Braces are needed here: with parentheses the line would declare a function.
    const vy::CLabel withoutRecord{boost::shared_ptr<vy::L_line>()};
    EXPECT_FALSE(vy::isLabelDisplayed(&withoutRecord));
}

// Labels differ from attributes here: modes 2, 3 and -1 show an attribute but hide a label.
TEST(DisplayTest, LabelIsShownOnlyForModeOne) {
    // clang-format off
    const struct { int display; bool shown; } rows[] = {
        {0, false}, {1, true}, {2, false}, {-1, false}, {3, false},
    };
    // clang-format on
    for (const auto& row : rows) {
        SCOPED_TRACE(row.display);
        // The mode is the seventh argument; the sixth and eighth are 1 in each row, so reading the
        // wrong field would show the label for mode 0.
        const vy::CLabel label(
            boost::make_shared<vy::L_line>(0, 0, 10, 0, 1, 1, row.display, 1, "CLK"));
        EXPECT_EQ(vy::isLabelDisplayed(&label), row.shown);
    }
}

}  // namespace
