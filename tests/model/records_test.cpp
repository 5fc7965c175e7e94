/*
 * Checks how record constructors distribute their arguments and what the records answer
 * afterwards. Special cases are the split of a combined name, a number stored as text, default
 * values and an argument order that differs from the field numbering. Copies are independent of
 * the original.
 */
#include "model/records.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// The split is at the first colon, and fullName() puts a colon back only when there is a library.
// So ":res" comes back as "res", while "lib:" keeps its colon with an empty name.
TEST(RecordsTest, ILineSplitsItsCombinedName) {
    struct Row {
        const char* combined;
        const char* library;
        const char* name;
        const char* fullName;
    };
    // clang-format off
    const Row rows[] = {
        {"lib:res",   "lib", "res",   "lib:res"},
        {"res",       "",    "res",   "res"},
        {":res",      "",    "res",   "res"},      // the colon is dropped
        {"lib:",      "lib", "",      "lib:"},
        {"lib:a:b",   "lib", "a:b",   "lib:a:b"},  // later colons stay in the name
        {"",          "",    "",      ""},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.combined);
        const vy::I_line record("id7", row.combined, 1, 2, 3, 4, 0.5f, "t");
        EXPECT_EQ(record.library, row.library);
        EXPECT_EQ(record.name, row.name);
        EXPECT_EQ(record.fullName(), row.fullName);
        EXPECT_EQ(record.id(), "id7");
    }
}

// Both ends of the range are included, since INT32_MIN has no positive counterpart and breaks a
// conversion that negates first.
TEST(RecordsTest, KLineFromANumberHoldsItsDecimalText) {
    // clang-format off
    const struct { std::int32_t number; const char* text; } rows[] = {
        {-42, "-42"}, {0, "0"}, {7, "7"}, {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"},
    };
    // clang-format on
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const vy::K_line record(row.number, "RES");
        EXPECT_EQ(record.first, row.text);
        EXPECT_EQ(record.second, "RES");
    }
    const vy::K_line texts("1", "RES");
    EXPECT_EQ(texts.first, "1");
}

// -1 marks an unset field, which keeps it distinct from a stored 0.
TEST(RecordsTest, QLineWithoutArgumentsIsUnset) {
    const vy::Q_line unset;
    EXPECT_EQ(unset.colour, -1);
    EXPECT_EQ(unset.code, -1);
    EXPECT_EQ(unset.lineStyle, -1);
}

// The sixth argument goes to extra2 and the seventh to extra1, so 6 and 7 look swapped below.
// Reordering the parameters would exchange the two values in callers without a compile error.
TEST(RecordsTest, PLineTakesExtra2AheadOfExtra1) {
    const vy::P_line port(1, 2, 3, 4, 5, 6, 7, 8);
    EXPECT_EQ(port.id, 1);
    EXPECT_EQ(port.x1, 2);
    EXPECT_EQ(port.y1, 3);
    EXPECT_EQ(port.x2, 4);
    EXPECT_EQ(port.y2, 5);
    EXPECT_EQ(port.extra1, 7);
    EXPECT_EQ(port.extra2, 6);
    EXPECT_EQ(port.extra3, 8);
}

void expectSameAttr(const vy::Attr& a, const vy::Attr& b) {
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.size, b.size);
    EXPECT_EQ(a.orientation, b.orientation);
    EXPECT_EQ(a.justification, b.justification);
    EXPECT_EQ(a.display, b.display);
    EXPECT_EQ(a.text, b.text);
}

TEST(RecordsTest, AttributeRecordsStoreTheirFieldsInDeclaredOrder) {
    const vy::A_line a(1, 2, 3, 4, 5, 6, "REF=U1");
    const vy::U_line u(1, 2, 3, 4, 5, 6, "REF=U1");
    EXPECT_EQ(a.x, 1);
    EXPECT_EQ(a.y, 2);
    EXPECT_EQ(a.size, 3);
    EXPECT_EQ(a.orientation, 4);
    EXPECT_EQ(a.justification, 5);
    EXPECT_EQ(a.display, 6);
    EXPECT_EQ(a.text, "REF=U1");
    expectSameAttr(a, u);
}

TEST(RecordsTest, LabelRecordKeepsTextFieldsThenItsThreeValues) {
    const vy::L_line label(1, 2, 3, 4, 5, 6, 7, 8, "CLK");
    // A label record is also a Text; in the argument list its three extra values follow the five
    // numbers of the text and come ahead of the string.
    const vy::Text& asText = label;
    EXPECT_EQ(asText.x, 1);
    EXPECT_EQ(asText.justification, 5);
    EXPECT_EQ(asText.text, "CLK");
    EXPECT_EQ(label.extra1, 6);
    EXPECT_EQ(label.display, 7);
    EXPECT_EQ(label.extra3, 8);
}

TEST(RecordsTest, OnePointRecordsAnswerTheirPoint) {
    const vy::B_line b(3, -4);
    const vy::S_line s(-5, 6);
    // Reads through the interface, so code holding an ISegLine gets the right point for either
    // kind.
    const vy::ISegLine& bLine = b;
    const vy::ISegLine& sLine = s;
    EXPECT_EQ(bLine.point(), std::make_pair(3, -4));
    EXPECT_EQ(bLine.x(), 3);
    EXPECT_EQ(bLine.y(), -4);
    EXPECT_EQ(sLine.point(), std::make_pair(-5, 6));
    EXPECT_EQ(sLine.x(), -5);
    EXPECT_EQ(sLine.y(), 6);
}

TEST(RecordsTest, CopiesDuplicateTextsAndPoints) {
    vy::l_line polyline(std::vector<CPoint>{{1, 2}, {3, 4}});
    const vy::l_line copy = polyline;
    // Changes the original after the copy; a shared vector would show the third point in both.
    polyline.points.push_back({5, 6});
    EXPECT_EQ(copy.points, (std::vector<CPoint>{{1, 2}, {3, 4}}));

    vy::Text text(0, 0, 10, 0, 1, "abc");
    const vy::Text textCopy = text;
    text.text += "d";
    EXPECT_EQ(textCopy.text, "abc");
}

}  // namespace
