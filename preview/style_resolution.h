#pragma once

#include "model/records.h"
#include "preview/graphical_settings.h"

namespace vy {
struct IStyle;
}

namespace vysp {

// The element's own record wins, then its base style, then the host's default.
// A figure's or port's style is read as a graph style; the host gives those kinds that style.
vy::GraphStyle resolveGraphStyleOrDefault(const vy::IStyle* style, const vy::GraphStyle& fallback);
vy::GraphStyle resolveGraphStyle(const vy::IStyle& style, const vy::GraphStyle& fallback);

// Texts' styles are read as font styles.
tpw::FontDescription resolveFont(tpw::IFontMapper* mapper, const vy::IStyle* style,
                                 const tpw::FontDescription& fallback);

// The mapped font, unless it is of the default's family: then the default with its own flags.
tpw::FontDescription mapFontIndex(tpw::IFontMapper* mapper, int fontNumber,
                                  const tpw::FontDescription& fallback);

int resolveTextColor(const vy::IStyle* style, int fallback);

}  // namespace vysp
