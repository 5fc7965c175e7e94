/*
 * Checks how the install root is derived from a program path, first on fixed texts and then on the
 * running test program, whose real location comes from the system. The tcl and doc folders are
 * built on that root. A separate table checks which values of an environment variable make
 * isPlatformHome true.
 */
#include "util/install_root.h"

#include "scoped_env.h"
#include "util/path_text.h"
#include "util/platform.h"

#include <gtest/gtest.h>

namespace {

namespace fs = boost::filesystem;

// The file name is dropped, then the "bin" folders at the end, passing over "." segments:
// suite\bin\bin\app.exe gives suite/. The match is case-sensitive, so "Bin" stays. The result uses
// forward slashes and ends in one, but the two leading backslashes of a network path are kept.
TEST(InstallRoot, RootOfAProgram) {
    struct Row {
        const char* program;
        const char* root;
    };
    // clang-format off
    const Row rows[] = {
        {"C:\\Tools\\suite\\bin\\app.exe",       "C:/Tools/suite/"},
        {"C:\\Tools\\suite\\bin\\bin\\app.exe",  "C:/Tools/suite/"},
        {"C:\\Tools\\suite\\bin\\.\\app.exe",    "C:/Tools/suite/"},
        {"C:\\Tools\\suite\\Bin\\app.exe",       "C:/Tools/suite/Bin/"},
        {"C:\\Tools\\suite\\BIN\\app.exe",       "C:/Tools/suite/BIN/"},
        {"C:\\bin\\app.exe",                     "C:/"},
        {"C:\\app.exe",                          "C:/"},
        {"\\\\srv\\share\\suite\\bin\\app.exe",  "\\\\srv/share/suite/"},
        {"C:/Tools/suite/bin/app.exe",           "C:/Tools/suite/"},
        {"",                                     "/"},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.program);
        EXPECT_EQ(installRootOf(fs::path(row.program)), row.root);
    }
}

// The test program itself: build/<configuration>/tests/util/util_tests.
TEST(InstallRoot, RunningProgram) {
    // On Linux this link points to the running binary; canonical resolves it to the real path.
    const fs::path real = fs::canonical("/proc/self/exe");
    const std::string expected = platform::fromOsPath(real.string());

    EXPECT_EQ(exePath().string(), expected);
    EXPECT_EQ(exeDir().string(), platform::fromOsPath(real.parent_path().string()));
    EXPECT_EQ(exeBaseName(), "util_tests");
    EXPECT_TRUE(fs::equivalent(platform::toOsPath(exePath()), real));

    const std::string root = installRootOf(exePath());
    // The test program does not sit in a "bin" folder, so its own folder is the root.
    EXPECT_EQ(root, toForwardSlashes(platform::fromOsPath(real.parent_path().string())) + "/");
    EXPECT_EQ(installRoot(), root);
    // Asked a second time to check that repeated calls give the same answer.
    EXPECT_EQ(installRoot(), root);
    EXPECT_EQ(installRootPath().string(), root);
    EXPECT_EQ(tclDir(), root + "tcl/");
    EXPECT_EQ(docDir(), root + "doc/");
    EXPECT_EQ(docFolder(), root + "doc/");
}

// The value has to end in exactly .bwo or .bwe, in lower case. A closing backslash or quote, or
// the ending on a parent folder, makes it false.
TEST(InstallRoot, PlatformHome) {
    struct Row {
        const char* value;  // null: unset
        bool home;
    };
    // clang-format off
    const Row rows[] = {
        {"C:\\tools\\suite.bwo",      true},
        {"C:\\tools\\suite.bwe",      true},
        {"/opt/suite.bwo",            true},
        {"C:\\tools\\suite.BWO",      false},
        {"C:\\tools\\suite.bwo\\",    false},
        {"\"C:\\tools\\suite.bwo\"",  false},
        {"C:\\tools.bwo\\suite",      false},
        {"",                          false},
        {nullptr,                     false},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value ? row.value : "(unset)");
        const ScopedEnv home("TVQ_HOME", row.value);
        // The answers change between rows in one process, so the variable has to be read on each
        // call and not remembered.
        EXPECT_EQ(isPlatformHome(), row.home);
    }
}

}  // namespace
