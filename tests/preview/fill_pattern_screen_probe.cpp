// Shows a box filled with a pattern in a viewer, as a host's window does, on the screen that the
// environment sets up (QT_SCALE_FACTOR), and prints how the pattern came out in device pixels:
//
//     fill_pattern_screen_probe ROOT FILL_CODE UNIT_CODE
//
// prints "ratio R dark D run L period P".
#include "preview/symbol_viewer.h"

#include "model/symbol.h"
#include "tests/preview/pattern_measure.h"
#include "tests/preview/test_application.h"
#include "tests/preview/test_settings.h"

#include <QGraphicsView>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWidget>

#include <boost/make_shared.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>


int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: fill_pattern_screen_probe ROOT FILL_CODE UNIT_CODE\n");
        return 2;
    }
    const auto app = testing_host::makeTestApplication(argc, argv);
    auto settings = boost::make_shared<testing_host::TestSettings>();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    int code = 0;
    {
        vysp::CSymbolViewer viewer(&window, argv[1], settings);
        auto* view = qobject_cast<QGraphicsView*>(viewer.widget());
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        layout->addWidget(view);
        window.resize(400, 300);
        vy::CSymbol symbol;
        testing_host::makeFillBoxSymbol(symbol, std::atoi(argv[2]), std::atoi(argv[3]));
        viewer.preview(symbol, false);
        window.show();
        QApplication::processEvents();

        const QPixmap shot = view->viewport()->grab();
        const double ratio = shot.devicePixelRatioF();
        const QRect inside = testing_host::boxInside(*view);
        // The inside in device pixels, less a pixel that a fractional ratio may share with the
        // outline.
        const QRect device =
            QRect(QPoint(std::ceil(inside.left() * ratio) + 1, std::ceil(inside.top() * ratio) + 1),
                  QPoint(std::floor((inside.right() + 1) * ratio) - 2,
                         std::floor((inside.bottom() + 1) * ratio) - 2));
        const testing_host::PatternMeasure m =
            testing_host::measurePattern(shot.toImage(), device, 128);
        std::printf("ratio %g dark %g run %g period %d\n", ratio, m.darkPercent, m.meanDarkRun,
                    m.period);
        code = m.period > 0 ? 0 : 1;
        layout->removeWidget(view);
    }
    return code;
}
