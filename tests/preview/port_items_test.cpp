/*
 * Checks the two ways of turning a list of ports into graphics items. VyPortsToQGraphicsItems
 * gathers all ports in one group: ordinary label and attribute texts come first in port order,
 * then one QGraphicsLines per distinct pen, which collects pin lines and the segments of stroke
 * texts. buildPortGroups gives each port a group of its own, with the pin line first and the texts
 * after it. The tests fill ports, build, and read the children by index, taking expected pens and
 * segments from the same style cache and fonts that the builders use.
 */
#include "preview/port_items.h"

#include "examples/host/host_attribute.h"
#include "model/label.h"
#include "model/port.h"
#include "model/records.h"
#include "preview/graphics_lines.h"
#include "preview/text_items.h"
#include "tests/preview/items_fixture.h"
#include "tests/preview/qt_printers.h"
#include "tests/preview/symbol_fixtures.h"

#include <QFont>
#include <QGraphicsLineItem>
#include <QGraphicsTextItem>

#include <gtest/gtest.h>
#include <boost/make_shared.hpp>

#include <memory>
#include <string>
#include <vector>

namespace vysp {
namespace {

using testing_host::ownFontStyle;
using testing_host::ownStyle;

// Entered in the font table at index 4 by the fixture. Texts whose style names that index become
// line segments; those without a style use the host's default font and become QGraphicsTextItems.
const tpw::FontDescription kRoman{"STROKE:ROMAN", false, false, false};

// Without a style the port is left unstyled, so the host's port style applies. The end points are
// in symbol units: (0, -100) ends up at (0, 1000) in the scene.
boost::shared_ptr<vy::CPort> makePort(int x1, int y1, int x2, int y2,
                                      const boost::shared_ptr<vy::CGraphStyle>& style = {}) {
    auto port =
        boost::make_shared<vy::CPort>(boost::make_shared<vy::P_line>(1, x1, y1, x2, y2, 0, 0, 0));
    if (style) {
        port->setStyle(style);
    }
    return port;
}

// The expected stroke segments below repeat the placement 0, 0, 10, 0, 1 given here, so a change
// to it has to be made in both places.
boost::shared_ptr<vy::CLabel> makeLabel(const std::string& text, int display,
                                        const boost::shared_ptr<vy::CFontStyle>& style = {}) {
    auto label = boost::make_shared<vy::CLabel>(
        boost::make_shared<vy::L_line>(0, 0, 10, 0, 1, 0, display, 0, text));
    if (style) {
        label->setFontStyle(style);
    }
    return label;
}

// Display 1 draws the text in full, so "#=2" appears as segments for all three characters. The
// style's font index 4 is what makes it a stroke text.
boost::shared_ptr<host::CHostAttribute> strokeAttribute(const std::string& text, int colour) {
    auto attribute = host::makeAttribute(text, 1);
    attribute->setFontStyle(ownFontStyle(colour, 4));
    return attribute;
}

// The marker lets a child of the wrong type fail the string comparison instead of crashing the
// test.
QString textOf(const QGraphicsItem* item) {
    const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
    return text ? text->toPlainText() : QString("<not a text item>");
}

class PortItemsTest : public testing_host::PreviewItemsTest {
protected:
    // The base fixture is constructed first, so its context is ready for the builder. Its default
    // root also provides the stroke fonts that the segment comparisons need.
    PortItemsTest() : builder(context) { settings.mapper.fonts[4] = kRoman; }

    std::unique_ptr<QGraphicsItemGroup> buildPorts() {
        return std::unique_ptr<QGraphicsItemGroup>(builder.build(ports));
    }

    // The segments of a stroke text as the text items draw them.
    QVector<QLineF> strokeLines(const vy::Text& text) {
        // Uses the library's own conversion, so the tests check how segments are grouped and
        // ordered, not the shapes of the letters.
        return strokeTextLines(context, kRoman, text);
    }

    // Reads the settings field directly instead of asking for the port style, so it does not
    // disturb the call counts. The pen is copied out of the cache.
    QPen portPen() { return *styles.penAndBrush(settings.port).first; }

