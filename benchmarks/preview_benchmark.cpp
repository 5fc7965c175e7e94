// Cost of previews: building the items of a symbol and fitting the view, one preview at a time,
// and many in a row without an event loop beside a raw-Qt host making the same scene calls on
// the same items.
#include "model/figure.h"
#include "model/font_style.h"
#include "model/graph_style.h"
#include "model/label.h"
#include "model/port.h"
#include "model/records.h"
#include "model/symbol.h"
#include "model/text_element.h"
#include "preview/graphics_lines.h"
#include "preview/scene_polish.h"
#include "preview/symbol_viewer.h"
#include "preview/view_fitting.h"
#include "tests/preview/symbol_fixtures.h"
#include "tests/preview/test_settings.h"

#include <QApplication>
#include <QGraphicsEllipseItem>
#include <QGraphicsItemGroup>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QTransform>
#include <QWidget>

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>

#include <malloc.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

// A small symbol as thumbnails show: a body, a circle, a name and four named pins, all in Qt
// fonts.
const vy::CSymbol& smallSymbol() {
    static vy::CSymbol symbol;
    if (!symbol.figures().empty()) {
        return symbol;
    }
    testing_host::addFigure<vy::b_line>(symbol, testing_host::ownStyle(0x202060, 1), 0, 0, 60, 40);
    testing_host::addFigure<vy::c_line>(symbol, nullptr, 30, 20, 5);
    testing_host::addText(symbol, nullptr, vy::Text(5, 45, 8, 0, 1, "U1"));
    for (int i = 0; i < 4; ++i) {
        const int y = 8 + 8 * i;
        const bool left = i < 2;
        auto port = boost::make_shared<vy::CPort>(
            boost::make_shared<vy::P_line>(i + 1, left ? -20 : 60, y, left ? 0 : 80, y, 0, 0, 0));
        port->setLabel(boost::make_shared<vy::CLabel>(boost::make_shared<vy::L_line>(
            left ? 2 : 58, y, 6, 0, left ? 2 : 8, 0, 1, 0, "P" + std::to_string(i + 1))));
        symbol.addPort(port);
    }
    return symbol;
}

// The items of a preview as plain Qt values, so that a raw-Qt host can build the same items:
// groups, shapes with their pens and brushes and Qt-font texts; a set of lines becomes a path
// item of the same lines and pen.
struct ItemRecipe {
    int type = 0;
    QRectF rect;
    QPolygonF polygon;
    QPainterPath path;
    QPen pen;
    QBrush brush;
    QString text;
    QFont font;
    QColor colour;
    qreal scale = 1;
    QPointF pos;
    std::vector<ItemRecipe> children;
};

template <typename Shape>
void takeShape(ItemRecipe* recipe, const QGraphicsItem* item) {
    const auto* shape = static_cast<const Shape*>(item);
    recipe->pen = shape->pen();
    recipe->brush = shape->brush();
}

ItemRecipe recipeOf(const QGraphicsItem* item) {
    ItemRecipe recipe;
    recipe.type = item->type();
    switch (recipe.type) {
        case QGraphicsItemGroup::Type:
            for (const QGraphicsItem* child : item->childItems()) {
                recipe.children.push_back(recipeOf(child));
            }
            break;
        case QGraphicsRectItem::Type:
            recipe.rect = static_cast<const QGraphicsRectItem*>(item)->rect();
            takeShape<QGraphicsRectItem>(&recipe, item);
            break;
        case QGraphicsEllipseItem::Type:
            recipe.rect = static_cast<const QGraphicsEllipseItem*>(item)->rect();
            takeShape<QGraphicsEllipseItem>(&recipe, item);
            break;
        case QGraphicsPolygonItem::Type:
            recipe.polygon = static_cast<const QGraphicsPolygonItem*>(item)->polygon();
            takeShape<QGraphicsPolygonItem>(&recipe, item);
            break;
        case QGraphicsTextItem::Type: {
            const auto* text = static_cast<const QGraphicsTextItem*>(item);
            recipe.text = text->toPlainText();
            recipe.font = text->font();
            recipe.colour = text->defaultTextColor();
            recipe.scale = text->scale();
            recipe.pos = text->pos();
            break;
        }
        default: {
            // A line set becomes the path item of its lines.
            const auto* lines = dynamic_cast<const QGraphicsLines*>(item);
            if (!lines) {
                qFatal("the raw-Qt host cannot build items of type %d", recipe.type);
            }
            recipe.type = QGraphicsPathItem::Type;
            for (const QLineF& line : lines->lines()) {
                recipe.path.moveTo(line.p1());
                recipe.path.lineTo(line.p2());
            }
            recipe.pen = lines->pen();
        }
    }
    return recipe;
}

