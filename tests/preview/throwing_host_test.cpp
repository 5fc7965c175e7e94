// A host whose settings or attributes throw while a preview builds its items: the exception
// reaches the host, nothing is leaked (the sanitizer build checks) and the next preview works.
#include "preview/symbol_viewer.h"

#include "examples/host/host_attribute.h"
#include "model/label.h"
#include "model/port.h"
#include "model/records.h"
#include "model/symbol.h"
#include "model/text_records.h"
#include "tests/preview/symbol_fixtures.h"
#include "tests/preview/test_settings.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QWidget>

#include <gtest/gtest.h>
#include <boost/make_shared.hpp>

#include <stdexcept>
#include <string>

namespace {

using testing_host::TestSettings;

// An attribute whose host object fails when its record is asked for, while failing is set.
class FailingAttribute final : public vy::CAttribute {
public:
    // Keeps a pointer to the flag instead of its value, so one attribute object can throw in one
    // preview and work in the next. The flag must outlive the attribute.
    explicit FailingAttribute(const bool* failing) : failing(failing) {}

    const vy::Attr* record() const override {
        if (*failing) {
            throw std::runtime_error("attribute failed");
        }
        // The pointer refers to a member, so it stays valid only as long as this attribute lives.
        return &attr;
    }
    void setDisplay(int mode) override { attr.display = mode; }

private:
    const bool* failing;
    vy::A_line attr{0, 0, 10, 0, 1, 1, "LATE=1"};
};

boost::shared_ptr<vy::CPort> makePort(int id, int y) {
    auto port =
        boost::make_shared<vy::CPort>(boost::make_shared<vy::P_line>(id, 0, y, 20, y, 0, 0, 0));
    port->setLabel(boost::make_shared<vy::CLabel>(
        boost::make_shared<vy::L_line>(25, y, 10, 0, 2, 0, 1, 0, "P" + std::to_string(id))));
    // Display mode 3 shows what follows "=", so port 2 carries the attribute "#=2" and draws "2"
    // beside its label "P2".
    port->addAttribute(host::makeAttribute("#=" + std::to_string(id), 3));
    return port;
}

class ThrowingHostTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, not the order listed here. The
    // viewer receives both parent and settings, so it must stay declared after them; it is then
    // also destroyed before them.
    ThrowingHostTest()
        : settings(boost::make_shared<TestSettings>()), viewer(&parent, VYSP_DEMO_ROOT, settings) {
        viewer.widget()->resize(200, 200);
        // Four of each kind leave room for a failure part-way: with failAfter at 2 or 3 the getter
        // succeeds that many times first, so some items already exist when the exception is
        // thrown.
        for (int i = 0; i < 4; ++i) {
            testing_host::addFigure<vy::b_line>(symbol, nullptr, i * 10, 0, i * 10 + 5, 5);
            testing_host::addText(symbol, nullptr, vy::Text(i * 10, 10, 5, 0, 1, "T"));
            symbol.addAttribute(host::makeAttribute("REF=R" + std::to_string(i)));
            symbol.addPort(makePort(i, 20 + i * 10));
        }
    }

    QGraphicsScene* scene() { return parent.findChild<QGraphicsScene*>(); }

    QWidget parent;
    boost::shared_ptr<TestSettings> settings;
    vysp::CSymbolViewer viewer;
    vy::CSymbol symbol;
    bool attributeFails = false;
};

TEST_F(ThrowingHostTest, EveryFailurePassesToTheHostAndLeavesAUsableViewer) {
    struct Case {
        const char* name;
        const char* getter;  // the settings getter that fails, or none
        int failAfter;
        bool symbolAttributeFails;
        bool portAttributeFails;
    };
    // clang-format off
    const Case cases[] = {
        {"a later figure",           "boxStyle",       2, false, false},
        {"a later free text",        "textFont",       3, false, false},
        {"a later attribute",        "attributeFont",  2, false, false},
        {"an attribute's host",      nullptr,          0, true,  false},
        {"a later port",             "portStyle",      2, false, false},
        {"a later label",            "labelFont",      2, false, false},
        {"a later label's colour",   "labelColor",     3, false, false},
        {"a port attribute's host",  nullptr,          0, false, true},
        {"the background",           "backgroundColor",0, false, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh symbol for each case keeps the failing attributes from piling up in the
        // fixture's symbol. The figures, attributes and ports themselves are shared with it.
        vy::CSymbol failing;
        for (const auto& figure : symbol.figures()) {
            failing.addFigure(figure);
        }
        for (const auto& attribute : symbol.attributes()) {
            failing.addAttribute(attribute);
        }
        if (c.symbolAttributeFails) {
            // Added behind the four working attributes, so their items are built before this one
            // throws.
            failing.addAttribute(boost::make_shared<FailingAttribute>(&attributeFails));
        }
        for (const auto& port : symbol.ports()) {
            failing.addPort(port);
        }
        if (c.portAttributeFails) {
            auto port = makePort(9, 90);
            port->addAttribute(boost::make_shared<FailingAttribute>(&attributeFails));
            failing.addPort(port);
        }

        // A successful preview fills the scene first; otherwise finding it empty after the failure
        // would prove nothing about clearing.
        viewer.preview(symbol, false);
        // failAfter counts from here. Had the calls of the successful preview been kept, the
        // getter would already be past its limit and throw at once, before anything was built.
        settings->calls.clear();
        settings->failing = c.getter ? c.getter : "";
        settings->failAfter = c.failAfter;
        // Set in every case, but it has an effect only where a FailingAttribute was added above.
        attributeFails = true;
        EXPECT_THROW(viewer.preview(failing, false), std::runtime_error);
        ASSERT_NE(scene(), nullptr);
        EXPECT_TRUE(scene()->items().isEmpty()) << "nothing of the failed preview stays";

        // Emptying the name is what stops the throwing: the call counts are not reset and are
        // still above failAfter.
        settings->failing.clear();
        attributeFails = false;
        // Previews the same symbol that just failed, including its FailingAttribute, which now
        // returns its record.
        viewer.preview(failing, false);
        const auto* view = qobject_cast<QGraphicsView*>(viewer.widget());
        EXPECT_EQ(view->scene(), scene());
        EXPECT_FALSE(scene()->items().isEmpty()) << "the next preview draws";
    }
}

}  // namespace
