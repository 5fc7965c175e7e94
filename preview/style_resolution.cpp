/*
 * Works out an element's look from three layers: its own record, its base style and the fallback
 * passed in. The first layer present decides, and lower ones fill in only single values. Font and
 * text colour are resolved separately, but in the same order, from the same style.
 */
#include "preview/style_resolution.h"

#include "model/font_style.h"
#include "model/graph_style.h"
#include "preview/style_tables.h"

namespace vysp {

namespace {
// Marks a colour in an element's own record as not set.
constexpr int kUnset = -1;

int colourOr(int colour, int fallback) {
    return colour == kUnset ? fallback : colour;
}
}  // namespace

vy::GraphStyle resolveGraphStyleOrDefault(const vy::IStyle* style, const vy::GraphStyle& fallback) {
    return style ? resolveGraphStyle(*style, fallback) : fallback;
}

vy::GraphStyle resolveGraphStyle(const vy::IStyle& style, const vy::GraphStyle& fallback) {
    // The cast is unchecked, so the caller must pass a style that really is a graph style.
    const auto& graphStyle = static_cast<const vy::CGraphStyle&>(style);
    if (const vy::GraphStyle* own = graphStyle.graphStyle()) {
        // Only the colour can fall back. An own record with colour -1 and fill 4 keeps fill 4 and
        // takes the fallback's colour; the base style is not consulted.
        return vy::GraphStyle(colourOr(own->colour, fallback.colour), own->fill, own->lineStyle,
                              own->fourth);
    }
    if (const vy::Q_line* base = style.baseStyle()) {
        // A base style holds a palette index, not an RGB value: index 12 becomes 0xFF0000. Its
        // code serves as the fill here, but as the font number in resolveFont.
        return vy::GraphStyle(paletteRgb(base->colour), base->code, base->lineStyle,
                              fallback.fourth);
    }
    return fallback;
}

tpw::FontDescription resolveFont(tpw::IFontMapper* mapper, const vy::IStyle* style,
                                 const tpw::FontDescription& fallback) {
    if (!style) {
        return fallback;
    }
    if (const vy::FontStyle* own = static_cast<const vy::CFontStyle*>(style)->fontStyle()) {
        return mapFontIndex(mapper, own->font, fallback);
    }
    if (const vy::Q_line* base = style->baseStyle()) {
        return mapFontIndex(mapper, base->code, fallback);
    }
    return fallback;
}

tpw::FontDescription mapFontIndex(tpw::IFontMapper* mapper, int fontNumber,
                                  const tpw::FontDescription& fallback) {
    const tpw::FontDescription mapped = mapper->font(fontNumber);
    return mapped.family != fallback.family ? mapped : fallback;
}

int resolveTextColor(const vy::IStyle* style, int fallback) {
    if (!style) {
        return fallback;
    }
    if (const vy::FontStyle* own = static_cast<const vy::CFontStyle*>(style)->fontStyle()) {
        // An unset colour goes straight to the fallback, even when a base style exists.
        return colourOr(own->colour, fallback);
    }
    if (const vy::Q_line* base = style->baseStyle()) {
        return paletteRgb(base->colour);
    }
    return fallback;
}

}  // namespace vysp
