// Demo host: previews a sample symbol in a window, or renders it to a PNG file and exits.
//
//   vysp_demo [--root FOLDER] [output.png]

#include "examples/demo_host/demo_settings.h"
#include "examples/demo_host/sample_symbol.h"
#include "model/symbol.h"
#include "preview/symbol_viewer.h"

#include <QApplication>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWidget>

#include <boost/make_shared.hpp>

#include <cstdio>
#include <string>

namespace {

struct Options {
    std::string root = VYSP_DEMO_ROOT;
    QString output;
};

bool parseOptions(int argc, char** argv, Options* options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--root" && i + 1 < argc) {
            options->root = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            return false;
        } else {
            options->output = QString::fromLocal8Bit(argv[i]);
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, &options)) {
        std::fprintf(stderr, "usage: vysp_demo [--root FOLDER] [output.png]\n");
        return 2;
    }
    // Rendering to a file needs no display.
    if (!options.output.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);

    // Embedded as a host does: in a layout, previewed before the window is shown.
    QWidget window;
    window.setWindowTitle(QStringLiteral("Symbol preview"));
    auto settings = boost::make_shared<demo::DemoGraphicalSettings>();
    // Declared after the window, so destroyed before its parent.
    vysp::CSymbolViewer viewer(&window, options.root, settings);
    const auto symbol = demo::makeSampleSymbol();
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(viewer.widget());
    window.resize(800, 600);
    viewer.preview(*symbol, false);
    window.show();

    if (options.output.isEmpty()) {
        return app.exec();
    }
    QApplication::processEvents();
    const QPixmap picture = viewer.widget()->grab();
    if (!picture.save(options.output, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(options.output));
        return 1;
    }
    return 0;
}
