/*
 * Checks double dispatch over the graph elements: accept picks the visit overload for the
 * element's concrete kind, and a kind overload nobody overrides falls back to the one taking
 * IGraph. The visitors derived from CVisitor store the addresses they are handed, and the tests
 * compare these with the members of a local Elements object, so that object has to outlive the
 * visitor's results. The last tests turn to CFigure, which shares ownership of its element and
 * optional style and hands both out as raw pointers.
 */
#include "model/visitor.h"

#include "model/figure.h"
#include "model/graph_elements.h"
#include "model/graph_style.h"
#include "model/text_element.h"
#include "model/text_records.h"

#include <gtest/gtest.h>
#include <boost/make_shared.hpp>

#include <string>
#include <utility>
#include <vector>

namespace {

// One element of each kind, with the name of the visitor form it must reach.
struct Elements {
    vy::a_line arc{0, 0, 5, 5, 10, 0};
    vy::b_line box{0, 0, 10, 5};
    vy::c_line circle{1, 2, 3};
    vy::l_line polyline{std::vector<CPoint>{{0, 0}, {5, 5}}};
    vy::CText text{boost::make_shared<vy::Text>(0, 0, 10, 0, 1, "hello")};

    // The pointers lead into this object, so the list is valid only while the object lives; the
    // tests hold it in a named local. The order here is also the order in which the expected
    // vectors are filled.
    std::vector<std::pair<const vy::IGraph*, std::string>> all() const {
        return {{&arc, "arc"},
                {&box, "box"},
                {&circle, "circle"},
                {&polyline, "polyline"},
                {&text, "text"}};
    }
};

struct Call {
    std::string form;
    // An untyped address lets one list hold elements of unrelated static types. It is only
    // compared, never dereferenced.
    const void* element;
};

// Overrides every form and records which one each element reaches.
class RecordingVisitor : public vy::CVisitor {
public:
    void visit(const vy::a_line& e) override { calls.push_back({"arc", &e}); }
    void visit(const vy::b_line& e) override { calls.push_back({"box", &e}); }
    void visit(const vy::c_line& e) override { calls.push_back({"circle", &e}); }
    void visit(const vy::l_line& e) override { calls.push_back({"polyline", &e}); }
    void visit(const vy::CText& e) override { calls.push_back({"text", &e}); }
    // No entry of Elements is named "default", so an element that wrongly fell back would fail the
    // comparison of forms.
    void visit(const vy::IGraph& e) override { calls.push_back({"default", &e}); }

    std::vector<Call> calls;
};

// Overrides only the default form.
class DefaultOnlyVisitor : public vy::CVisitor {
public:
    using vy::CVisitor::visit;
    void visit(const vy::IGraph& e) override { seen.push_back(&e); }

    std::vector<const vy::IGraph*> seen;
};

// Overrides the circle form and the default form; the other kinds fall back to the default.
class CircleVisitor : public vy::CVisitor {
public:
    using vy::CVisitor::visit;
    void visit(const vy::c_line& e) override { circles.push_back(&e); }
    // Declaring any visit here hides the inherited overloads. The using declaration brings them
    // back, so a direct visit of an arc resolves to the inherited a_line form and tests its
    // fallback, instead of converting the arc straight to IGraph.
    void visit(const vy::IGraph& e) override { others.push_back(&e); }

