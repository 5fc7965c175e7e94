#include "examples/demo_host/sample_symbol.h"

#include "examples/host/host_attribute.h"
#include "model/figure.h"
#include "model/font_style.h"
#include "model/graph_style.h"
#include "model/header.h"
#include "model/label.h"
#include "model/port.h"
#include "model/records.h"
#include "model/symbol.h"
#include "model/text_element.h"

#include <boost/make_shared.hpp>

#include <string>
#include <vector>

namespace demo {

namespace {

// Unit code 54: units of 0.01 mm, laid out as real symbols are, on a 0.1-inch grid.
constexpr int kUnitCode = 54;
constexpr int kGrid = 254;

// Grid steps to symbol units, rounded to the nearest unit.
constexpr int g(double steps) {
    return static_cast<int>(steps * kGrid + (steps < 0 ? -0.5 : 0.5));
}

// Font numbers of the demo's font mapper, and text anchor codes.
constexpr int kStrokeFixed = 3;
constexpr int kStrokeRoman = 4;
constexpr int kTopLeft = 1;
constexpr int kMiddleLeft = 2;
constexpr int kBottomLeft = 3;
constexpr int kBottomCentre = 6;
constexpr int kTopRight = 7;
constexpr int kMiddleRight = 8;
constexpr int kBottomRight = 9;
// Text heights: 0.1 inch for titles, 0.07 inch for names and attributes, 0.06 inch for pin
// numbers.
constexpr int kTitleSize = g(1);
constexpr int kTextSize = g(0.7);
constexpr int kPinNumberSize = g(0.6);

boost::shared_ptr<vy::IStyle> ownStyle(int colour, int fill, int line) {
    auto style = boost::make_shared<vy::CGraphStyle>();
    style->setGraphStyle(boost::make_shared<vy::GraphStyle>(colour, fill, line, 0));
    return style;
}

// A style that only names a palette colour, a fill code and a line style.
boost::shared_ptr<vy::IStyle> baseStyle(int paletteIndex, int fill, int line) {
    auto style = boost::make_shared<vy::CGraphStyle>();
    style->setBaseStyle(boost::make_shared<vy::Q_line>(paletteIndex, fill, line));
    return style;
}

// A font style with its own colour and font number.
boost::shared_ptr<vy::CFontStyle> fontStyle(int colour, int fontNumber) {
    auto style = boost::make_shared<vy::CFontStyle>();
    style->setFontStyle(boost::make_shared<vy::FontStyle>(colour, fontNumber));
    return style;
}

void add(vy::CSymbol& symbol, const boost::shared_ptr<vy::IGraph>& element,
         const boost::shared_ptr<vy::IStyle>& style = {}) {
    auto figure = boost::make_shared<vy::CFigure>(element);
    if (style) {
        figure->setStyle(style);
    }
    symbol.addFigure(figure);
}

void addFigures(vy::CSymbol& symbol) {
    // Body: light grey bitmap fill, solid outline.
    add(symbol, boost::make_shared<vy::b_line>(g(-8), g(-3), g(8), g(3)), ownStyle(0x202060, 7, 0));
    // Pin lines' ends, in the host's default circle style.
    add(symbol, boost::make_shared<vy::c_line>(g(-11), g(0), g(0.8)));
    add(symbol, boost::make_shared<vy::c_line>(g(11), g(0), g(0.8)));
    // A filled triangle drawn closed.
    add(symbol,
        boost::make_shared<vy::l_line>(std::vector<CPoint>{
            CPoint(g(-2.4), g(-2)), CPoint(g(-2.4), g(2)), CPoint(g(1.6), g(0))}),
        ownStyle(0x2050C0, 1, 0));
    // An arc, previewed as the whole circle through its three points, dashed in palette red.
    add(symbol, boost::make_shared<vy::a_line>(g(-4), g(3), g(0), g(5.6), g(4), g(3)),
        baseStyle(12, 0, 1));
    // Pattern samples: a grid bitmap, a diagonal bitmap and a dotted outline.
    add(symbol, boost::make_shared<vy::b_line>(g(9), g(2), g(13), g(5)), ownStyle(0x008000, 22, 0));
    add(symbol, boost::make_shared<vy::b_line>(g(-13), g(2), g(-9), g(5)),
        ownStyle(0x800000, 8, 0));
    add(symbol, boost::make_shared<vy::b_line>(g(-6), g(-5.6), g(6), g(-4)),
        ownStyle(0x404040, 0, 5));
}

void addTexts(vy::CSymbol& symbol) {
    // Free texts: one in the host's default font, one in a stroke font.
    add(symbol, boost::make_shared<vy::CText>(boost::make_shared<vy::Text>(
                    g(-8), g(-6.2), kTitleSize, 0, kTopLeft, "Qt font text")));
    add(symbol,
        boost::make_shared<vy::CText>(
            boost::make_shared<vy::Text>(g(8), g(-6.2), kTitleSize, 0, kTopRight, "STROKE ROMAN")),
        fontStyle(0x2050C0, kStrokeRoman));
}

boost::shared_ptr<vy::CAttribute> attribute(int x, int y, int justification, int display,
                                            const std::string& text) {
    return boost::make_shared<host::CHostAttribute>(
        boost::make_shared<vy::A_line>(x, y, kTextSize, 0, justification, display, text));
}

void addAttributes(vy::CSymbol& symbol) {
    symbol.addAttribute(attribute(g(-8), g(3.4), kBottomLeft, 1, "REF=R1"));
    symbol.addAttribute(attribute(g(8), g(3.4), kBottomRight, 3, "VALUE=10k"));
    symbol.addAttribute(attribute(g(0), g(0), kBottomLeft, 0, "FOOTPRINT=0805"));
}

// A pin from the outer point to the body, its name inside the body, its number in a stroke font
// above the pin line.
void addPort(vy::CSymbol& symbol, int id, int outerX, int bodyX, int labelJustification,
             const std::string& name) {
    auto port = boost::make_shared<vy::CPort>(
        boost::make_shared<vy::P_line>(id, outerX, g(0), bodyX, g(0), 0, 0, 0));
    const int inside = bodyX < outerX ? bodyX - g(0.4) : bodyX + g(0.4);
    port->setLabel(boost::make_shared<vy::CLabel>(boost::make_shared<vy::L_line>(
        inside, g(0), kTextSize, 0, labelJustification, 0, 1, 0, name)));
    auto number = boost::make_shared<host::CHostAttribute>(
        boost::make_shared<vy::U_line>((outerX + bodyX) / 2, g(0.2), kPinNumberSize, 0,
                                       kBottomCentre, 3, "#=" + std::to_string(id)));
    number->setFontStyle(fontStyle(0x800000, kStrokeFixed));
    port->addAttribute(number);
    symbol.addPort(port);
}

}  // namespace

std::unique_ptr<vy::CSymbol> makeSampleSymbol() {
    auto symbol = std::make_unique<vy::CSymbol>();
    auto header = boost::make_shared<vy::CHeader>();
    header->setNameRecord(boost::make_shared<vy::K_line>("1", "RES"));
    header->setUnits(boost::make_shared<vy::J_line>(kUnitCode, 0, 0));
    symbol->setHeader(header);
    symbol->setName("Res");
    addFigures(*symbol);
    addTexts(*symbol);
    addAttributes(*symbol);
    addPort(*symbol, 1, g(-10.2), g(-8), kMiddleLeft, "IN");
    addPort(*symbol, 2, g(10.2), g(8), kMiddleRight, "OUT");
    return symbol;
}

}  // namespace demo