// The recipe of the one group the viewer shows for the symbol.
ItemRecipe recipeOfPreview(const vy::CSymbol& symbol) {
    QWidget parent;
    vysp::CSymbolViewer viewer(&parent, VYSP_DEMO_ROOT,
                               boost::make_shared<testing_host::TestSettings>());
    viewer.preview(symbol, false);
    const QGraphicsScene* scene = qobject_cast<QGraphicsView*>(viewer.widget())->scene();
    for (const QGraphicsItem* item : scene->items()) {
        if (!item->parentItem()) {
            return recipeOf(item);
        }
    }
    ItemRecipe empty;
    empty.type = QGraphicsItemGroup::Type;
    return empty;
}

template <typename Shape>
QGraphicsItem* shaped(std::unique_ptr<Shape> item, const ItemRecipe& recipe) {
    item->setPen(recipe.pen);
    item->setBrush(recipe.brush);
    return item.release();
}

QGraphicsItem* build(const ItemRecipe& recipe) {
    switch (recipe.type) {
        case QGraphicsRectItem::Type:
            return shaped(std::make_unique<QGraphicsRectItem>(recipe.rect), recipe);
        case QGraphicsEllipseItem::Type:
            return shaped(std::make_unique<QGraphicsEllipseItem>(recipe.rect), recipe);
        case QGraphicsPolygonItem::Type:
            return shaped(std::make_unique<QGraphicsPolygonItem>(recipe.polygon), recipe);
        case QGraphicsPathItem::Type: {
            auto* path = new QGraphicsPathItem(recipe.path);
            path->setPen(recipe.pen);
            return path;
        }
        case QGraphicsTextItem::Type: {
            auto* text = new QGraphicsTextItem(recipe.text);
            text->setFont(recipe.font);
            text->setDefaultTextColor(recipe.colour);
            text->setScale(recipe.scale);
            text->setPos(recipe.pos);
            return text;
        }
        default: {
            auto* group = new QGraphicsItemGroup();
            for (const ItemRecipe& child : recipe.children) {
                group->addToGroup(build(child));
            }
            return group;
        }
    }
}

// Bytes the process holds from malloc, large blocks that malloc maps on their own included.
double heapBytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

// Milliseconds of processor time the process has used, so that other work on the machine does
// not count.
double cpuMilliseconds() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// The median of the values in [begin, end); reorders them.
double median(std::vector<double>::iterator begin, std::vector<double>::iterator end) {
    const auto middle = begin + (end - begin) / 2;
    std::nth_element(begin, middle, end);
    return *middle;
}

// The window a host embeds the view in; shown or not, but never given an event loop.
struct HostWindow {
    explicit HostWindow(bool shown) {
        parent.resize(800, 600);
        if (shown) {
            parent.show();
            QApplication::processEvents();
        }
    }
    QWidget parent;
};

struct LoopCase {
    const char* name;
    int previews;
    int window;
    bool shown;
    const vy::CSymbol& (*symbol)();
};

// The viewer in a host window.
class ViewerHost {
public:
    explicit ViewerHost(const LoopCase& c)
        : window(c.shown),
          viewer(&window.parent, VYSP_DEMO_ROOT, boost::make_shared<testing_host::TestSettings>()),
          symbol(c.symbol()) {
        viewer.widget()->resize(800, 600);
    }

    void preview() { viewer.preview(symbol, false); }
    QGraphicsView* view() { return qobject_cast<QGraphicsView*>(viewer.widget()); }

private:
    HostWindow window;
    vysp::CSymbolViewer viewer;
    const vy::CSymbol& symbol;
};

// Baseline: a raw-Qt host making the viewer's scene calls on the same items, the direct polish
// included, with a scene without index in a view of the same size.
class RawQtHost {
public:
    explicit RawQtHost(const LoopCase& c)
        : recipe(recipeOfPreview(c.symbol())),
          window(c.shown),
          rawView(&window.parent),
          scene(&window.parent) {
        rawView.resize(800, 600);
    }

    void preview() {
        rawView.setScene(nullptr);
        scene.clear();
        scene.setBackgroundBrush(background);
        scene.addItem(build(recipe));
        vysp::polishSceneItems(&scene);
        scene.setItemIndexMethod(QGraphicsScene::NoIndex);
        rawView.setScene(&scene);
        // The viewer's scene rectangle for the view's size, so that the scroll bars change as
        // the viewer's do.
        const QRectF shown =
            vysp::sceneRectForView(QRectF(rawView.geometry()), scene.itemsBoundingRect());
        scene.setSceneRect(shown);
        // The fit's transformation set at once, as the viewer sets it.
        const double scale = vysp::fitScale(&rawView, &scene, rawView.viewport()->size());
        rawView.setTransform(QTransform::fromScale(scale, scale));
        rawView.centerOn(shown.center());
    }
    QGraphicsView* view() { return &rawView; }

private:
    const ItemRecipe recipe;
    const QBrush background{Qt::white, Qt::SolidPattern};
    HostWindow window;
    QGraphicsView rawView;
    QGraphicsScene scene;
};

