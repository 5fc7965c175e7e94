/*
 * Checks how a symbol's figures, texts, attributes and ports turn into Qt graphics items. The
 * early tests call one builder at a time and look at the geometry, pen and brush of the item it
 * returns; the later ones fill the fixture's symbol and call build(), then examine the children of
 * the resulting group by position. Settings and symbol contents are read while items are made, so
 * a test sets them up first. The call counts in settings and the entries in styles accumulate over
 * a test.
 */
#include "preview/figure_items.h"

#include "examples/host/host_attribute.h"
#include "model/font_style.h"
#include "model/port.h"
#include "preview/graphics_lines.h"
#include "tests/preview/items_fixture.h"
#include "tests/preview/qt_printers.h"
#include "tests/preview/symbol_fixtures.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsItemGroup>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>

#include <gtest/gtest.h>

#include <memory>

namespace vysp {
namespace {

using testing_host::addFigure;
using testing_host::addPolyline;
using testing_host::ownStyle;

// Over a root without fill bitmaps.
class FigureItemsTest : public testing_host::PreviewItemsTest {
protected:
    // With no bitmaps to load from this root, fill styles come out as Qt's built-in patterns. The
    // tests that expect FDiagPattern and CrossPattern depend on that.
    FigureItemsTest() : PreviewItemsTest("/nonexistent/root") {}
};

TEST_F(FigureItemsTest, BoxCornersInEitherOrderGiveTheSameRectangle) {
    // Scene units are ten times the model's and y is negated. The corner with the smaller x and y,
    // (0, 5), becomes (0, -50), and the box height of 15 becomes -150 because larger model y lies
    // further up in the scene.
    const QRectF expected(0, -50, 100, -150);
    for (const vy::b_line& box : {vy::b_line(10, 20, 0, 5), vy::b_line(0, 5, 10, 20)}) {
        // The builder returns a raw pointer to an item with neither parent nor scene, so the test
        // has to own and delete it.
        std::unique_ptr<QGraphicsRectItem> item(makeRectItem(context, box, nullptr));
        EXPECT_EQ(item->rect(), expected);
        EXPECT_EQ(item->pos(), QPointF(0, 0));
        EXPECT_EQ(item->parentItem(), nullptr);
        EXPECT_EQ(item->scene(), nullptr);
    }
}

TEST_F(FigureItemsTest, CirclesAndArcsAreWholeEllipses) {
    std::unique_ptr<QGraphicsEllipseItem> circle(
        makeCircleItem(context, vy::c_line(100, 100, 10), nullptr));
    // Centre (100, 100) with radius 10 starts at model corner (90, 90), which maps to (900, -900);
    // the diameter of 20 gives 200 and, with y flipped, -200.
    EXPECT_EQ(circle->rect(), QRectF(900, -900, 200, -200));
    // Qt counts angles in sixteenths of a degree, so 360 * 16 is a full turn.
    EXPECT_EQ(circle->spanAngle(), 360 * 16);

    std::unique_ptr<QGraphicsEllipseItem> dot(
        makeCircleItem(context, vy::c_line(7, 8, 0), nullptr));
    // Radius 0 still yields an item, with an empty rectangle at the scaled centre.
    EXPECT_EQ(dot->rect(), QRectF(70, -80, 0, 0));

    // Through (0, 0), (10, 10), (20, 0): centre (10, 0), radius 10.
    std::unique_ptr<QGraphicsEllipseItem> arc(
        makeArcItem(context, vy::a_line(0, 0, 10, 10, 20, 0), nullptr));
    // The lowest model y is 0 - 10 = -10, which flips to a scene y of 100; the rectangle then
    // extends 200 upwards to -100.
    EXPECT_EQ(arc->rect(), QRectF(0, 100, 200, -200));
    EXPECT_EQ(arc->startAngle(), 0);
    EXPECT_EQ(arc->spanAngle(), 360 * 16);
}

TEST_F(FigureItemsTest, PolylinesAreClosedFilledPolygons) {
    const auto style = ownStyle(0x0000FF, 1);
    std::unique_ptr<QGraphicsPolygonItem> triangle(makePolygonItem(
        context, vy::l_line({CPoint(0, 0), CPoint(10, 0), CPoint(10, 10)}), style.get()));
    // Three points go in and three come out: the first is not repeated at the end, since a
    // QGraphicsPolygonItem closes its outline by itself.
    EXPECT_EQ(triangle->polygon(), QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, -100)}));
    EXPECT_EQ(triangle->fillRule(), Qt::OddEvenFill);
    EXPECT_EQ(triangle->brush().style(), Qt::SolidPattern);
    EXPECT_EQ(triangle->brush().color(), QColor(0, 0, 255));

    // An empty point list gives an item with an empty polygon, not a null pointer.
    std::unique_ptr<QGraphicsPolygonItem> empty(
        makePolygonItem(context, vy::l_line(std::vector<CPoint>()), nullptr));
    EXPECT_TRUE(empty->polygon().isEmpty());
}

