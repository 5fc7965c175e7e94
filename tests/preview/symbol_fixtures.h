#pragma once

#include "model/figure.h"
#include "model/font_style.h"
#include "model/graph_style.h"
#include "model/records.h"
#include "model/symbol.h"
#include "model/text_element.h"

#include <boost/make_shared.hpp>

#include <vector>

namespace testing_host {

// A graph style holding its own record.
inline boost::shared_ptr<vy::CGraphStyle> ownStyle(int colour, int fill, int line = 0,
                                                   int fourth = 0) {
    auto style = boost::make_shared<vy::CGraphStyle>();
    style->setGraphStyle(boost::make_shared<vy::GraphStyle>(colour, fill, line, fourth));
    return style;
}

// A graph style holding a base style only.
inline boost::shared_ptr<vy::CGraphStyle> baseStyle(int paletteIndex, int fill, int line = 0) {
    auto style = boost::make_shared<vy::CGraphStyle>();
    style->setBaseStyle(boost::make_shared<vy::Q_line>(paletteIndex, fill, line));
    return style;
}

// A font style holding its own record.
inline boost::shared_ptr<vy::CFontStyle> ownFontStyle(int colour, int fontNumber) {
    auto style = boost::make_shared<vy::CFontStyle>();
    style->setFontStyle(boost::make_shared<vy::FontStyle>(colour, fontNumber));
    return style;
}

// A font style holding a base style only.
inline boost::shared_ptr<vy::CFontStyle> baseFontStyle(int paletteIndex, int fontNumber) {
    auto style = boost::make_shared<vy::CFontStyle>();
    style->setBaseStyle(boost::make_shared<vy::Q_line>(paletteIndex, fontNumber, -1));
    return style;
}

// Appends a figure of the element, with the style when one is given.
template <typename Element, typename... Args>
void addFigure(vy::CSymbol& symbol, const boost::shared_ptr<vy::IStyle>& style, Args... args) {
    auto figure = boost::make_shared<vy::CFigure>(boost::make_shared<Element>(args...));
    if (style) {
        figure->setStyle(style);
    }
    symbol.addFigure(figure);
}

// Appends a free text figure.
inline void addText(vy::CSymbol& symbol, const boost::shared_ptr<vy::IStyle>& style,
                    const vy::Text& text) {
    addFigure<vy::CText>(symbol, style, boost::make_shared<vy::Text>(text));
}

inline void addPolyline(vy::CSymbol& symbol, const boost::shared_ptr<vy::IStyle>& style,
                        const std::vector<CPoint>& points) {
    addFigure<vy::l_line>(symbol, style, points);
}

}  // namespace testing_host
