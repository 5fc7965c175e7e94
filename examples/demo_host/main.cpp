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

bool parseOptions(const QStringList& args, Options* options) {
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--root") && i + 1 < args.size()) {
            options->root = args[++i].toStdString();
        } else if (args[i].startsWith(QLatin1String("-"))) {
            return false;
        } else {
            options->output = args[i];
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Options options;
    if (!parseOptions(app.arguments(), &options)) {
        std::fprintf(stderr, "usage: vysp_demo [--root FOLDER] [output.png]\n");
        return 2;
    }

    QWidget window;
    window.setWindowTitle(QStringLiteral("Symbol preview"));
    auto settings = boost::make_shared<demo::DemoGraphicalSettings>();
    // Declared after the window, so destroyed before its parent.
    vysp::CSymbolViewer viewer(&window, options.root, settings);
    const auto symbol = demo::makeSampleSymbol();

    if (!options.output.isEmpty()) {
        viewer.widget()->resize(800, 600);
        viewer.preview(*symbol, false);
        const QPixmap picture = viewer.widget()->grab();
        if (!picture.save(options.output, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(options.output));
            return 1;
        }
        return 0;
    }

    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(viewer.widget());
    window.resize(800, 600);
    viewer.preview(*symbol, false);
    window.show();
    return app.exec();
}