TEST_F(FigureItemsTest, OwnStylesDrawAndMissingStylesUseTheHostDefaultOfTheKind) {
    // Box and circle get different defaults, so a builder asking for the wrong kind would show up
    // in the colour, the line style or the fill.
    settings.box = vy::GraphStyle(0x112233, 0, 1, 0);
    settings.circle = vy::GraphStyle(0x445566, 1, 5, 0);
    std::unique_ptr<QGraphicsRectItem> box(makeRectItem(context, vy::b_line(0, 0, 1, 1), nullptr));
    EXPECT_EQ(box->pen().color(), QColor(0x11, 0x22, 0x33));
    EXPECT_EQ(box->pen().style(), Qt::DashLine);
    // A pen of width 0 is cosmetic in Qt: one pixel wide at any zoom.
    EXPECT_EQ(box->pen().width(), 0);
    EXPECT_EQ(box->brush().style(), Qt::NoBrush);

    std::unique_ptr<QGraphicsEllipseItem> circle(
        makeCircleItem(context, vy::c_line(0, 0, 1), nullptr));
    EXPECT_EQ(circle->pen().style(), Qt::DotLine);
    EXPECT_EQ(circle->brush().color(), QColor(0x44, 0x55, 0x66));

    const auto base = testing_host::baseStyle(12, 8, 1);
    std::unique_ptr<QGraphicsRectItem> based(
        makeRectItem(context, vy::b_line(0, 0, 1, 1), base.get()));
    EXPECT_EQ(based->pen().color(), QColor(255, 0, 0));
    EXPECT_EQ(based->brush().style(), Qt::FDiagPattern) << "no bitmaps in this root";
}

TEST_F(FigureItemsTest, PatternedShapesKeepTheirQtTypesAndTheCachedBrush) {
    const auto style = ownStyle(0x00FF00, 22);
    // Looks up the same colour and fill as the style above, and copies the brush so that the
    // comparisons below don't depend on the cache entry staying in place.
    const QBrush cached = *styles.penAndBrush(vy::GraphStyle(0x00FF00, 22, 0, 0)).second;
    ASSERT_EQ(cached.style(), Qt::CrossPattern) << "no bitmaps in this root";
    const std::unique_ptr<QGraphicsItem> box(
        makeRectItem(context, vy::b_line(0, 0, 1, 1), style.get()));
    const std::unique_ptr<QGraphicsItem> circle(
        makeCircleItem(context, vy::c_line(0, 0, 1), style.get()));
    const std::unique_ptr<QGraphicsItem> arc(
        makeArcItem(context, vy::a_line(0, 0, 10, 10, 20, 0), style.get()));
    const std::unique_ptr<QGraphicsItem> polygon(makePolygonItem(
        context, vy::l_line({CPoint(0, 0), CPoint(1, 0), CPoint(1, 1)}), style.get()));
    // qgraphicsitem_cast goes by type().
    ASSERT_NE(qgraphicsitem_cast<QGraphicsRectItem*>(box.get()), nullptr);
    ASSERT_NE(qgraphicsitem_cast<QGraphicsEllipseItem*>(circle.get()), nullptr);
    ASSERT_NE(qgraphicsitem_cast<QGraphicsEllipseItem*>(arc.get()), nullptr);
    ASSERT_NE(qgraphicsitem_cast<QGraphicsPolygonItem*>(polygon.get()), nullptr);
    // The items carry the cached brush itself, not one already adapted to a device.
    EXPECT_EQ(qgraphicsitem_cast<QGraphicsRectItem*>(box.get())->brush(), cached);
    EXPECT_EQ(qgraphicsitem_cast<QGraphicsEllipseItem*>(circle.get())->brush(), cached);
    EXPECT_EQ(qgraphicsitem_cast<QGraphicsEllipseItem*>(arc.get())->brush(), cached);
    EXPECT_EQ(qgraphicsitem_cast<QGraphicsPolygonItem*>(polygon.get())->brush(), cached);
}

