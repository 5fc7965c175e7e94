/*
 * Checks a set of path functions that split and join paths by Windows rules, whatever rules
 * fs::path itself follows on the system. The inputs are plain texts wrapped in fs::path, and the
 * results are compared as texts. The tables cover decomposition, joining and the order of
 * elements, including drive-relative paths, network names, doubled separators and empty paths.
 */
#include "util/path_grammar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace fs = boost::filesystem;

// One input path with the part expected from each of the decomposition functions.
struct GrammarRow {
    const char* path;
    const char* rootName;
    const char* rootDirectory;
    const char* rootPath;
    const char* relative;
    const char* filename;
    const char* parent;
    bool absolute;
};

// A path is absolute only with both a root name and a root directory, so "\\a", "C:a" and
// "/opt/app" are not. A separator at the end yields the file name ".", while a bare root is its
// own file name. Whatever stands before a colon is a root name, not just a single letter, as
// "ab:c" shows.
TEST(PathGrammar, WindowsRulesTable) {
    // clang-format off
    const GrammarRow rows[] = {
        // path           root name  root dir  root path  relative   filename  parent     absolute
        {"C:\\a\\b",      "C:",      "\\",     "C:\\",    "a\\b",    "b",      "C:\\a",   true},
        {"C:\\a\\",       "C:",      "\\",     "C:\\",    "a\\",     ".",      "C:\\a",   true},
        {"C:\\a",         "C:",      "\\",     "C:\\",    "a",       "a",      "C:\\",    true},
        {"C:\\",          "C:",      "\\",     "C:\\",    "",        "\\",     "C:",      true},
        {"C:",            "C:",      "",       "C:",      "",        "C:",     "",        false},
        {"C:a",           "C:",      "",       "C:",      "a",       "a",      "C:",      false},
        {"C:/a/b",        "C:",      "/",      "C:/",     "a/b",     "b",      "C:/a",    true},
        {"\\\\srv\\x",    "\\\\srv", "\\",     "\\\\srv\\", "x",     "x",      "\\\\srv\\", true},
        {"\\\\srv",       "\\\\srv", "",       "\\\\srv", "",        "\\\\srv", "",       false},
        {"\\a",           "",        "\\",     "\\",      "a",       "a",      "\\",      false},
        {"\\",            "",        "\\",     "\\",      "",        "\\",     "",        false},
        {"/opt/app",      "",        "/",      "/",       "opt/app", "app",    "/opt",    false},
        {"a",             "",        "",       "",        "a",       "a",      "",        false},
        {"a\\\\b",        "",        "",       "",        "a\\\\b",  "b",      "a",       false},
        {"a/",            "",        "",       "",        "a/",      ".",      "a",       false},
        {"ab:c",          "ab:",     "",       "ab:",     "c",       "c",      "ab:",     false},
        {"C:\\\\",        "C:",      "\\",     "C:\\",    "",        "\\",     "C:\\",    true},
        {"",              "",        "",       "",        "",        "",       "",        false},
    };
    // clang-format on
    for (const GrammarRow& row : rows) {
        SCOPED_TRACE(row.path);
        const fs::path p(row.path);
        // Comparing texts keeps the separators in the check. Equality of fs::path goes by elements
        // and would not notice a doubled separator.
        EXPECT_EQ(pathRootName(p).string(), row.rootName);
        EXPECT_EQ(pathRootDirectory(p).string(), row.rootDirectory);
        EXPECT_EQ(pathRootPath(p).string(), row.rootPath);
        EXPECT_EQ(pathRelativePath(p).string(), row.relative);
        EXPECT_EQ(pathFilename(p).string(), row.filename);
        EXPECT_EQ(pathParent(p).string(), row.parent);
        EXPECT_EQ(pathIsAbsolute(p), row.absolute);
    }
}

// A backslash is added only where neither side brings a separator, so "a" with "/b" keeps its
// slash. None is added after a bare drive either, because "C:\b" would name a different place than
// "C:b". An empty right side adds nothing.
TEST(PathGrammar, AppendTable) {
    struct Row {
        const char* left;
        const char* right;
        const char* expected;
    };
    // clang-format off
    const Row rows[] = {
        {"C:\\a",      "b",     "C:\\a\\b"},
        {"C:",         "b",     "C:b"},
        {"../",        "x",     "../x"},
        {"C:",         "\\a",   "C:\\a"},
        {"C:\\a",      "",      "C:\\a"},
        {"",           "b",     "b"},
        {"a\\",        "b",     "a\\b"},
        {"a",          "/b",    "a/b"},
        {"/tmp/root",  "fonts", "/tmp/root\\fonts"},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.left) + " / " + row.right);
        EXPECT_EQ(pathAppend(fs::path(row.left), fs::path(row.right)).string(), row.expected);
    }
}

// The root name and the root directory come first as two elements, then the names. A separator at
// the end adds a "." element, doubled separators add no empty one, and an empty path has no
// elements.
TEST(PathGrammar, ElementOrder) {
    struct Row {
        const char* path;
        std::vector<std::string> elements;
    };
    const Row rows[] = {
        {"C:\\a\\b\\", {"C:", "\\", "a", "b", "."}},
        {"C:\\", {"C:", "\\"}},
        {"C:a", {"C:", "a"}},
        {"\\\\srv\\x\\y", {"\\\\srv", "\\", "x", "y"}},
        {"a//b", {"a", "b"}},
        {"/", {"/"}},
        {"", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        std::vector<std::string> texts;
        for (const fs::path& element : pathElements(fs::path(row.path))) {
            texts.push_back(element.string());
        }
        EXPECT_EQ(texts, row.elements);
    }
}

TEST(PathGrammar, MakePreferred) {
    // Forward slashes become backslashes, those already there stay, and the one at the end is not
    // dropped.
    EXPECT_EQ(pathMakePreferred(fs::path("C:/a\\b/")).string(), "C:\\a\\b\\");
}

}  // namespace
