/*
 * Covers CSymbol: its lists of attributes, figures and ports, port lookup by id, the choice of its
 * name and the changing of attribute display. Entries are shared and kept in the order of adding;
 * empty pointers and ports or figures without a record are refused. Lookup by id and by attribute
 * name both settle on the first match. The name depends on the symbol's own name and on the
 * header's name record together.
 */
#include "model/symbol.h"

#include "examples/host/host_attribute.h"
#include "model/figure.h"
#include "model/header.h"
#include "model/port.h"
#include "model/records.h"

#include <gtest/gtest.h>
#include <boost/make_shared.hpp>

#include <string>
#include <vector>

namespace {

// The id is the first field of the record and is what CSymbol::port() looks up; the other values
// are filler.
boost::shared_ptr<vy::CPort> makePort(int id) {
    return boost::make_shared<vy::CPort>(boost::make_shared<vy::P_line>(id, 0, 0, 10, 0, 0, 0, 0));
}

// The second text of the K_line carries the name; the first plays no part in it.
boost::shared_ptr<vy::CHeader> headerNamed(const std::string& name) {
    auto header = boost::make_shared<vy::CHeader>();
    header->setNameRecord(boost::make_shared<vy::K_line>("1", name));
    return header;
}

TEST(SymbolTest, NewSymbolIsEmpty) {
    vy::CSymbol symbol;
    const vy::CSymbol& constSymbol = symbol;
    EXPECT_EQ(symbol.header(), nullptr);
    EXPECT_EQ(constSymbol.header(), nullptr);
    EXPECT_TRUE(symbol.attributes().empty());
    EXPECT_TRUE(symbol.figures().empty());
    EXPECT_TRUE(symbol.ports().empty());
    // An id that was not added gives null rather than an error.
    EXPECT_EQ(symbol.port(0), nullptr);
    EXPECT_EQ(constSymbol.port(-1), nullptr);
    EXPECT_EQ(symbol.name(), "");
    EXPECT_FALSE(symbol.setAttributeDisplay("", 1));
    EXPECT_FALSE(symbol.setAttributeDisplay("REF", 1));
}

TEST(SymbolTest, ListsKeepInsertionOrderAndShareTheirEntries) {
    vy::CSymbol symbol;
    auto header = boost::make_shared<vy::CHeader>();
    auto first = boost::make_shared<vy::CFigure>(boost::make_shared<vy::c_line>(0, 0, 5));
    auto second = boost::make_shared<vy::CFigure>(boost::make_shared<vy::b_line>(0, 0, 5, 5));
    auto attribute = host::makeAttribute("REF=U1");

    symbol.setHeader(header);
    symbol.addFigure(first);
    symbol.addFigure(second);
    symbol.addAttribute(attribute);

    EXPECT_EQ(symbol.header(), header.get());
    ASSERT_EQ(symbol.figures().size(), 2u);
    EXPECT_EQ(symbol.figures()[0], first);
    EXPECT_EQ(symbol.figures()[1], second);
    ASSERT_EQ(symbol.attributes().size(), 1u);
    EXPECT_EQ(symbol.attributes()[0], attribute);
    EXPECT_EQ(header.use_count(), 2);

    // An empty pointer detaches the header and gives up the symbol's share of it.
    symbol.setHeader(boost::shared_ptr<vy::CHeader>());
    EXPECT_EQ(symbol.header(), nullptr);
    EXPECT_EQ(header.use_count(), 1);
}

// The second port with id 5 stays in the list, so three ports are counted, but lookup still
// answers the one added first.
TEST(SymbolTest, PortIndexKeepsTheFirstPortOfEachId) {
    vy::CSymbol symbol;
    auto firstFive = makePort(5);
    auto secondFive = makePort(5);
    auto seven = makePort(7);
    symbol.addPort(firstFive);
    symbol.addPort(secondFive);
    symbol.addPort(seven);

    const vy::CSymbol& constSymbol = symbol;
    EXPECT_EQ(symbol.ports().size(), 3u);
    EXPECT_EQ(symbol.port(5), firstFive.get());
    EXPECT_EQ(constSymbol.port(5), firstFive.get());
    EXPECT_EQ(symbol.port(7), seven.get());
    EXPECT_EQ(symbol.port(6), nullptr);
}

TEST(SymbolTest, EmptyEntriesAreNotAdded) {
    vy::CSymbol symbol;
    symbol.addPort(boost::shared_ptr<vy::CPort>());
    // Without a P_line there is no id to index, so such a port is refused.
    symbol.addPort(boost::make_shared<vy::CPort>(boost::shared_ptr<vy::P_line>()));
    symbol.addFigure(boost::shared_ptr<vy::CFigure>());
    symbol.addFigure(boost::make_shared<vy::CFigure>(boost::shared_ptr<vy::IGraph>()));
    symbol.addAttribute(boost::shared_ptr<vy::CAttribute>());
    EXPECT_TRUE(symbol.ports().empty());
    EXPECT_TRUE(symbol.figures().empty());
    EXPECT_TRUE(symbol.attributes().empty());

    // An attribute's record is the host's to give at any time: it is kept, and readers that
    // find no record pass it over.
    symbol.addAttribute(boost::make_shared<host::CHostAttribute>(boost::shared_ptr<vy::Attr>()));
    EXPECT_EQ(symbol.attributes().size(), 1u);
    // An attribute without a record must not count as one with an empty name.
    EXPECT_FALSE(symbol.setAttributeDisplay("", 1));

    // The index still counts positions of the ports that were added.
    auto port = makePort(4);
    // The refused ports took no position, so id 4 leads to the one port in the list.
    symbol.addPort(port);
    EXPECT_EQ(symbol.port(4), port.get());
}

// A header name replaces the symbol's own name only if the two are equal when case is ignored: RES
// wins over Res, but RES2 and RE leave Res in place. So the header can settle the case of the
// letters, not the name itself.
TEST(SymbolTest, NameRule) {
    struct Row {
        const char* name;
        bool withHeader;
        bool withNameRecord;
        const char* headerName;
        const char* expected;
    };
    // clang-format off
    const Row rows[] = {
        {"header case wins",       true,  true,  "RES",  "RES"},
        {"same case",              true,  true,  "Res",  "Res"},
        {"different names",        true,  true,  "RES2", "Res"},
        {"prefix only",            true,  true,  "RE",   "Res"},
        {"header without name",    true,  false, "",     "Res"},
        {"no header",              false, false, "",     "Res"},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        vy::CSymbol symbol;
        symbol.setName("Res");
        if (row.withHeader) {
            symbol.setHeader(row.withNameRecord ? headerNamed(row.headerName)
                                                : boost::make_shared<vy::CHeader>());
        }
        EXPECT_EQ(symbol.name(), row.expected);
    }
}

// RES in the first text equals res when case is ignored, so a name rule that read the wrong text
// of the record would fail here.
TEST(SymbolTest, NameRecordFirstTextPlaysNoPart) {
    vy::CSymbol symbol;
    symbol.setName("res");
    auto header = boost::make_shared<vy::CHeader>();
    header->setNameRecord(boost::make_shared<vy::K_line>("RES", "other"));
    symbol.setHeader(header);
    EXPECT_EQ(symbol.name(), "res");
}

// Keeps the concrete host attributes beside the symbol that shares them, so a test can act through
// the symbol and read the call counts here.
class SetAttributeDisplayTest : public ::testing::Test {
protected:
    void add(const std::string& text) {
        // Each attribute starts with mode 1, so a 1 read later means unchanged.
        attributes.push_back(host::makeAttribute(text, 1));
        symbol.addAttribute(attributes.back());
    }