TEST_F(FigureItemsTest, EmptySymbolGivesOnlyTheEmptyPortGroup) {
    const auto group = build();
    const auto children = group->childItems();
    ASSERT_EQ(children.size(), 1);
    // The port group is there even without ports, which is why the child counts in the build()
    // tests are one higher than the number of drawn elements.
    auto* ports = dynamic_cast<QGraphicsItemGroup*>(children[0]);
    ASSERT_NE(ports, nullptr);
    EXPECT_TRUE(ports->childItems().isEmpty());
    EXPECT_EQ(group->parentItem(), nullptr);
}

TEST_F(FigureItemsTest, FiguresStackInListOrderUnderThePorts) {
    addFigure<vy::c_line>(symbol, ownStyle(0xFF0000, 1), 0, 0, 5);
    addFigure<vy::b_line>(symbol, nullptr, 0, 0, 10, 10);
    addPolyline(symbol, nullptr, {CPoint(0, 0), CPoint(1, 1)});
    addFigure<vy::a_line>(symbol, nullptr, 0, 0, 10, 10, 20, 0);
    const auto group = build();
    const auto children = group->childItems();
    ASSERT_EQ(children.size(), 5);
    EXPECT_NE(dynamic_cast<QGraphicsEllipseItem*>(children[0]), nullptr);
    EXPECT_NE(dynamic_cast<QGraphicsRectItem*>(children[1]), nullptr);
    EXPECT_NE(dynamic_cast<QGraphicsPolygonItem*>(children[2]), nullptr);
    EXPECT_NE(dynamic_cast<QGraphicsEllipseItem*>(children[3]), nullptr);
    EXPECT_NE(dynamic_cast<QGraphicsItemGroup*>(children[4]), nullptr);
    // Equal z values leave the stacking to insertion order, so a child with a z of its own would
    // break the list order.
    for (QGraphicsItem* child : children) {
        EXPECT_EQ(child->zValue(), 0.0);
        EXPECT_EQ(child->flags(), QGraphicsItem::GraphicsItemFlags());
    }
    // One entry is the circle's own style, the other is shared by the three figures that fall back
    // to equal defaults.
    EXPECT_EQ(styles.size(), 2u) << "default box, polyline and arc styles are equal";
}

TEST_F(FigureItemsTest, SettingsAreAskedOncePerItemAndNeverCached) {
    addFigure<vy::b_line>(symbol, nullptr, 0, 0, 10, 10);
    addFigure<vy::b_line>(symbol, ownStyle(0xFF, 1), 0, 0, 10, 10);
    addFigure<vy::c_line>(symbol, nullptr, 0, 0, 5);
    // The returned group is dropped at once; only the recorded calls matter here.
    build();
    EXPECT_EQ(settings.callsOf("boxStyle"), 2) << "also when the figure has a style of its own";
    EXPECT_EQ(settings.callsOf("circleStyle"), 1);
    EXPECT_EQ(settings.callsOf("arcStyle"), 0);

    settings.box = vy::GraphStyle(0x00FF00, 1, 0, 0);
    const auto again = build();
    // The counter runs on: two boxes in each of two builds make 4.
    EXPECT_EQ(settings.callsOf("boxStyle"), 4);
    // Child 0 is the box without a style of its own, the one that can follow the new default.
    auto* box = childAt<QGraphicsRectItem>(again.get(), 0);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->brush().color(), QColor(0, 255, 0)) << "a changed default takes effect";
}

