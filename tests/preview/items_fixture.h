#pragma once

#include "model/symbol.h"
#include "preview/coordinates.h"
#include "preview/items_context.h"
#include "preview/style_cache.h"
#include "preview/symbol_items_builder.h"
#include "strokefont/stroke_fonts.h"
#include "tests/preview/test_settings.h"

#include <QGraphicsItem>
#include <QGraphicsItemGroup>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace testing_host {

// One preview's worth of collaborators over an installation root (the demo root, with its
// stroke fonts and fill bitmaps, unless told otherwise), with the divisor 0.1: scene
// coordinates are ten times the symbol's, y negated.
class PreviewItemsTest : public ::testing::Test {
protected:
    explicit PreviewItemsTest(const std::string& root = VYSP_DEMO_ROOT)
        : styles(root),
          fonts(root + "/resource/fonts"),
          translator(0.1),
          context{&styles, &fonts, &translator, &settings} {}

    // Builds the symbol's group; the test owns it.
    std::unique_ptr<QGraphicsItemGroup> build() {
        vysp::CSymbolItemsBuilder builder(&styles, &fonts, &translator, &settings);
        return std::unique_ptr<QGraphicsItemGroup>(builder.build(symbol));
    }

    // The child at index as an Item; null when it is missing or of another type.
    template <typename Item>
    static Item* childAt(const QGraphicsItem* parent, int index) {
        const auto children = parent->childItems();
        return index < children.size() ? dynamic_cast<Item*>(children[index]) : nullptr;
    }

    TestSettings settings;
    vysp::CStyleCache styles;
    CStrokeFonts fonts;
    vysp::CVy2QtTranslator translator;
    vysp::ItemsContext context;
    vy::CSymbol symbol;
};

}  // namespace testing_host
