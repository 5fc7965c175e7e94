#pragma once

#include "preview/items_context.h"

#include <memory>

class QGraphicsItemGroup;

namespace vy {
class CSymbol;
}

namespace vysp {

// Turns one symbol into one item group during a single preview.
class CSymbolItemsBuilder {
public:
    CSymbolItemsBuilder(CStyleCache* styles, CStrokeFonts* fonts, ITrans* translator,
                        tpw::IGraphicalSettings* settings);
    ~CSymbolItemsBuilder();

    CSymbolItemsBuilder(const CSymbolItemsBuilder&) = delete;
    CSymbolItemsBuilder& operator=(const CSymbolItemsBuilder&) = delete;

    // Fills the group and hands it over: the caller gives it to a scene. Called once; a further
    // call returns null.
    QGraphicsItemGroup* build(const vy::CSymbol& symbol);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace vysp