    VyPortsToQGraphicsItems builder;
    vy::PortList ports;
};

TEST_F(PortItemsTest, NoPortsGiveAnEmptyGroup) {
    const auto group = buildPorts();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->childItems().isEmpty());
    EXPECT_EQ(group->parentItem(), nullptr);
    EXPECT_EQ(group->scene(), nullptr);
}

TEST_F(PortItemsTest, PinLinesOfOnePenShareOneLineSet) {
    ports = {makePort(0, 0, 0, -100), makePort(10, 0, 10, -100), makePort(20, 0, 20, -100)};
    const auto group = buildPorts();
    ASSERT_EQ(group->childItems().size(), 1);
    auto* lines = childAt<QGraphicsLines>(group.get(), 0);
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->pen(), portPen());
    // Each pin runs from y = 0 to -100, which becomes 0 to 1000 after scaling by ten and flipping;
    // the x values 0, 10 and 20 become 0, 100 and 200.
    EXPECT_EQ(lines->lines(),
              (QVector<QLineF>{{0, 0, 0, 1000}, {100, 0, 100, 1000}, {200, 0, 200, 1000}}));
    EXPECT_EQ(lines->boundingRect(), QRectF(0, 1000, 200, -1000));
    // The scene coordinates are in the lines themselves, so the item stays at the origin.
    EXPECT_EQ(lines->pos(), QPointF(0, 0));
    EXPECT_EQ(settings.callsOf("portStyle"), 3) << "once per port";
}

TEST_F(PortItemsTest, PinLineMapsToTheSceneAndBoundsItsLineSet) {
    ports = {makePort(0, 0, 0, -100)};
    const auto group = buildPorts();
    auto* lines = childAt<QGraphicsLines>(group.get(), 0);
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->lines(), QVector<QLineF>{QLineF(0, 0, 0, 1000)});
    // A vertical line has width 0, and the rectangle starts at the larger y.
    EXPECT_EQ(lines->boundingRect(), QRectF(0, 1000, 0, -1000));
}

TEST_F(PortItemsTest, LineSetsFollowTheOrderOfTheirPensFirstUse) {
    // The first and third port have separate style objects with equal values, so sharing a line
    // set depends on the resulting pen, not on the object. The third line joins the red set
    // although a blue one came in between.
    ports = {makePort(0, 0, 1, 1, ownStyle(0xFF0000, 0)),
             makePort(2, 2, 3, 3, ownStyle(0x0000FF, 0)),
             makePort(4, 4, 5, 5, ownStyle(0xFF0000, 0))};
    const auto group = buildPorts();
    ASSERT_EQ(group->childItems().size(), 2);
    auto* red = childAt<QGraphicsLines>(group.get(), 0);
    auto* blue = childAt<QGraphicsLines>(group.get(), 1);
    ASSERT_NE(red, nullptr);
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(red->pen().color(), QColor(255, 0, 0));
    EXPECT_EQ(red->lines(), (QVector<QLineF>{{0, 0, 10, -10}, {40, -40, 50, -50}}));
    EXPECT_EQ(blue->pen().color(), QColor(0, 0, 255));
    EXPECT_EQ(blue->lines().size(), 1);
}

