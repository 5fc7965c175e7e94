// Cost of painting filled shapes: the preview's boxes, whose fill patterns are drawn in device
// pixels, beside Qt's own rectangle items with the same pen and brush.
#include "model/records.h"
#include "preview/device_pattern_items.h"
#include "preview/style_cache.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kColumns = 100;
constexpr int kRows = 100;

// A brush of the style cache: fill code 7 is the 4 % grey bitmap with the bitmap folder and
// Qt's Dense7Pattern without it; code 1 is solid.
struct FillSetup {
    bool bitmaps;
    int code;
};

// clang-format off
const FillSetup kFillSetups[] = {
    {true,  7},  // 0: texture brush
    {false, 7},  // 1: Qt pattern style
    {true,  1},  // 2: solid
};
// clang-format on

// Ten thousand boxes of 10 x 8 on a grid of 12 x 10, in a scene without an item index as the
// viewer's; with the device-pattern items of the preview or with Qt's.
template <typename Item>
void fillScene(QGraphicsScene* scene, const FillSetup& setup, vysp::CStyleCache* styles) {
    scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    const auto penAndBrush = styles->penAndBrush(vy::GraphStyle(0x202060, setup.code, 0, 0));
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            auto item = std::make_unique<Item>(QRectF(column * 12, row * 10 + 8, 10, -8));
            item->setPen(*penAndBrush.first);
            item->setBrush(*penAndBrush.second);
            scene->addItem(item.release());
        }
    }
}

// Paints the scene into an 800 x 600 image as a view does: all boxes at zoom 1 (a scale of 0.6),
// or the top-left part at a higher zoom.
template <typename Item>
void paintBoxes(benchmark::State& state) {
    const FillSetup& setup = kFillSetups[state.range(0)];
    vysp::CStyleCache styles(setup.bitmaps ? VYSP_DEMO_ROOT : "/nonexistent/root");
    QGraphicsScene scene;
    fillScene<Item>(&scene, setup, &styles);
    const double zoom = static_cast<double>(state.range(1));
    const QRectF all(0, 0, kColumns * 12, kRows * 10);
    const QRectF shown(all.topLeft(), all.size() / zoom);
    QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        scene.render(&painter, image.rect(), shown);
    }
    state.SetItemsProcessed(state.iterations() * kColumns * kRows);
}

void fillArgs(benchmark::internal::Benchmark* benchmark) {
    for (int setup = 0; setup < 3; ++setup) {
        for (int zoom : {1, 4}) {
            benchmark->Args({setup, zoom});
        }
    }
    benchmark->ArgNames({"fill", "zoom"})->Unit(benchmark::kMillisecond);
}

void paintPreviewBoxes(benchmark::State& state) {
    paintBoxes<vysp::CDevicePatternItem<QGraphicsRectItem>>(state);
}
BENCHMARK(paintPreviewBoxes)->Apply(fillArgs);

// Baseline: Qt's rectangle items, whose patterns scale with the painter.
void paintQtBoxes(benchmark::State& state) {
    paintBoxes<QGraphicsRectItem>(state);
}
BENCHMARK(paintQtBoxes)->Apply(fillArgs);

}  // namespace
