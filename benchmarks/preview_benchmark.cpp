// Cost of one preview: building the items of a symbol with many figures and fitting the view.
#include "model/figure.h"
#include "model/font_style.h"
#include "model/graph_style.h"
#include "model/records.h"
#include "model/symbol.h"
#include "model/text_element.h"
#include "preview/symbol_viewer.h"
#include "tests/preview/test_settings.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>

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