TEST_F(PortItemsTest, LabelIsDrawnOnlyWhenItsDisplayFieldIsOne) {
    struct Case {
        const char* name;
        boost::shared_ptr<vy::CLabel> label;
        bool drawn;
    };
    // clang-format off
    const Case cases[] = {
        {"display 1",  makeLabel("CLK", 1),  true},
        {"display 2",  makeLabel("CLK", 2),  false},
        {"display 0",  makeLabel("CLK", 0),  false},
        {"display -1", makeLabel("CLK", -1), false},
        {"no label",   nullptr,              false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The settings live through all cases, so without clearing the log the counts would add up
        // from case to case.
        settings.calls.clear();
        auto port = makePort(0, 0, 0, -10);
        port->setLabel(c.label);
        ports = {port};
        const auto group = buildPorts();
        // The pin line is there in every case; a drawn label adds one text item before it.
        ASSERT_EQ(group->childItems().size(), c.drawn ? 2 : 1);
        if (c.drawn) {
            EXPECT_EQ(textOf(group->childItems()[0]), QString("CLK"));
        }
        EXPECT_NE(dynamic_cast<QGraphicsLines*>(group->childItems().back()), nullptr)
            << "the pin line comes last";
        // A label that is not drawn must not cause any question to the host.
        EXPECT_EQ(settings.callsOf("labelFont"), c.drawn ? 1 : 0);
        EXPECT_EQ(settings.callsOf("labelColor"), c.drawn ? 1 : 0);
    }
}

TEST_F(PortItemsTest, TextsLieUnderTheLineSetsInPortOrder) {
    auto first = makePort(0, 0, -20, 0);
    first->setLabel(makeLabel("IN", 1));
    first->addAttribute(host::makeAttribute("VALUE=10k", 3));
    // Display 0 adds nothing, while display 3 above draws only the value, "10k", and display 2
    // below only the name, "#".
    first->addAttribute(host::makeAttribute("HIDDEN=1", 0));
    auto second = makePort(100, 0, 120, 0);
    second->setLabel(makeLabel("OUT", 1));
    second->addAttribute(strokeAttribute("#=2", 0x00FF00));
    second->addAttribute(host::makeAttribute("#=2", 2));
    ports = {first, second};

    const auto group = buildPorts();
    const auto children = group->childItems();
    ASSERT_EQ(children.size(), 6);
    EXPECT_EQ(textOf(children[0]), QString("IN"));
    EXPECT_EQ(textOf(children[1]), QString("10k"));
    EXPECT_EQ(textOf(children[2]), QString("OUT"));
    EXPECT_EQ(textOf(children[3]), QString("#"));
    // Both pins share the default pen and form the first line set, because a pin line used its pen
    // before the stroke text brought in the green one. The stroke text therefore comes after all
    // ordinary texts, although its attribute precedes the one drawn as "#".
    auto* pins = dynamic_cast<QGraphicsLines*>(children[4]);
    auto* stroke = dynamic_cast<QGraphicsLines*>(children[5]);
    ASSERT_NE(pins, nullptr);
    ASSERT_NE(stroke, nullptr);
    EXPECT_EQ(pins->lines().size(), 2);
    EXPECT_EQ(stroke->lines(), strokeLines(vy::Text(0, 0, 10, 0, 3, "#=2")));
    EXPECT_EQ(stroke->pen(), makeStrokePen(0x00FF00));
    for (QGraphicsItem* child : children) {
        EXPECT_EQ(child->zValue(), 0.0);
        // Text items get some flags from Qt's own constructor, so they are compared with a fresh
        // text item instead of with no flags.
        const bool text = dynamic_cast<QGraphicsTextItem*>(child) != nullptr;
        EXPECT_EQ(child->flags(),
                  text ? QGraphicsTextItem().flags() : QGraphicsItem::GraphicsItemFlags())
            << "only the flags Qt gives the item's type";
    }
    // The attributes shown as "10k", "#=2" and "#" count, including the one with its own font
    // style; the hidden one does not.
    EXPECT_EQ(settings.callsOf("attributeFont"), 3) << "once per drawn attribute";
}

TEST_F(PortItemsTest, PortAttributeTextIsPlacedLikeAnyTextItem) {
    auto port = makePort(0, 0, 0, 0);
    auto attribute = boost::make_shared<host::CHostAttribute>(
        boost::make_shared<vy::A_line>(100, 200, 50, 0, 5, 3, "VALUE=10k"));
    port->addAttribute(attribute);
    ports = {port};
    const auto group = buildPorts();
    auto* item = childAt<QGraphicsTextItem>(group.get(), 0);
    ASSERT_NE(item, nullptr);
    // Built from the same placement values as the attribute record and with "10k" already cut out,
    // so any difference comes from the way the port builder passes them on.
    std::unique_ptr<QGraphicsTextItem> alone(makeTextItem(
        context, settings.attribute, vy::Text(100, 200, 50, 0, 5, "10k"), settings.attributeRgb));
    EXPECT_EQ(item->toPlainText(), QString("10k"));
    EXPECT_EQ(item->pos(), alone->pos());
    EXPECT_EQ(item->font(), alone->font());
    EXPECT_EQ(item->defaultTextColor(), alone->defaultTextColor());
}

TEST_F(PortItemsTest, StrokeTextsOfOnePenJoinOneLineSetInOrder) {
    auto first = makePort(0, 0, 0, -10);
    first->setLabel(makeLabel("A", 1, ownFontStyle(0x00FF00, 4)));
    auto second = makePort(50, 0, 50, -10);
    second->addAttribute(strokeAttribute("#=7", 0x00FF00));
    second->addAttribute(strokeAttribute("#=8", 0x0000FF));
    ports = {first, second};

    const auto group = buildPorts();
    ASSERT_EQ(group->childItems().size(), 3) << "pin lines, green texts, blue text";
    // Index 0 holds the pin lines, whose pen is used first.
    auto* green = childAt<QGraphicsLines>(group.get(), 1);
    auto* blue = childAt<QGraphicsLines>(group.get(), 2);
    ASSERT_NE(green, nullptr);
    ASSERT_NE(blue, nullptr);
    const QVector<QLineF> label = strokeLines(vy::Text(0, 0, 10, 0, 1, "A"));
    const QVector<QLineF> attribute = strokeLines(vy::Text(0, 0, 10, 0, 3, "#=7"));
    // Without this check missing fonts would make both sides empty, and the comparison would pass
    // without proving anything.
    ASSERT_FALSE(label.isEmpty());
    // A label and an attribute of different ports share the set because their colours are equal;
    // their segments follow each other in port order.
    EXPECT_EQ(green->lines(), label + attribute);
    EXPECT_EQ(blue->lines(), strokeLines(vy::Text(0, 0, 10, 0, 3, "#=8")));
}

TEST_F(PortItemsTest, AttributesWithoutRecordsAndEmptyPortsAreSkipped) {
    auto port = makePort(0, 0, 0, -10);
    port->attributes().push_back(
        boost::make_shared<host::CHostAttribute>(boost::shared_ptr<vy::Attr>()));
    // The lists are filled directly with null entries, and a null port follows below. None of them
    // may stop the valid port's pin line from being drawn.
    port->attributes().push_back(nullptr);
    ports = {port, nullptr};
    const auto group = buildPorts();
    ASSERT_EQ(group->childItems().size(), 1);
    EXPECT_NE(childAt<QGraphicsLines>(group.get(), 0), nullptr);
}

TEST_F(PortItemsTest, EachBuildStartsAFreshGroupAndPenList) {
    ports = {makePort(0, 0, 0, -10)};
    const auto first = buildPorts();
    // The same builder runs twice while the first group is still alive, so the two addresses
    // cannot coincide through reused memory.
    const auto second = buildPorts();
    ASSERT_NE(first.get(), second.get());
    auto* again = childAt<QGraphicsLines>(second.get(), 0);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->lines().size(), 1) << "not added to the first build's line set";
    // The second build must not have added to the first group's line set either.
    EXPECT_EQ(childAt<QGraphicsLines>(first.get(), 0)->lines().size(), 1);
}

