#include "examples/demo_host/sample_symbol.h"

#include "model/figure.h"
#include "model/graph_style.h"
#include "model/header.h"
#include "model/records.h"
#include "model/symbol.h"

#include <boost/make_shared.hpp>

#include <vector>

namespace demo {

namespace {

// Unit code 54: 2540 symbol units make one scene unit. The sample is laid out on a grid of two
// scene units, which shows the fill bitmaps at about twice their size in an 800 x 600 widget.
constexpr int kUnitCode = 54;
constexpr int kGrid = 5080;

constexpr int g(int steps) {
    return steps * kGrid;
}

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
    add(symbol, boost::make_shared<vy::b_line>(g(-40), g(-15), g(40), g(15)),
        ownStyle(0x202060, 7, 0));
    // Pin lines' ends, in the host's default circle style.
    add(symbol, boost::make_shared<vy::c_line>(g(-55), g(0), g(4)));
    add(symbol, boost::make_shared<vy::c_line>(g(55), g(0), g(4)));
    // A filled triangle drawn closed.
    add(symbol,
        boost::make_shared<vy::l_line>(
            std::vector<CPoint>{CPoint(g(-12), g(-10)), CPoint(g(-12), g(10)), CPoint(g(8), g(0))}),
        ownStyle(0x2050C0, 1, 0));
    // An arc, previewed as the whole circle through its three points, dashed in palette red.
    add(symbol, boost::make_shared<vy::a_line>(g(-20), g(15), g(0), g(28), g(20), g(15)),
        baseStyle(12, 0, 1));
    // Pattern samples: a grid bitmap, a diagonal bitmap and a dotted outline.
    add(symbol, boost::make_shared<vy::b_line>(g(45), g(10), g(65), g(25)),
        ownStyle(0x008000, 22, 0));
    add(symbol, boost::make_shared<vy::b_line>(g(-65), g(10), g(-45), g(25)),
        ownStyle(0x800000, 8, 0));
    add(symbol, boost::make_shared<vy::b_line>(g(-30), g(-28), g(30), g(-20)),
        ownStyle(0x404040, 0, 5));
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
    return symbol;
}

}  // namespace demo
