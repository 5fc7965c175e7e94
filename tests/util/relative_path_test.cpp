/*
 * Covers both directions between absolute and relative paths, plus the clean-up functions
 * normalizePath and sanitizePath. relativePathTo is mostly tested on text alone, while
 * resolveRelativePath also depends on which folders exist and on the current folder, so its tests
 * share a fixture that builds a real folder. Expected values are written in the library's
 * drive-letter form, which is why real folders pass through windowsForm first.
 */
#include "util/relative_path.h"

#include "scoped_env.h"
#include "temp_folder.h"
#include "util/normal_path.h"
#include "util/path_text.h"
#include "util/platform.h"

#include <gtest/gtest.h>

namespace {

namespace fs = boost::filesystem;

// A folder of the test's own in the library's form ("C:\tmp\vysp-util-...").
std::string windowsForm(const fs::path& osPath) {
    return platform::fromOsPath(osPath.string());
}

// The last component of the base is a file name and is dropped, so "C:\\proj\\sub\\a.prj" means
// the folder "C:\\proj\\sub", and "C:\\proj\\x.txt" is one level up: "..\\x.txt". Results at or
// below the base start with "./", with a forward slash, before backslashed text. With belowOnly
// set, a target outside the base comes back unchanged, as do targets on another drive and targets
// that are not absolute.
TEST(RelativePath, RelativePathTo) {
    struct Row {
        const char* target;
        const char* baseFile;
        bool belowOnly;
        const char* expected;
    };
    // clang-format off
    const Row rows[] = {
        {"C:\\proj\\lib\\x.txt",  "C:\\proj\\top.prj",    false, "./lib\\x.txt"},
        {"C:/proj/lib/x.txt",     "C:\\proj\\top.prj",    false, "./lib\\x.txt"},
        {"C:\\proj\\top.txt",     "C:\\proj\\top.prj",    false, "./top.txt"},
        {"C:\\proj",              "C:\\proj\\top.prj",    false, "./"},
        {"C:\\other\\y.txt",      "C:\\proj\\top.prj",    false, "..\\other\\y.txt"},
        {"C:\\other\\y.txt",      "C:\\proj\\top.prj",    true,  "C:\\other\\y.txt"},
        {"C:\\proj\\lib\\x.txt",  "C:\\proj\\top.prj",    true,  "./lib\\x.txt"},
        // Roots compare without case, the folders below them with case.
        {"c:\\PROJ\\lib\\x.txt",  "C:\\proj\\top.prj",    false, "..\\PROJ\\lib\\x.txt"},
        {"D:\\x.txt",             "C:\\proj\\top.prj",    false, "D:\\x.txt"},
        {"lib\\x.txt",            "C:\\proj\\top.prj",    false, "lib\\x.txt"},
        {"\\proj\\x.txt",         "C:\\proj\\top.prj",    false, "\\proj\\x.txt"},
        {"",                      "C:\\proj\\top.prj",    false, ""},
        {"C:\\proj\\x.txt",       "C:\\proj\\sub\\a.prj", false, "..\\x.txt"},
        {"C:\\proj",              "C:\\proj\\sub\\a.prj", false, "..\\"},
        {"C:\\a\\x",              "C:\\a\\b\\c\\f.prj",   false, "..\\..\\x"},
        {"\\\\srv\\s\\d\\f",      "\\\\SRV\\s\\top.prj",  false, "./d\\f"},
        // An empty base component ends the base.
        {"C:\\proj\\x\\y",        "C:\\proj\\\\sub\\a",   false, "./x\\y"},
        {"\"C:\\proj\\q.txt\"",   "C:\\proj\\top.prj",    false, "./q.txt"},
        // Climbing out through ".." inside the path is not below the base either.
        {"C:\\proj\\lib\\..\\..\\etc\\x", "C:\\proj\\top.prj", false, "./lib\\..\\..\\etc\\x"},
        {"C:\\proj\\lib\\..\\..\\etc\\x", "C:\\proj\\top.prj", true,  "C:\\proj\\lib\\..\\..\\etc\\x"},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.target) + " from " + row.baseFile);
        EXPECT_EQ(relativePathTo(row.target, row.baseFile, row.belowOnly), row.expected);
    }
}

