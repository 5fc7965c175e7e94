#include "preview/symbol_viewer.h"

#include "model/symbol.h"
#include "preview/colors.h"
#include "preview/coordinates.h"
#include "preview/graphical_settings.h"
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
#include <QScrollBar>
#include <QWheelEvent>

#include <cstdlib>
#include <memory>

namespace vysp {

namespace {

constexpr double kZoomStep = 1.15;
constexpr double kZoomOutStep = 0.8695652173913044;  // the double nearest 1 / 1.15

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
    }

    // Scenes are built once and never edited, so they need no item index.
    virtual void setScene(QGraphicsScene* scene) {
        if (scene) {
            scene->setItemIndexMethod(QGraphicsScene::NoIndex);
        }
        QGraphicsView::setScene(scene);
    }

protected:
    bool event(QEvent* event) override {
        const bool result = QGraphicsView::event(event);
        if (event->type() == QEvent::Polish && scene()) {
            fitToItems(this, scene());
        }
        return result;
    }

    // Zooms under the mouse and never scrolls.
    void wheelEvent(QWheelEvent* event) override {
        setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
        const QPoint angle = event->angleDelta();
        const int delta = std::abs(angle.x()) > std::abs(angle.y()) ? angle.x() : angle.y();
        const double factor = delta > 0 ? kZoomStep : kZoomOutStep;
        scale(factor, factor);
    }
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
    view.setScene(&scene);

    if (keepView) {
        keepViewSceneRect(&view, &scene);
        view.horizontalScrollBar()->setValue(h);
        view.verticalScrollBar()->setValue(v);
    } else {
        fitToItems(&view, &scene);
    }
}

}  // namespace vysp