TEST_F(FigureItemsTest, TextsAndAttributesStackOverTheFiguresAndUnderThePorts) {
    addFigure<vy::b_line>(symbol, nullptr, 0, 0, 10, 10);
    testing_host::addText(symbol, nullptr, vy::Text(0, 0, 5, 0, 1, "free"));
    symbol.addAttribute(host::makeAttribute("REF=R1", 1));
    // Display 0 produces no item at all, unlike display 7 below, which keeps its place among the
    // children with an empty text. Hence five children and two attributeFont calls for three
    // attributes.
    symbol.addAttribute(host::makeAttribute("PART=X", 0));
    symbol.addAttribute(host::makeAttribute("VALUE=10k", 7));
    symbol.addPort(
        boost::make_shared<vy::CPort>(boost::make_shared<vy::P_line>(1, 0, 0, -10, 0, 0, 0, 0)));
    const auto group = build();
    const auto children = group->childItems();
    ASSERT_EQ(children.size(), 5);
    EXPECT_NE(dynamic_cast<QGraphicsRectItem*>(children[0]), nullptr);
    const auto text = [&](int i) {
        auto* item = dynamic_cast<QGraphicsTextItem*>(children[i]);
        // The marker keeps a child of the wrong type distinct from a text item that is rightly
        // empty, as child 3 is.
        return item ? item->toPlainText() : QString("<not a text item>");
    };
    EXPECT_EQ(text(1), QString("free"));
    EXPECT_EQ(text(2), QString("REF=R1"));
    EXPECT_EQ(text(3), QString("")) << "display 7 draws an empty text";
    auto* ports = dynamic_cast<QGraphicsItemGroup*>(children[4]);
    ASSERT_NE(ports, nullptr);
    ASSERT_EQ(ports->childItems().size(), 1);
    EXPECT_NE(childAt<QGraphicsLines>(ports, 0), nullptr) << "the pin line";
    EXPECT_EQ(settings.callsOf("textFont"), 1);
    EXPECT_EQ(settings.callsOf("attributeFont"), 2);
    EXPECT_EQ(settings.callsOf("portStyle"), 1);
}

TEST_F(FigureItemsTest, TextFigureWithAStrokeFontStyleIsALineSet) {
    // Registers the stroke font under number 4, which the font style below refers to. The text
    // then becomes a QGraphicsLines instead of a QGraphicsTextItem, and the style's colour ends up
    // in its pen.
    settings.mapper.fonts[4] = {"STROKE:ROMAN", false, false, false};
    auto style = boost::make_shared<vy::CFontStyle>();
    style->setFontStyle(boost::make_shared<vy::FontStyle>(0x0000FF, 4));
    addFigure<vy::b_line>(symbol, nullptr, 0, 0, 10, 10);
    testing_host::addText(symbol, style, vy::Text(0, 0, 50, 0, 1, "H"));
    const auto group = build();
    auto* lines = childAt<QGraphicsLines>(group.get(), 1);
    ASSERT_NE(lines, nullptr) << "the text figure's own style names a stroke font";
    EXPECT_EQ(lines->pen().color(), QColor(0, 0, 255));
}

TEST_F(FigureItemsTest, MissingFiguresAndElementsDrawNothing) {
    // The host may fill the list directly, past the adder's checks.
    symbol.figures().push_back(boost::shared_ptr<vy::CFigure>());
    // Here the figure exists but its element is null, a second level at which a pointer can be
    // missing.
    symbol.figures().push_back(boost::make_shared<vy::CFigure>(boost::shared_ptr<vy::IGraph>()));
    addFigure<vy::c_line>(symbol, nullptr, 0, 0, 5);
    const auto group = build();
    // Of three list entries only the circle is drawn; the other child is the port group.
    ASSERT_EQ(group->childItems().size(), 2);
    EXPECT_NE(childAt<QGraphicsEllipseItem>(group.get(), 0), nullptr);
}

TEST_F(FigureItemsTest, TextFigureWithoutItsRecordAddsNothing) {
    // Figure and text element are both present this time, and only the record inside the element
    // is null.
    addFigure<vy::CText>(symbol, nullptr, boost::shared_ptr<vy::Text>());
    const auto group = build();
    EXPECT_EQ(group->childItems().size(), 1) << "only the port group";
}

}  // namespace
}  // namespace vysp