TEST(RelativePath, BaseWithoutFolderIsTheCurrentFolder) {
    const TempFolder temp;
    const ScopedCurrentFolder current(temp.root());
    const std::string here = windowsForm(temp.root());
    // The bare file name "top.prj" has no folder, so the current folder set above becomes the
    // base.
    EXPECT_EQ(relativePathTo(here + "\\lib\\x.txt", "top.prj", false), "./lib\\x.txt");
    EXPECT_EQ(relativePathTo(here, "top.prj", false), "./");
}

// The base comes first and the target second. The output is overwritten even when the result is
// false, so a caller must not expect its old value to survive.
TEST(RelativePath, MakeRelativeOutput) {
    fs::path out("left over");
    EXPECT_FALSE(makeRelative(fs::path("C:\\a"), fs::path("D:\\b"), out, false));
    EXPECT_EQ(out.string(), "D:\\b");
    // False does not mean that there is no relative form: the output still holds "../b\\c". The
    // result is true for the target below the base.
    EXPECT_FALSE(makeRelative(fs::path("C:\\a"), fs::path("C:\\b\\c"), out, true));
    EXPECT_EQ(out.string(), "../b\\c");
    EXPECT_TRUE(makeRelative(fs::path("C:\\a"), fs::path("C:\\a\\c"), out, true));
    EXPECT_EQ(out.string(), "c");
}

TEST(RelativePath, WalkHelpers) {
    // Gives one "../" more than there are components left, so an empty rest still climbs one level
    // and "b\\c" climbs three.
    EXPECT_EQ(CRelativePath::upLevels(""), "../");
    EXPECT_EQ(CRelativePath::upLevels("b\\c"), "../../../");
    // An empty component ends the count: only "b" is counted, plus the extra level.
    EXPECT_EQ(CRelativePath::upLevels("b\\\\c"), "../../");
    std::string rest = "a/b\\c";
    // Returns the first component and shortens the argument in place, taking the separator away
    // too; either slash separates. After the last component the rest is empty.
    EXPECT_EQ(CRelativePath::popFirstComponent(rest), "a");
    EXPECT_EQ(rest, "b\\c");
    rest = "c";
    EXPECT_EQ(CRelativePath::popFirstComponent(rest), "c");
    EXPECT_EQ(rest, "");
}

// Gives each test its own temporary folder with an existing "proj" inside. Members are initialised
// in the order they are declared, and root_ needs temp_ while proj_ needs root_, so the order must
// stay.
class ResolveRelativePath : public ::testing::Test {
protected:
    ResolveRelativePath() { fs::create_directories(temp_.root() / "proj"); }
    const TempFolder temp_;
    const std::string root_ = windowsForm(temp_.root());
    const std::string proj_ = root_ + "\\proj";
};