TEST_F(PortItemsTest, SecondFormGivesEachPortItsOwnGroup) {
    auto first = makePort(0, 0, 0, -100);
    first->setLabel(makeLabel("IN", 1));
    first->addAttribute(strokeAttribute("#=1", 0x00FF00));
    first->addAttribute(host::makeAttribute("VALUE=10k", 3));
    auto second = makePort(10, 0, 10, -100, ownStyle(0x0000FF, 0));
    second->setLabel(makeLabel("OUT", 2));
    ports = {first, second};

    const std::vector<QGraphicsItemGroup*> groups = buildPortGroups(context, ports);
    // The groups come back as raw pointers that the caller must delete. This vector takes them
    // over, while the plain one stays in use for reading.
    std::vector<std::unique_ptr<QGraphicsItemGroup>> owned(groups.begin(), groups.end());
    ASSERT_EQ(groups.size(), 2u);

    const auto a = groups[0]->childItems();
    // Pin line, label, stroke text, ordinary text: unlike in the shared group, the pin comes first
    // and the stroke text keeps its place among the attributes.
    ASSERT_EQ(a.size(), 4);
    auto* line = dynamic_cast<QGraphicsLineItem*>(a[0]);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->line(), QLineF(0, 0, 0, 1000));
    EXPECT_EQ(line->pen(), portPen());
    EXPECT_EQ(textOf(a[1]), QString("IN"));
    auto* stroke = dynamic_cast<QGraphicsLines*>(a[2]);
    ASSERT_NE(stroke, nullptr);
    EXPECT_EQ(stroke->lines(), strokeLines(vy::Text(0, 0, 10, 0, 3, "#=1")));
    EXPECT_EQ(textOf(a[3]), QString("10k"));

    const auto b = groups[1]->childItems();
    ASSERT_EQ(b.size(), 1) << "label hidden, no attributes";
    auto* blue = dynamic_cast<QGraphicsLineItem*>(b[0]);
    ASSERT_NE(blue, nullptr);
    // The second port's own style is used, so its pen differs from the host default seen in the
    // first group.
    EXPECT_EQ(blue->pen().color(), QColor(0, 0, 255));
}

}  // namespace
}  // namespace vysp