    std::vector<const vy::c_line*> circles;
    std::vector<const vy::IGraph*> others;
};

TEST(VisitorTest, EachElementReachesTheFormOfItsKindOnce) {
    const Elements elements;
    for (const auto& [element, form] : elements.all()) {
        SCOPED_TRACE(form);
        // A fresh visitor for each element keeps the count of one meaningful.
        RecordingVisitor visitor;
        element->accept(visitor);
        // Stops the test before calls[0] is read from an empty vector.
        ASSERT_EQ(visitor.calls.size(), 1u);
        EXPECT_EQ(visitor.calls[0].form, form);
        // The element hands over itself, seen through its own kind.
        EXPECT_EQ(visitor.calls[0].element, dynamic_cast<const void*>(element));
    }
}

// Has no expectations: it passes when every accept returns normally.
TEST(VisitorTest, PlainVisitorIgnoresEveryElement) {
    const Elements elements;
    vy::CVisitor visitor;
    for (const auto& [element, form] : elements.all()) {
        SCOPED_TRACE(form);
        element->accept(visitor);
    }
}

TEST(VisitorTest, DefaultFormSeesEveryKind) {
    const Elements elements;
    DefaultOnlyVisitor visitor;
    std::vector<const vy::IGraph*> expected;
    for (const auto& entry : elements.all()) {
        entry.first->accept(visitor);
        expected.push_back(entry.first);
    }
    // One vector comparison covers identity, order and number of visits at once.
    EXPECT_EQ(visitor.seen, expected);
}

TEST(VisitorTest, OneKindOverriddenOthersFallBack) {
    const Elements elements;
    CircleVisitor visitor;
    std::vector<const vy::IGraph*> expectedOthers;
    for (const auto& entry : elements.all()) {
        entry.first->accept(visitor);
        if (entry.first != &elements.circle) {
            expectedOthers.push_back(entry.first);
        }
    }
    EXPECT_EQ(visitor.circles, (std::vector<const vy::c_line*>{&elements.circle}));
    // Of arc, box, circle, polyline and text, four land here; the circle must not be reported to
    // both forms.
    EXPECT_EQ(visitor.others, expectedOthers);

    // Called directly, the kind forms the visitor did not override still fall back.
    visitor.visit(elements.arc);
    EXPECT_EQ(visitor.others.back(), &elements.arc);
}

TEST(VisitorTest, EmptyPolylineStillReachesThePolylineForm) {
    const vy::l_line polyline{std::vector<CPoint>()};
    RecordingVisitor visitor;
    polyline.accept(visitor);
    ASSERT_EQ(visitor.calls.size(), 1u);
    EXPECT_EQ(visitor.calls[0].form, "polyline");
}

TEST(FigureTest, WalkingAFigureListVisitsElementsInOrder) {
    auto circle = boost::make_shared<vy::c_line>(0, 0, 5);
    auto text = boost::make_shared<vy::CText>(boost::make_shared<vy::Text>(0, 0, 10, 0, 1, "t"));
    const std::vector<boost::shared_ptr<vy::CFigure>> figures{
        boost::make_shared<vy::CFigure>(text), boost::make_shared<vy::CFigure>(circle)};
    RecordingVisitor visitor;
    for (const auto& figure : figures) {
        figure->graph()->accept(visitor);
    }
    ASSERT_EQ(visitor.calls.size(), 2u);
    EXPECT_EQ(visitor.calls[0].form, "text");
    EXPECT_EQ(visitor.calls[0].element, text.get());
    EXPECT_EQ(visitor.calls[1].form, "circle");
    EXPECT_EQ(visitor.calls[1].element, circle.get());
}

TEST(FigureTest, StyleIsReplacedAndCleared) {
    auto element = boost::make_shared<vy::b_line>(0, 0, 1, 1);
    vy::CFigure figure(element);
    const vy::CFigure& constFigure = figure;
    EXPECT_EQ(figure.graph(), element.get());
    EXPECT_EQ(figure.style(), nullptr);
    EXPECT_EQ(constFigure.style(), nullptr);

    auto style = boost::make_shared<vy::CGraphStyle>();
    figure.setStyle(style);
    // The figure returns the base type, so the cast brings both sides to the same pointer type
    // before they are compared.
    EXPECT_EQ(figure.style(), static_cast<vy::IStyle*>(style.get()));
    EXPECT_EQ(constFigure.style(), static_cast<const vy::IStyle*>(style.get()));

    figure.setStyle(boost::shared_ptr<vy::IStyle>());
    EXPECT_EQ(figure.style(), nullptr);
    // Only the local pointer is left, which shows that clearing made the figure give up its share.
    EXPECT_EQ(style.use_count(), 1);
}

}  // namespace
