// Builds against an installed copy of the library: one viewer, created and destroyed.
#include <preview/symbol_viewer.h>

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QWidget parent;
    {
        vysp::CSymbolViewer viewer(&parent, "/nonexistent-root", {});
        return viewer.widget() ? 0 : 1;
    }
}
