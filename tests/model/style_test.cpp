/*
 * Covers the two style kinds, variant lists and text elements. A style holds its own record and a
 * base style in separate slots, with the base reachable through IStyle. A text element writes its
 * text line first and then one line per variant, but writes nothing at all without a text record.
 * Records are shared through pointers, while variant lists are copied.
 */
#include "model/font_style.h"
#include "model/graph_style.h"
#include "model/style_records.h"
#include "model/text_element.h"
#include "model/text_records.h"
#include "model/variants.h"

#include <gtest/gtest.h>
#include <boost/make_shared.hpp>

#include <sstream>

namespace {

// Runs the same base style checks for both kinds; the fixture itself has no state.
template <class T>
class StyleKindTest : public ::testing::Test {};

using StyleKinds = ::testing::Types<vy::CFontStyle, vy::CGraphStyle>;
TYPED_TEST_SUITE(StyleKindTest, StyleKinds);

TYPED_TEST(StyleKindTest, BaseStyleIsIndependentAndReadThroughTheInterface) {
    TypeParam style;
    vy::IStyle& asInterface = style;
    EXPECT_EQ(asInterface.baseStyle(), nullptr);

    auto base = boost::make_shared<vy::Q_line>(3, 4, 5);
    asInterface.setBaseStyle(base);
    EXPECT_EQ(asInterface.baseStyle(), base.get());
    // The value set through the interface must be seen through the concrete type too, so both lead
    // to a single slot.
    EXPECT_EQ(style.baseStyle(), base.get());

    asInterface.setBaseStyle(boost::shared_ptr<vy::Q_line>());
    EXPECT_EQ(asInterface.baseStyle(), nullptr);
    // Clearing the slot gives up the style's share.
    EXPECT_EQ(base.use_count(), 1);
}

TEST(StyleTest, FontStyleRecordAndBaseStyleAreIndependent) {
    vy::CFontStyle style;
    EXPECT_EQ(style.fontStyle(), nullptr);
    auto record = boost::make_shared<vy::FontStyle>(0xff0000, 2);
    style.setFontStyle(record);
    EXPECT_EQ(style.fontStyle(), record.get());
    EXPECT_EQ(style.baseStyle(), nullptr);

    auto base = boost::make_shared<vy::Q_line>();
    style.setBaseStyle(base);
    // Clears the font record after the base is set, to show that neither setter touches the other
    // slot.
    style.setFontStyle(boost::shared_ptr<vy::FontStyle>());
    EXPECT_EQ(style.fontStyle(), nullptr);
    EXPECT_EQ(style.baseStyle(), base.get());
}

TEST(StyleTest, GraphStyleRecordAndBaseStyleAreIndependent) {
    vy::CGraphStyle style;
    EXPECT_EQ(style.graphStyle(), nullptr);
    auto base = boost::make_shared<vy::Q_line>(1, 2, 3);
    style.setBaseStyle(base);
    EXPECT_EQ(style.graphStyle(), nullptr);

    auto record = boost::make_shared<vy::GraphStyle>(0x00ff00, 1, 2, 3);
    style.setGraphStyle(record);
    EXPECT_EQ(style.graphStyle(), record.get());
    EXPECT_EQ(style.baseStyle(), base.get());
    style.setGraphStyle(boost::shared_ptr<vy::GraphStyle>());
    EXPECT_EQ(style.graphStyle(), nullptr);
}

TEST(VariantsTest, VariantsReturnsACopySharingTheRecords) {
    vy::CVariants holder;
    EXPECT_TRUE(holder.variants().empty());

    const vy::VariantList list{boost::make_shared<vy::TextVariant>(1, 2, 3, 4, 5),
                               boost::make_shared<vy::TextVariant>(6, 7, 8, 9, 10)};
    holder.setVariants(list);

    vy::VariantList copy = holder.variants();
    // Equality of shared pointers compares addresses, so this holds only if the copied list points
    // to the same records.
    EXPECT_EQ(copy, list);
    // Grows the returned list; the holder must not notice.
    copy.push_back(boost::make_shared<vy::TextVariant>(0, 0, 0, 0, 0));
    EXPECT_EQ(holder.variants(), list);

    holder.setVariants(vy::VariantList());
    EXPECT_TRUE(holder.variants().empty());
}

TEST(VariantsTest, WriteVariantsWritesOneLinePerVariantInOrder) {
    std::ostringstream empty;
    // An empty list writes nothing, not even a newline.
    vy::writeVariants(empty, vy::VariantList());
    EXPECT_EQ(empty.str(), "");

    std::ostringstream out;
    vy::writeVariants(out, {boost::make_shared<vy::TextVariant>(1, 2, 3, 4, 5),
                            boost::make_shared<vy::TextVariant>(-1, 0, 0, 0, 9)});
    EXPECT_EQ(out.str(), "|TVRNT 1 2 3 4 5\n|TVRNT -1 0 0 0 9\n");
}

// An empty pointer is passed over without a blank line, and the entries after it are still
// written.
TEST(VariantsTest, WriteVariantsSkipsEmptyEntries) {
    std::ostringstream out;
    vy::writeVariants(out, {boost::shared_ptr<vy::TextVariant>(),
                            boost::make_shared<vy::TextVariant>(1, 2, 3, 4, 5)});
    EXPECT_EQ(out.str(), "|TVRNT 1 2 3 4 5\n");
}

TEST(TextElementTest, WithoutRecordWritesNothing) {
    vy::CText text{boost::shared_ptr<vy::Text>()};
    // Variants are present here, yet they are withheld too when the text record is missing.
    text.setVariants({boost::make_shared<vy::TextVariant>(1, 2, 3, 4, 5)});
    std::ostringstream out;
    out << text;
    EXPECT_EQ(out.str(), "");
}

TEST(TextElementTest, KeepsItsRecordAndStartsWithoutVariants) {
    auto record = boost::make_shared<vy::Text>(1, 2, 10, 0, 1, "t");
    vy::CText text(record);
    EXPECT_EQ(text.text(), record.get());
    EXPECT_TRUE(text.variants().empty());
}

TEST(TextElementTest, WritesItsTextLineThenItsVariants) {
    vy::CText text(boost::make_shared<vy::Text>(10, -20, 50, 1, 0x43, "R 1 k"));
    std::ostringstream plain;
    plain << text;
    // 0x43 is written in decimal as 67, and without variants the text line ends the output.
    EXPECT_EQ(plain.str(), "T 10 -20 50 1 67 R 1 k\n");

    text.setVariants({boost::make_shared<vy::TextVariant>(1, 2, 3, 4, 5),
                      boost::make_shared<vy::TextVariant>(6, 7, 8, 9, 10)});
    std::ostringstream withVariants;
    withVariants << text;
    EXPECT_EQ(withVariants.str(), "T 10 -20 50 1 67 R 1 k\n|TVRNT 1 2 3 4 5\n|TVRNT 6 7 8 9 10\n");
}

}  // namespace