TEST_F(ResolveRelativePath, AgainstAnExistingFolder) {
    const std::string file = proj_ + "\\top.prj";
    struct Row {
        std::string name;
        std::string expected;
    };
    const std::string rootWithoutDrive = root_.substr(2);
    // A leading "./" or "../" is worked into the folder, but a later ".." can stay: "./a/../b"
    // ends in "\\a\\..\\b". Names that start with a drive and root, a server or a backslash are
    // returned as they are. "D:x" keeps its own drive and takes the folder from the base.
    const Row rows[] = {
        {"./x", proj_ + "\\x"},
        {".\\x", proj_ + "\\x"},
        {"./a/../b", proj_ + "\\a\\..\\b"},
        {"..\\y", root_ + "\\y"},
        {"../proj/./z", proj_ + "\\z"},
        {"sub\\z", proj_ + "\\sub\\z"},
        {".", proj_ + "\\."},
        {"C:\\abs", "C:\\abs"},
        {"\\root", "\\root"},
        {"\\\\srv\\x", "\\\\srv\\x"},
        {"D:x", "D:" + rootWithoutDrive + "\\proj\\x"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(resolveRelativePath(row.name, file), row.expected);
    }
}

// Whether the folder exists matters for dotted names: beside the missing folder "./x" lands in its
// parent, while a plain "x" still goes inside it.
TEST_F(ResolveRelativePath, BesideAMissingFolder) {
    const std::string file = root_ + "\\missing\\top.prj";
    EXPECT_EQ(resolveRelativePath("./x", file), root_ + "\\x");
    EXPECT_EQ(resolveRelativePath("x", file), root_ + "\\missing\\x");
}

TEST_F(ResolveRelativePath, FileWithoutFolderUsesTheCurrentFolder) {
    // This local is destroyed before the fixture and its temp_, so the process has left the folder
    // by then.
    const ScopedCurrentFolder current(temp_.root() / "proj");
    EXPECT_EQ(resolveRelativePath("x", "top.prj"), proj_ + "\\x");
    EXPECT_EQ(resolveRelativePath("..\\y", "top.prj"), root_ + "\\y");
    EXPECT_EQ(resolveRelativePath("./x", "top.prj"), proj_ + "\\x");
}

TEST_F(ResolveRelativePath, ResolveAgainst) {
    EXPECT_EQ(resolveAgainst(fs::path("C:\\abs"), fs::path(proj_)).string(), "C:\\abs");
    EXPECT_EQ(resolveAgainst(fs::path("x"), fs::path(proj_)).string(), proj_ + "\\x");
    // proj itself was used whole above because it is the folder meant; "top.prj" is not created
    // here, and its parent serves as the base.
    EXPECT_EQ(resolveAgainst(fs::path("x"), fs::path(proj_ + "\\top.prj")).string(), proj_ + "\\x");
}

// Works on the text and lets ".." remove whatever comes before it, even the root: in
// "C:\\a\\..\\..\\b" the first takes "a", the second the backslash, leaving "C:b". fullPathName
// would stop at the root. With nothing left to remove, ".." simply disappears. A leading "_"
// component is dropped as well.
TEST(NormalPath, NormalizePath) {
    struct Row {
        const char* path;
        const char* expected;
    };
    // clang-format off
    const Row rows[] = {
        {"C:\\a\\b\\..\\c\\.\\d",  "C:\\a\\c\\d"},
        {"C:\\a\\",               "C:\\a"},
        {"..\\a",                 "a"},
        {"C:\\a\\..\\..\\b",      "C:b"},
        {"a\\b\\..\\..\\..\\c",   "c"},
        {"\\\\srv\\share\\..\\x", "\\\\srv\\x"},
        {".\\..\\.",              ""},
        {"_\\a",                  "a"},
        {"a/b/./c",               "a\\b\\c"},
        {"",                      ""},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(normalizePath(fs::path(row.path)).string(), row.expected);
    }
}

// Cleaning goes component by component: "C:\\x" consists of the drive, the root backslash and "x",
// which become "C_", "_" and "x". A trailing backslash shows up as a final ".". Enclosing quotes
// are stripped, whereas a quote inside becomes an underscore. A tab is left alone.
TEST(NormalPath, SanitizePath) {
    struct Row {
        const char* text;
        const char* expected;
    };
    // clang-format off
    const Row rows[] = {
        {"C:\\x",          "C_\\_\\x"},
        {"dir/a?b*.txt",   "dir\\a_b_.txt"},
        {"a\\",            "a\\."},
        {"a<b>|c\"d",      "a_b__c_d"},
        {"\"quoted\\f\"",  "quoted\\f"},
        {"tab\there",      "tab\there"},
        {"",               ""},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(sanitizePath(row.text).string(), row.expected);
    }
}

}  // namespace
