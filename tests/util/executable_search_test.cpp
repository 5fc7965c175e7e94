/*
 * Looks up programs and files by name: in one folder, along PATH, and in a short list of folders.
 * The fixture builds small trees of files in a temporary folder, and the tests point PATH and the
 * current folder at them for a limited scope. Results come back as Windows-style path text on
 * every platform, so most checks ask through names() whether the result leads to the expected
 * file, and a few compare the text itself.
 */
#include "util/executable_search.h"

#include "scoped_env.h"
#include "temp_folder.h"
#include "util/path_grammar.h"
#include "util/path_text.h"
#include "util/platform.h"

#include <gtest/gtest.h>

namespace {

namespace fs = boost::filesystem;

class ExecutableSearch : public ::testing::Test {
protected:
    // A program file: executable by its owner.
    fs::path program(const std::string& relative) const {
        // Folders on the way to the file are created as needed, so a test can name a nested path
        // at once.
        const fs::path file = temp_.root() / relative;
        fs::create_directories(file.parent_path());
        temp_.write(relative, "#!/bin/sh\nexit 1\n");
        fs::permissions(file, fs::owner_all);
        return file;
    }
    fs::path folder(const std::string& relative) const {
        fs::create_directories(temp_.root() / relative);
        return temp_.root() / relative;
    }
    // The library's result names this file or folder of the test.
    static bool names(const fs::path& result, const fs::path& expected) {
        // An empty result means "not found" and is tested first. With an error code, equivalent()
        // returns false for a path that does not exist and does not throw.
        boost::system::error_code error;
        return !result.empty() &&
               fs::equivalent(platform::toOsPath(pathToString(result)), expected, error);
    }
    // The inverse of the conversion in names(): turns a path of the test tree into the form a
    // caller passes in.
    std::string windowsForm(const std::string& relative) const {
        return platform::fromOsPath((temp_.root() / relative).string());
    }

