// A host's view of the shared library: exceptions that pass out of it are caught by their types,
// and it exports the viewer only.
#include "preview/symbol_viewer.h"

#include "model/symbol.h"
#include "tests/preview/test_settings.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>
#include <boost/filesystem/exception.hpp>
#include <boost/make_shared.hpp>
#include <boost/system/error_code.hpp>
#include <boost/system/system_error.hpp>

#include <stdexcept>
#include <string>

namespace {

// A root whose first name is longer than a file name may be: testing for the fill-pattern
// folder fails in the constructor.
const std::string kRootTooLong(300, 'a');

template <typename Caught>
bool caughtAs() {
    QWidget parent;
    try {
        vysp::CSymbolViewer viewer(&parent, kRootTooLong,
                                   boost::make_shared<testing_host::TestSettings>());
    } catch (const Caught&) {
        return true;
    }
    return false;
}

TEST(SharedLibrary, AFileSystemErrorReachesTheHostByItsTypes) {
    EXPECT_TRUE(caughtAs<boost::filesystem::filesystem_error>());
    EXPECT_TRUE(caughtAs<boost::system::system_error>());
    EXPECT_TRUE(caughtAs<std::runtime_error>());

    QWidget parent;
    try {
        vysp::CSymbolViewer viewer(&parent, kRootTooLong,
                                   boost::make_shared<testing_host::TestSettings>());
        ADD_FAILURE() << "the constructor did not throw";
    } catch (const boost::filesystem::filesystem_error& error) {
        // The error's category compares equal to the host's own.
        EXPECT_EQ(error.code(), boost::system::errc::filename_too_long) << error.what();
    }
    EXPECT_TRUE(parent.children().isEmpty()) << "nothing of the viewer is left";
}

TEST(SharedLibrary, TheHostsOwnExceptionPassesThroughAPreview) {
    QWidget parent;
    auto settings = boost::make_shared<testing_host::TestSettings>();
    vysp::CSymbolViewer viewer(&parent, "/nonexistent/root", settings);
    settings->failing = "backgroundColor";
    EXPECT_THROW(viewer.preview(vy::CSymbol(), false), std::runtime_error);
}

#if defined(VYSP_NM)
TEST(SharedLibrary, ExportsTheViewerOnly) {
    QProcess nm;
    nm.start(VYSP_NM, {"-D", "--defined-only", "-C", VYSP_PREVIEW_LIBRARY});
    ASSERT_TRUE(nm.waitForFinished()) << nm.errorString().toStdString();
    ASSERT_EQ(nm.exitCode(), 0) << nm.readAllStandardError().toStdString();
    const QStringList lines =
        QString::fromLocal8Bit(nm.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QStringList members;
    for (const QString& line : lines) {
        // "address type name", the name demangled
        const QString name = line.section(' ', 2);
        EXPECT_TRUE(name.startsWith("vysp::CSymbolViewer::")) << name.toStdString();
        members << name.section('(', 0, 0);
    }
    members.removeDuplicates();
    members.sort();
    EXPECT_EQ(members,
              QStringList({"vysp::CSymbolViewer::CSymbolViewer", "vysp::CSymbolViewer::preview",
                           "vysp::CSymbolViewer::widget", "vysp::CSymbolViewer::~CSymbolViewer"}));
}
#endif

}  // namespace
