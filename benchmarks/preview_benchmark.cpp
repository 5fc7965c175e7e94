// Cost of previews: building the items of a symbol with many figures and fitting the view, one
// preview at a time and many in a row without an event loop.
#include "model/figure.h"
#include "model/font_style.h"
#include "model/graph_style.h"
#include "model/records.h"
#include "model/symbol.h"
#include "model/text_element.h"
#include "preview/symbol_viewer.h"
#include "tests/preview/test_settings.h"

#include <QApplication>
#include <QGraphicsItemGroup>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QWidget>

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>

#include <malloc.h>

#include <chrono>

namespace {

vy::CSymbol& symbolWithFigures(int count) {
    static vy::CSymbol symbol;
    static int built = 0;
    for (; built < count; ++built) {
        auto style = boost::make_shared<vy::CGraphStyle>();
        // A handful of distinct styles, as real symbols have.
        style->setGraphStyle(
            boost::make_shared<vy::GraphStyle>(0x101010 * (built % 8), built % 3, built % 4, 0));
        boost::shared_ptr<vy::IGraph> element;
        switch (built % 4) {
            case 0:
                element = boost::make_shared<vy::b_line>(built, 0, built + 10, 10);
                break;
            case 1:
                element = boost::make_shared<vy::c_line>(built, 20, 5);
                break;
            case 2:
                element = boost::make_shared<vy::a_line>(built, 0, built + 5, 5, built + 10, 0);
                break;
            default:
                element = boost::make_shared<vy::l_line>(std::vector<CPoint>{
                    CPoint(built, 0), CPoint(built + 5, 9), CPoint(built + 9, 2)});
        }
        auto figure = boost::make_shared<vy::CFigure>(element);
        figure->setStyle(style);
        symbol.addFigure(figure);
    }
    return symbol;
}

void previewFigures(benchmark::State& state) {
    QWidget parent;
    vysp::CSymbolViewer viewer(&parent, VYSP_DEMO_ROOT,
                               boost::make_shared<testing_host::TestSettings>());
    viewer.widget()->resize(800, 600);
    const vy::CSymbol& symbol = symbolWithFigures(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        viewer.preview(symbol, false);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(previewFigures)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Bytes the process holds from malloc.
double heapBytes() {
    return static_cast<double>(mallinfo2().uordblks);
}

// What a host that exports thumbnails does: previews one after the other without returning to
// the event loop. Reports the cost of the first and the last hundred previews and the heap's
// growth per preview over the loop.
template <typename Preview>
void previewLoop(benchmark::State& state, Preview&& preview) {
    constexpr int kPreviews = 1000;
    constexpr int kHundred = 100;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        std::chrono::duration<double, std::milli> first{}, last{};
        double heapAfterFirst = 0;
        for (int i = 0; i < kPreviews; ++i) {
            const auto start = Clock::now();
            preview();
            const auto took = Clock::now() - start;
            if (i < kHundred) {
                first += took;
            } else if (i >= kPreviews - kHundred) {
                last += took;
            }
            if (i == kHundred - 1) {
                heapAfterFirst = heapBytes();
            }
        }
        state.counters["first100_ms"] = first.count();
        state.counters["last100_ms"] = last.count();
        state.counters["last_per_first"] = last / first;
        state.counters["heap_growth_B_per_preview"] =
            (heapBytes() - heapAfterFirst) / (kPreviews - kHundred);
    }
}

void previewsWithoutEventLoop(benchmark::State& state) {
    QWidget parent;
    vysp::CSymbolViewer viewer(&parent, VYSP_DEMO_ROOT,
                               boost::make_shared<testing_host::TestSettings>());
    viewer.widget()->resize(800, 600);
    const vy::CSymbol& symbol = symbolWithFigures(1000);
    previewLoop(state, [&] { viewer.preview(symbol, false); });
}
BENCHMARK(previewsWithoutEventLoop)->Iterations(1)->Unit(benchmark::kMillisecond);

// Baseline: raw Qt doing the same scene work, a thousand shape items in one group replaced
// on a scene that is shown in a view, with the queued work of both run after each preview.
void rawQtScenesWithoutEventLoop(benchmark::State& state) {
    QWidget parent;
    QGraphicsView view(&parent);
    QGraphicsScene scene(&parent);
    view.resize(800, 600);
    const QPen pen(Qt::black, 0);
    previewLoop(state, [&] {
        view.setScene(nullptr);
        scene.clear();
        auto* group = new QGraphicsItemGroup();
        for (int i = 0; i < 1000; ++i) {
            auto* item = new QGraphicsRectItem(i * 10, 0, 100, -100);
            item->setPen(pen);
            group->addToGroup(item);
        }
        scene.addItem(group);
        view.setScene(&scene);
        view.fitInView(scene.itemsBoundingRect(), Qt::KeepAspectRatio);
        QCoreApplication::sendPostedEvents(&scene, QEvent::MetaCall);
        QCoreApplication::sendPostedEvents(&view, QEvent::MetaCall);
    });
}
BENCHMARK(rawQtScenesWithoutEventLoop)->Iterations(1)->Unit(benchmark::kMillisecond);

// Free texts in a stroke font: the renderer's segments become one line set per text.
void previewStrokeTexts(benchmark::State& state) {
    QWidget parent;
    auto settings = boost::make_shared<testing_host::TestSettings>();
    settings->mapper.fonts[1] = {"STROKE:ROMAN", false, false, false};
    vysp::CSymbolViewer viewer(&parent, VYSP_DEMO_ROOT, settings);
    viewer.widget()->resize(800, 600);
    vy::CSymbol symbol;
    auto style = boost::make_shared<vy::CFontStyle>();
    style->setFontStyle(boost::make_shared<vy::FontStyle>(0x000000, 1));
    for (int i = 0; i < state.range(0); ++i) {
        auto text = boost::make_shared<vy::CText>(boost::make_shared<vy::Text>(
            0, i * 20, 10, i % 4, 1 + i % 9, "RESISTOR R" + std::to_string(i)));
        auto figure = boost::make_shared<vy::CFigure>(text);
        figure->setStyle(style);
        symbol.addFigure(figure);
    }
    for (auto _ : state) {
        viewer.preview(symbol, false);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(previewStrokeTexts)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
