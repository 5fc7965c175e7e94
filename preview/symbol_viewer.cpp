#include "preview/symbol_viewer.h"

#include "model/symbol.h"
#include "preview/colors.h"
#include "preview/coordinates.h"
#include "preview/graphical_settings.h"
#include "preview/scene_polish.h"
#include "preview/style_cache.h"
#include "preview/symbol_items_builder.h"
#include "preview/view_fitting.h"
#include "strokefont/stroke_fonts.h"
#include "util/path_grammar.h"
#include "util/path_text.h"

#include <QEvent>
#include <QGraphicsItemGroup>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTransform>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <memory>

namespace vysp {

namespace {

constexpr double kZoomStep = 1.15;
constexpr double kZoomOutStep = 0.8695652173913044;  // the double nearest 1 / 1.15
constexpr double kNotch = 120;                       // eighths of a degree in a wheel's notch
// One event zooms at most this far either way, as accelerated wheels send many notches at once.
constexpr double kMostDelta = 10 * kNotch;
// How far the zoom may go from the scale of a fit, either way.
constexpr double kZoomRange = 1000;

// The zoom of a turn of delta eighths of a degree: kZoomStep a notch, so that high-resolution
// wheels and touchpads, which send a notch in many small steps, zoom as far as a plain wheel.
// A whole notch either way gives the step itself; a delta of 0, which has no direction, zooms
// out by a notch; beyond kMostDelta a turn counts as kMostDelta.
double wheelZoomFactor(double delta) {
    if (delta == 0) {
        return kZoomOutStep;
    }
    const double turn = std::min(std::fabs(delta), kMostDelta);
    return std::pow(delta > 0 ? kZoomStep : kZoomOutStep, turn / kNotch);
}

class CSymbolGraphicsView final : public QGraphicsView {
public:
    explicit CSymbolGraphicsView(QWidget* parent) : QGraphicsView(parent) {
        // Deprecated in Qt 5 but still stored: the view keeps exactly this one hint.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        setRenderHints(QPainter::HighQualityAntialiasing);
        QT_WARNING_POP
        setDragMode(QGraphicsView::ScrollHandDrag);
        setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
        setRenderHint(QPainter::Antialiasing, false);
        setRenderHint(QPainter::TextAntialiasing, false);
        setRenderHint(QPainter::SmoothPixmapTransform, false);
        // Set up front, as it switches on the viewport's mouse tracking: Qt then knows where the
        // pointer is from its first move, and the first notch zooms under it.
        setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
        // Scrolling with the scroll bars or the keyboard is the user's own view; an action that
        // moves nothing, as any does while the whole fit is shown, leaves the fit. Qt signals
        // the action once the slider has moved and before the value follows it.
        for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
            QObject::connect(bar, &QAbstractSlider::actionTriggered, this, [this, bar](int) {
                if (bar->sliderPosition() != bar->value()) {
                    showsFit = false;
                }
            });
        }
    }

    // Scenes are built once and never edited, so they need no item index.
    virtual void setScene(QGraphicsScene* scene) {
        if (scene) {
            scene->setItemIndexMethod(QGraphicsScene::NoIndex);
        }
        QGraphicsView::setScene(scene);
    }

    // Fits the scene's items into the view; the fit follows later changes of the view's size
    // until the user zooms or scrolls, or keepUserView is called. Fits take the viewport's
    // size without scroll bars, which a fit leaves no range, so that one made while the
    // user's zoom still shows them is the fit that a fresh view makes.
    void fit() {
        fitToItems(this, scene(), maximumViewportSize());
        showsFit = true;
    }

    // The view now shows what the user chose, which a resize leaves alone.
    void keepUserView() { showsFit = false; }

protected:
    bool event(QEvent* event) override {
        const bool result = QGraphicsView::event(event);
        if (event->type() == QEvent::Polish && scene()) {
            fit();
        }
        return result;
    }

    // A host usually previews before its layout gives the view its real size.
    void resizeEvent(QResizeEvent* event) override {
        QGraphicsView::resizeEvent(event);
        if (showsFit && scene()) {
            fitToItems(this, scene(), maximumViewportSize());
        }
    }