    const TempFolder temp_;
};

TEST_F(ExecutableSearch, SuffixesInOrder) {
    const fs::path dir = folder("bin");
    program("bin/only.bat");
    program("bin/both");
    program("bin/both.exe");
    // A folder with a fitting name must be passed over: "dir" ends at dir.com, although dir.exe
    // exists.
    folder("bin/dir.exe");
    program("bin/dir.com");
    program("bin/tool.exe.com");

    EXPECT_EQ(findExecutable(dir, "only"), toPath(pathToString(dir / "only") + ".bat"));
    EXPECT_TRUE(names(findExecutable(dir, "only"), dir / "only.bat"));
    // The bare name is tried before the suffixes, so both.exe loses.
    EXPECT_TRUE(names(findExecutable(dir, "both"), dir / "both"));
    EXPECT_TRUE(names(findExecutable(dir, "dir"), dir / "dir.com"));
    // A name that already has a suffix still gets others added: tool.exe is missing, tool.exe.com
    // is there.
    EXPECT_TRUE(names(findExecutable(dir, "tool.exe"), dir / "tool.exe.com"));
    // Quotes around the name are taken off before the search.
    EXPECT_TRUE(names(findExecutable(dir, "\"both\""), dir / "both"));
    EXPECT_TRUE(findExecutable(dir, "missing").empty());
    EXPECT_TRUE(findExecutable(dir, "").empty());
}

// A file without execute permission is no program on Linux; a candidate is tested, never run.
TEST_F(ExecutableSearch, NeedsExecutePermission) {
    const fs::path dir = folder("bin");
    temp_.write("bin/data", "not a program");
    fs::permissions(dir / "data", fs::owner_read | fs::owner_write);
    program("bin/data.bat");
    // The file without permission does not end the search; the next suffix is tried.
    EXPECT_TRUE(names(findExecutable(dir, "data"), dir / "data.bat"));
}

// Blanks around the whole PATH value and quotes around a folder are removed. An empty entry at the
// start or in the middle stands for the current folder, but a separator at the very end adds none,
// which is why "here" is not found in the row with only a trailing one.
TEST_F(ExecutableSearch, SearchPath) {
    program("a/first");
    program("b/first");
    program("b/second");
    program(" b/blank");
    const std::string a = (temp_.root() / "a").string();
    const std::string b = (temp_.root() / "b").string();
    // Makes the relative folder " b" and the empty entries lead into the test tree.
    const ScopedCurrentFolder current(temp_.root());
    program("here");

    struct Row {
        std::string path;
        const char* name;
        fs::path expected;  // empty: not found
    };
    const char s = platform::pathListSeparator;
    const Row rows[] = {
        {"  " + a + s + b + "  ", "first", temp_.root() / "a/first"},
        {"  " + a + s + b + "  ", "second", temp_.root() / "b/second"},
        {"\"" + b + "\"" + s + a, "first", temp_.root() / "b/first"},
        // Folders are not trimmed: the blank belongs to the folder's name.
        {a + s + " " + b, "second", fs::path()},
        {a + s + " b", "blank", temp_.root() / " b/blank"},
        {std::string(1, s) + a, "here", temp_.root() / "here"},
        {a + s + s + b, "here", temp_.root() / "here"},
        {a + s, "here", fs::path()},
        {a, "nowhere", fs::path()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path + " / " + row.name);
        // Set anew for each row and put back at the end of the pass.
        const ScopedEnv path("PATH", row.path.c_str());
        const fs::path found = searchPath(row.name);
        if (row.expected.empty()) {
            EXPECT_TRUE(found.empty()) << found;
        } else {
            EXPECT_TRUE(names(found, row.expected)) << found;
        }
    }
    const ScopedEnv unset("PATH", nullptr);
    EXPECT_TRUE(searchPath("first").empty());
}

TEST_F(ExecutableSearch, Which) {
    program("win/notepad");
    program("cwd/tools/x");
    program("cwd/local");
    const fs::path win = temp_.root() / "win";
    const ScopedEnv path("PATH", win.string().c_str());
    const ScopedCurrentFolder current(temp_.root() / "cwd");

    // The result is the folder that holds the program, not the program's own path.
    EXPECT_TRUE(names(which("notepad"), win));
    EXPECT_TRUE(names(which(windowsForm("win\\notepad")), win));
    EXPECT_EQ(which(windowsForm("win\\notepad")).string(), windowsForm("win"));
    // A name with a folder part is looked for only there: PATH leads to a notepad, but it does not
    // help.
    EXPECT_TRUE(which(windowsForm("nowhere\\notepad")).empty());
    // The current folder counts although PATH does not list it.
    EXPECT_TRUE(names(which("local"), temp_.root() / "cwd"));
    EXPECT_TRUE(names(which("tools\\x"), temp_.root() / "cwd/tools"));
    EXPECT_TRUE(which("missing").empty());
    EXPECT_TRUE(which("").empty());

    const ScopedEnv unset("PATH", nullptr);
    EXPECT_TRUE(which("notepad").empty());
}

// The first two folders are tested in order for a file of that name; the third is the answer when
// neither has it, whether the file exists there or not.
TEST_F(ExecutableSearch, FindFileInDirs) {
    temp_.write("x.txt", "");
    folder("y");
    temp_.write("y/a.txt", "");
    folder("z/a.txt");
    const std::string x = temp_.root().string();
    const std::string y = temp_.path("y");
    const std::string z = temp_.path("z");

    // With no folder given at all, the bare name comes back.
    EXPECT_EQ(findFileInDirs("", "", "", "a.txt").string(), "a.txt");
    EXPECT_EQ(findFileInDirs(y, x, z, "a.txt"), pathAppend(fs::path(y), fs::path("a.txt")));
    EXPECT_EQ(findFileInDirs("", y, z, "a.txt"), pathAppend(fs::path(y), fs::path("a.txt")));
    EXPECT_EQ(findFileInDirs(x, y, z, "x.txt"), pathAppend(fs::path(x), fs::path("x.txt")));
    // A folder of that name does not count; dir3 is taken untested.
    EXPECT_EQ(findFileInDirs(z, x, "C:\\none", "a.txt").string(), "C:\\none\\a.txt");
    // The name is used as it stands: unlike in findExecutable, its quotes remain.
    EXPECT_EQ(findFileInDirs(x, y, "", "\"q\"").string(), "\"q\"");
}

}  // namespace