    std::vector<int> displayCalls() const {
        std::vector<int> calls;
        for (const auto& attribute : attributes) {
            calls.push_back(attribute->displayCalls());
        }
        return calls;
    }

    vy::CSymbol symbol;
    std::vector<boost::shared_ptr<host::CHostAttribute>> attributes;
};

TEST_F(SetAttributeDisplayTest, ChangesTheFirstMatchOnly) {
    add("REF=U1");
    add("VALUE=10k");
    add("REF=U2");

    EXPECT_TRUE(symbol.setAttributeDisplay("REF", 3));
    // The second REF attribute is neither changed nor called, though its name matches.
    EXPECT_EQ(displayCalls(), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(attributes[0]->record()->display, 3);
    EXPECT_EQ(attributes[2]->record()->display, 1);

    EXPECT_TRUE(symbol.setAttributeDisplay("VALUE", 0));
    EXPECT_EQ(displayCalls(), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(attributes[1]->record()->display, 0);
}

TEST_F(SetAttributeDisplayTest, ComparesTheWholeNameWithCase) {
    add("REF=U1");
    add("VALUE=10k");
    // These fail for different reasons: wrong case, a mere prefix, the separator or value
    // included, and a leading blank.
    for (const char* name : {"ref", "RE", "REF=", "REF=U1", "VALUE=10k", " REF"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(symbol.setAttributeDisplay(name, 2));
    }
    EXPECT_EQ(displayCalls(), (std::vector<int>{0, 0}));
}

TEST_F(SetAttributeDisplayTest, NamePartOfTextsWithoutOrWithLeadingEquals) {
    add("REF");
    add("=5");
    EXPECT_TRUE(symbol.setAttributeDisplay("REF", 2));
    // The text "=5" has an empty name, so a search for the empty name finds it.
    EXPECT_TRUE(symbol.setAttributeDisplay("", 3));
    EXPECT_EQ(displayCalls(), (std::vector<int>{1, 1}));
    EXPECT_EQ(attributes[1]->record()->display, 3);
}

}  // namespace