// The cost of one host's previews: each preview's processor time in milliseconds.
struct HostTimes {
    explicit HostTimes(int previews) : took(previews) {}

    template <typename Host>
    void time(int i, Host& host) {
        const double start = cpuMilliseconds();
        host.preview();
        took[i] = cpuMilliseconds() - start;
    }

    // The median costs of the first and of the last window, in microseconds; reorders.
    std::pair<double, double> firstAndLast(int window) {
        return {1000 * median(took.begin(), took.begin() + window),
                1000 * median(took.end() - window, took.end())};
    }

    std::vector<double> took;
};

// Bytes freed by delivering what the host's scene and view have queued, per preview: the work
// a host without an event loop leaves for it.
template <typename Host>
double queuedBytesPerPreview(Host& host, int previews) {
    const double before = heapBytes();
    QCoreApplication::sendPostedEvents(host.view()->scene());
    QCoreApplication::sendPostedEvents(host.view());
    return (before - heapBytes()) / previews;
}

// What a host that exports thumbnails does: previews one after the other without returning to
// the event loop. The viewer and the raw-Qt host take turns, so that both meet the same state
// of the process and the same other work on the machine. Reports for each the median cost of a
// preview among the first and among the last window of previews and the memory its queued
// work holds per preview, and the heap's growth per turn after the first window (Qt's list of
// posted events grows by doubling, so this varies from run to run). A few turns before the
// count let the heap take its first pages from the system.
void previewsWithoutEventLoop(benchmark::State& state, const LoopCase& c) {
    constexpr int kWarmUp = 10;
    ViewerHost viewer(c);
    RawQtHost raw(c);
    for (auto _ : state) {
        for (int i = 0; i < kWarmUp; ++i) {
            viewer.preview();
            raw.preview();
        }
        HostTimes viewerTimes(c.previews);
        HostTimes rawTimes(c.previews);
        double heapAfterFirst = 0;
        for (int i = 0; i < c.previews; ++i) {
            viewerTimes.time(i, viewer);
            rawTimes.time(i, raw);
            if (i == c.window - 1) {
                heapAfterFirst = heapBytes();
            }
        }
        state.counters["heap_B_per_turn_both"] =
            (heapBytes() - heapAfterFirst) / (c.previews - c.window);
        const double viewerQueued = queuedBytesPerPreview(viewer, c.previews + kWarmUp);
        const double rawQueued = queuedBytesPerPreview(raw, c.previews + kWarmUp);
        QCoreApplication::sendPostedEvents();

        const auto viewerCost = viewerTimes.firstAndLast(c.window);
        const auto rawCost = rawTimes.firstAndLast(c.window);
        state.counters["viewer_first_us"] = viewerCost.first;
        state.counters["viewer_last_us"] = viewerCost.second;
        state.counters["viewer_last_per_first"] = viewerCost.second / viewerCost.first;
        state.counters["raw_first_us"] = rawCost.first;
        state.counters["raw_last_us"] = rawCost.second;
        state.counters["raw_last_per_first"] = rawCost.second / rawCost.first;
        // The viewer's own growth: its ratio over the raw host's, met under the same conditions.
        state.counters["viewer_growth_per_raw"] =
            (viewerCost.second / viewerCost.first) / (rawCost.second / rawCost.first);
        state.counters["viewer_queued_B"] = viewerQueued;
        state.counters["raw_queued_B"] = rawQueued;
        state.counters["queued_viewer_per_raw"] = viewerQueued / rawQueued;
    }
}

const vy::CSymbol& thousandFigures() {
    return symbolWithFigures(1000);
}

// clang-format off
const LoopCase loopCases[] = {
    {"1000 figures",        1000,   100,  false, thousandFigures},
    {"small symbol hidden", 20000,  1000, false, smallSymbol},
    {"small symbol shown",  10000,  1000, true,  smallSymbol},
};
// clang-format on

void registerLoops() {
    for (const LoopCase& c : loopCases) {
        benchmark::RegisterBenchmark((std::string("previewsWithoutEventLoop/") + c.name).c_str(),
                                     previewsWithoutEventLoop, c)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
}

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
    registerLoops();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
