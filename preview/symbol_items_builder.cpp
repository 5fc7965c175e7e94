#include "preview/symbol_items_builder.h"

#include "model/symbol.h"
#include "preview/figure_items.h"

#include <QGraphicsItemGroup>

namespace vysp {

struct CSymbolItemsBuilder::Impl {
    ItemsContext context;
    // Held until build() hands it over, so a build that throws leaves nothing behind.
    std::unique_ptr<QGraphicsItemGroup> group{new QGraphicsItemGroup()};
};

CSymbolItemsBuilder::CSymbolItemsBuilder(CStyleCache* styles, CStrokeFonts* fonts,
                                         ITrans* translator, tpw::IGraphicalSettings* settings)
    : impl(new Impl{ItemsContext{styles, fonts, translator, settings}}) {}

CSymbolItemsBuilder::~CSymbolItemsBuilder() = default;

// Children are stacked in the order they are added: figures, then the symbol's attributes, then
// the group of all ports on top.
QGraphicsItemGroup* CSymbolItemsBuilder::build(const vy::CSymbol& symbol) {
    QGraphicsItemGroup* group = impl->group.get();
    addItemsToGroup(collectFigureItems(impl->context, symbol.figures()), group);
    // The ports' own group; it is there even for a symbol without ports.
    group->addToGroup(new QGraphicsItemGroup());
    return impl->group.release();
}

}  // namespace vysp
