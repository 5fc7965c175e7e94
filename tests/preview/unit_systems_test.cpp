// The same drawing in both unit systems: on a 0.1-inch grid at the unit code 54 (2540 units a
// scene unit) and on a grid of ten units with the default divisor. Texts in Qt fonts must keep
// their size and place relative to the drawing in both.
#include "preview/symbol_viewer.h"

#include "examples/host/host_attribute.h"
#include "model/font_style.h"
#include "model/header.h"
#include "model/header_records.h"
#include "model/label.h"
#include "model/port.h"
#include "model/records.h"
#include "model/symbol.h"
#include "model/text_records.h"
#include "tests/preview/qt_printers.h"
#include "tests/preview/symbol_fixtures.h"
#include "tests/preview/test_settings.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>
#include <boost/make_shared.hpp>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace {

struct Units {
    const char* name;
    int code;      // the header's unit code; 0 for a symbol without a units record
    int grid;      // one grid step in symbol units
    int textSize;  // seven tenths of a step: about 0.07 inch on the 0.1-inch grid
};

const Units kInches{"unit code 54, 0.1-inch grid", 54, 254, 178};
const Units kDefault{"default divisor, grid of ten", 0, 10, 7};

constexpr int kLabelA = 0xFF0000;
constexpr int kLabelB = 0x0000FF;

boost::shared_ptr<vy::CPort> makePort(const Units& u, int id, int outer, int body, int labelX,
                                      int justification, const std::string& name, int colour) {
    auto port = boost::make_shared<vy::CPort>(
        boost::make_shared<vy::P_line>(id, outer, 0, body, 0, 0, 0, 0));
    auto label = boost::make_shared<vy::CLabel>(
        boost::make_shared<vy::L_line>(labelX, 0, u.textSize, 0, justification, 0, 1, 0, name));
    label->setFontStyle(testing_host::ownFontStyle(colour, 0));
    port->setLabel(label);
    return port;
}

// A body of 8 x 2 steps with a pin on each side whose name lies inside the body, and the
// reference above the body's left end.
std::unique_ptr<vy::CSymbol> makeDrawing(const Units& u) {
    const int g = u.grid;
    auto symbol = std::make_unique<vy::CSymbol>();
    if (u.code != 0) {
        auto header = boost::make_shared<vy::CHeader>();
        header->setUnits(boost::make_shared<vy::J_line>(u.code, 0, 0));
        symbol->setHeader(header);
    }
    testing_host::addFigure<vy::b_line>(*symbol, nullptr, -4 * g, -g, 4 * g, g);
    symbol->addAttribute(boost::make_shared<host::CHostAttribute>(
        boost::make_shared<vy::A_line>(-4 * g, 2 * g, u.textSize, 0, 3, 1, "REF=R1")));
    testing_host::addText(*symbol, nullptr, vy::Text(0, -2 * g, u.textSize, 0, 5, "10k"));
    symbol->addPort(makePort(u, 1, -6 * g, -4 * g, -3 * g, 2, "A", kLabelA));
    symbol->addPort(makePort(u, 2, 6 * g, 4 * g, 3 * g, 8, "B", kLabelB));
    return symbol;
}

class UnitSystemsTest : public ::testing::Test {
protected:
    UnitSystemsTest()
        : settings(boost::make_shared<testing_host::TestSettings>()),
          viewer(&parent, VYSP_DEMO_ROOT, settings) {
        settings->backgroundRgb = 0xFFFFFF;
        viewer.widget()->resize(800, 600);
    }

    QGraphicsView* view() { return qobject_cast<QGraphicsView*>(viewer.widget()); }

    // Each text item's scene rectangle in fractions of the items' bounding rectangle.
    std::map<std::string, QRectF> relativeTextRects(const Units& u) {
        const auto symbol = makeDrawing(u);
        viewer.preview(*symbol, false);
        const QRectF all = view()->scene()->itemsBoundingRect();
        std::map<std::string, QRectF> rects;
        for (const QGraphicsItem* item : view()->scene()->items()) {
            if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item)) {
                const QRectF r = text->sceneBoundingRect();
                rects[text->toPlainText().toStdString()] = QRectF(
                    (r.left() - all.left()) / all.width(), (r.top() - all.top()) / all.height(),
                    r.width() / all.width(), r.height() / all.height());
            }
        }
        return rects;
    }

    QWidget parent;
    boost::shared_ptr<testing_host::TestSettings> settings;
    vysp::CSymbolViewer viewer;
};

TEST_F(UnitSystemsTest, QtFontTextsKeepTheirPlaceInBothUnitSystems) {
    const auto inches = relativeTextRects(kInches);
    const auto tens = relativeTextRects(kDefault);
    ASSERT_EQ(inches.size(), 4u) << "REF=R1, 10k, A and B";
    ASSERT_EQ(tens.size(), 4u);
    for (const auto& entry : tens) {
        SCOPED_TRACE(entry.first);
        const QRectF& a = inches.at(entry.first);
        const QRectF& b = entry.second;
        EXPECT_NEAR(a.left(), b.left(), 0.02);
        EXPECT_NEAR(a.top(), b.top(), 0.02);
        EXPECT_NEAR(a.width(), b.width(), 0.02 * b.width());
        EXPECT_NEAR(a.height(), b.height(), 0.02 * b.height());
    }
}

// Where the pixels of a colour lie in the rendered widget.
struct ColourSpread {
    int count = 0;
    QRect bounds;
};

ColourSpread spreadOf(const QImage& image, QRgb colour) {
    ColourSpread spread;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c(image.pixel(x, y));
            const QColor want(colour);
            if (std::abs(c.red() - want.red()) < 64 && std::abs(c.green() - want.green()) < 64 &&
                std::abs(c.blue() - want.blue()) < 64) {
                ++spread.count;
                spread.bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return spread;
}

TEST_F(UnitSystemsTest, RenderedLabelsLieInsideTheBodyOnTheirOwnSides) {
    const int g = kInches.grid;
    const auto symbol = makeDrawing(kInches);
    viewer.preview(*symbol, false);
    const QImage image = viewer.widget()->grab().toImage();
    const QPoint offset = view()->viewport()->pos();
    const QPoint topLeft = view()->mapFromScene(QPointF(-4.0 * g / 2540, -1.0 * g / 2540)) + offset;
    const QPoint bottomRight =
        view()->mapFromScene(QPointF(4.0 * g / 2540, 1.0 * g / 2540)) + offset;
    const QRect body(topLeft, bottomRight);
    const int middle = body.center().x();

    const ColourSpread a = spreadOf(image, kLabelA);
    const ColourSpread b = spreadOf(image, kLabelB);
    EXPECT_GT(a.count, 20) << "A is drawn large enough to see";
    EXPECT_GT(b.count, 20) << "B is drawn large enough to see";
    EXPECT_TRUE(body.contains(a.bounds)) << "A inside the body";
    EXPECT_TRUE(body.contains(b.bounds)) << "B inside the body";
    EXPECT_LT(a.bounds.right(), middle) << "A on the left";
    EXPECT_GT(b.bounds.left(), middle) << "B on the right";
}

}  // namespace
