#include "preview/symbol_items_builder.h"

#include "model/symbol.h"
#include "preview/figure_items.h"
#include "preview/port_items.h"
#include "preview/text_items.h"

#include <QGraphicsItemGroup>

namespace vysp {

struct CSymbolItemsBuilder::Impl {
    explicit Impl(const ItemsContext& context) : context(context), ports(context) {}

    ItemsContext context;
    VyPortsToQGraphicsItems ports;
    // Held until build() hands it over, so a build that throws leaves nothing behind.
    std::unique_ptr<QGraphicsItemGroup> group{new QGraphicsItemGroup()};
};

CSymbolItemsBuilder::CSymbolItemsBuilder(CStyleCache* styles, CStrokeFonts* fonts,
                                         ITrans* translator, tpw::IGraphicalSettings* settings)
    : impl(new Impl(ItemsContext{styles, fonts, translator, settings})) {}

CSymbolItemsBuilder::~CSymbolItemsBuilder() = default;

// Children are stacked in the order they are added: figures, then the symbol's attributes, then
// the group of all ports on top.
QGraphicsItemGroup* CSymbolItemsBuilder::build(const vy::CSymbol& symbol) {
    QGraphicsItemGroup* group = impl->group.get();
    if (!group) {
        return nullptr;  // handed over by an earlier call
    }
    addItemsToGroup(collectFigureItems(impl->context, symbol.figures()), group);
    addItemsToGroup(buildAttributeItems(impl->context, symbol.attributes()), group);
    // The ports' own group; it is there even for a symbol without ports.
    group->addToGroup(impl->ports.build(symbol.ports()));
    return impl->group.release();
}

}  // namespace vysp