    // Zooms under the mouse and never scrolls, within kZoomRange of the scale of a fit of what
    // is shown now; at an end, a turn further that way does nothing.
    void wheelEvent(QWheelEvent* event) override {
        const QPoint angle = event->angleDelta();
        // In doubles, as the magnitude of the int minimum is no int.
        const double x = angle.x();
        const double y = angle.y();
        const double delta = std::fabs(x) > std::fabs(y) ? x : y;
        // Touchpads send events without a delta where a scroll gesture begins and ends; they
        // are no turn of the wheel.
        if (delta == 0 && event->phase() != Qt::NoScrollPhase) {
            return;
        }
        const double factor = wheelZoomFactor(delta);
        // The view only ever scales alike in both directions, so m11 is its scale.
        const double now = transform().m11();
        const double fit = fitScale(this, scene(), maximumViewportSize());
        const double end = factor > 1 ? fit * kZoomRange : fit / kZoomRange;
        if (factor > 1 ? now >= end : now <= end) {
            return;
        }
        if (factor > 1 ? now * factor > end : now * factor < end) {
            // Exactly at the end, so that the next turn that way finds it there.
            setTransform(QTransform::fromScale(end, end));
        } else {
            scale(factor, factor);
        }
        showsFit = false;
    }

    // Dragging pans the view.
    void mouseMoveEvent(QMouseEvent* event) override {
        const int h = horizontalScrollBar()->value();
        const int v = verticalScrollBar()->value();
        QGraphicsView::mouseMoveEvent(event);
        if (h != horizontalScrollBar()->value() || v != verticalScrollBar()->value()) {
            showsFit = false;
        }
    }

private:
    bool showsFit = false;
};

std::string strokeFontFolder(const std::string& rootFolder) {
    return pathToString(pathAppend(pathAppend(toPath(rootFolder), "resource"), "fonts"));
}

}  // namespace

// Members are built in declaration order and released in reverse, also when a later member's
// constructor throws.
struct CSymbolViewer::Impl {
    Impl(QWidget* parent, const std::string& rootFolder,
         const boost::shared_ptr<tpw::IGraphicalSettings>& sharedSettings)
        : view(parent),
          scene(parent),
          styles(new CStyleCache(rootFolder)),
          fonts(strokeFontFolder(rootFolder)),
          settings(sharedSettings) {}

    CSymbolGraphicsView view;
    QGraphicsScene scene;
    std::unique_ptr<CStyleCache> styles;
    CStrokeFonts fonts;
    boost::shared_ptr<tpw::IGraphicalSettings> settings;
};

CSymbolViewer::CSymbolViewer(QWidget* parent, const std::string& rootFolder,
                             const boost::shared_ptr<tpw::IGraphicalSettings>& settings)
    : impl(new Impl(parent, rootFolder, settings)) {}

CSymbolViewer::~CSymbolViewer() {
    std::unique_ptr<Impl> record(impl);
    record->view.setScene(nullptr);
    record->scene.clear();
}

QWidget* CSymbolViewer::widget() {
    return &impl->view;
}

void CSymbolViewer::preview(const vy::CSymbol& symbol, bool keepView) {
    CSymbolGraphicsView& view = impl->view;
    QGraphicsScene& scene = impl->scene;

    const int h = view.horizontalScrollBar()->value();
    const int v = view.verticalScrollBar()->value();

    view.setScene(nullptr);
    scene.clear();

    scene.setBackgroundBrush(
        QBrush(makeColor(impl->settings->backgroundColor()), Qt::SolidPattern));

    CVy2QtTranslator translator(unitDivisor(symbol.header()));
    CSymbolItemsBuilder builder(impl->styles.get(), &impl->fonts, &translator,
                                impl->settings.get());
    scene.addItem(builder.build(symbol));
    // Previews made one after the other without an event loop keep the same cost this way;
    // where Qt offers no direct polish, its event loop does it as for any scene.
    polishSceneItems(&scene);
    view.setScene(&scene);

    if (keepView) {
        keepViewSceneRect(&view, &scene);
        view.horizontalScrollBar()->setValue(h);
        view.verticalScrollBar()->setValue(v);
        view.keepUserView();
    } else {
        view.fit();
    }
}

}  // namespace vysp
