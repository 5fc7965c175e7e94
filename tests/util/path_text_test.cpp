/*
 * Pins the path helpers to exact results: literals go in, and the returned text or truth value is
 * compared with a fixed expectation. The tests share no state, write no files and leave the
 * current folder alone, so they can run in any order. Where many inputs exercise the same
 * function, a table is walked in a loop, and the trace on each row names the input that failed
 * while the other rows still run. Several rows fix surprising results that callers may lean on, so
 * changing an expectation here changes behaviour elsewhere.
 */
#include "util/path_text.h"

#include <gtest/gtest.h>

namespace {

namespace fs = boost::filesystem;
using Strings = std::vector<std::string>;

TEST(PathText, ConversionsBetweenTextAndPath) {
    EXPECT_EQ(toPath("\"C:\\My Files\\x.txt\"").string(), "C:\\My Files\\x.txt");
    // Quotes come off as a pair: with no closing quote the opening one stays in the path.
    EXPECT_EQ(toPath("\"C:\\a").string(), "\"C:\\a");
    // The cast gives the argument the type const char*, so the overload choice is plain; a null
    // pointer yields an empty path.
    EXPECT_EQ(toPath(static_cast<const char*>(nullptr)).string(), "");
    // A lone quote is both the first and the last character, and the result is empty.
    EXPECT_EQ(toPath(std::string("\"")).string(), "");
    EXPECT_EQ(pathToString(fs::path("C:/a/b")), "C:\\a\\b");
    EXPECT_EQ(nativePath("C:/a/b"), "C:\\a\\b");
    EXPECT_EQ(nativePath("\"C:/a b\""), "C:\\a b");
}

// One function pointer type lets every helper of the shape string in, string out share a table. It
// also selects the matching overload if a name has several.
struct TextRow {
    const char* name;
    std::string (*function)(const std::string&);
    const char* input;
    const char* expected;
};

// stripExtension and extension look for the last dot in the whole text, so a dot in a folder name
// counts: "dir.old\\file" splits into "dir" and "old\\file". baseName drops the folder first, so
// "C:\\a.d\\b.txt" gives "b". dirName turns slashes into backslashes, while dirNameWithSlash then
// ends in a forward slash, giving "C:\\a/". Without a folder both return an empty string, not a
// slash.
TEST(PathText, TextFunctionsTable) {
    // clang-format off
    const TextRow rows[] = {
        {"toBackslashes",           toBackslashes,     "a/b\\c",          "a\\b\\c"},
        {"toForwardSlashes",        toForwardSlashes,  "a/b\\c",          "a/b/c"},
        {"withTrailingSlash empty", withTrailingSlash, "",                "/"},
        {"withTrailingSlash mixed", withTrailingSlash, "C:\\a",           "C:\\a/"},
        {"withTrailingSlash /",     withTrailingSlash, "a/",              "a/"},
        {"withTrailingSlash \\",    withTrailingSlash, "a\\",             "a\\"},
        {"stripExtension folder",   stripExtension,    "dir.old\\file",   "dir"},
        {"stripExtension none",     stripExtension,    "file",            "file"},
        {"extension folder",        extension,         "dir.old\\file",   "old\\file"},
        {"extension last dot",      extension,         "archive.tar.gz",  "gz"},
        {"extension none",          extension,         "file",            ""},
        {"dotExtension",            dotExtension,      "archive.tar.gz",  ".gz"},
        {"dotExtension none",       dotExtension,      "file",            ""},
        {"fileName",                fileName,          "C:\\a\\b.txt",    "b.txt"},
        {"fileName quoted",         fileName,          "\"C:\\a\\b.txt\"", "b.txt"},
        {"baseName",                baseName,          "C:\\a.d\\b.txt",  "b"},
        {"dirName",                 dirName,           "C:/a/b.txt",      "C:\\a"},
        {"dirName none",            dirName,           "b.txt",           ""},
        {"dirName of _",            dirName,           "_\\x",            ""},
        {"dirNameWithSlash",        dirNameWithSlash,  "C:/a/b.txt",      "C:\\a/"},
        {"dirNameWithSlash none",   dirNameWithSlash,  "b.txt",           ""},
        {"shortPathName unchanged", shortPathName,     "C:\\Long Name\\x", "C:\\Long Name\\x"},
    };
    // clang-format on
    for (const TextRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.function(row.input), row.expected);
    }
}

TEST(PathText, ReplaceExtension) {
    EXPECT_EQ(replaceExtension("x.tar.gz", "zip"), "x.tar.zip");
    // The new extension may come with or without its dot; either way one dot ends up in the
    // result.
    EXPECT_EQ(replaceExtension("x.tar.gz", ".zip"), "x.tar.zip");
    // An empty extension removes the old one together with its dot.
    EXPECT_EQ(replaceExtension("x.txt", ""), "x");
    EXPECT_EQ(replaceExtension("x", "log"), "x.log");
}

// Unlike the text functions, these look at the last component alone, so the dot in "C:\\d.x\\file"
// is no extension. A name that starts with its only dot is all extension: ".cfg" has an empty
// stem. A trailing backslash gives the file name "." but an empty stem.
TEST(PathText, PathObjectNames) {
    struct Row {
        const char* path;
        const char* fileName;
        const char* stem;
        const char* extension;
    };
    // clang-format off
    const Row rows[] = {
        {"C:\\d.x\\file",  "file",   "file",   ""},
        {".cfg",           ".cfg",   "",       "cfg"},
        {"C:\\a\\",        ".",      "",       ""},
        {"C:\\",           "\\",     "\\",     ""},
        {"a\\b.tar.gz",    "b.tar.gz", "b.tar", "gz"},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(pathFileName(fs::path(row.path)), row.fileName);
        EXPECT_EQ(pathStem(fs::path(row.path)), row.stem);
        EXPECT_EQ(pathExtension(fs::path(row.path)), row.extension);
    }
}

TEST(PathText, ParentPath) {
    struct Row {
        const char* path;
        const char* parent;
    };
    // A parent that is just "_" comes back empty, but "C:\\_" and "__" are kept, so the underscore
    // is special only as the whole parent. Directly below a drive the parent keeps its backslash:
    // "C:\\".
    const Row rows[] = {{"_\\x", ""},  {"C:\\_\\x", "C:\\_"}, {"C:\\a", "C:\\"},
                        {"x.txt", ""}, {"C:\\a\\b", "C:\\a"}, {"__\\x", "__"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(parentPath(fs::path(row.path)).string(), row.parent);
    }
}

TEST(PathText, WithDefaultExtension) {
    EXPECT_EQ(withDefaultExtension(fs::path("C:\\out\\result"), "log").string(),
              "C:\\out\\result.log");
    // The dot in the folder "out.d" counts as an extension here, so nothing is added, although
    // pathExtension would find none.
    EXPECT_EQ(withDefaultExtension(fs::path("C:\\out.d\\result"), "log").string(),
              "C:\\out.d\\result");
    EXPECT_EQ(withDefaultExtension(fs::path("C:\\out\\r.txt"), "log").string(), "C:\\out\\r.txt");
}

// A drive letter with a colon is enough to be absolute, even with nothing after it. A single
// leading backslash is not, and a server prefix counts with backslashes but not with forward
// slashes.
TEST(PathText, AbsoluteAndDotDotTests) {
    EXPECT_TRUE(isAbsolutePath("\\\\srv\\x"));
    EXPECT_TRUE(isAbsolutePath("c:"));
    EXPECT_FALSE(isAbsolutePath("\\a"));
    EXPECT_FALSE(isAbsolutePath("//srv/x"));
    EXPECT_FALSE(isAbsolutePath("1:\\"));
    EXPECT_TRUE(startsWithDotDot("..\\x"));
    EXPECT_FALSE(startsWithDotDot("."));
    EXPECT_FALSE(startsWithDotDot(".x"));
}

// A colon is accepted after one letter, so "a:b" passes and "ab:c" fails. A single character may
// be a letter or a backslash, but "1" and "." are refused. Doubled separators inside a path do no
// harm.
TEST(PathText, IsValidPathTable) {
    struct Row {
        const char* text;
        bool valid;
    };
    // clang-format off
    const Row rows[] = {
        {"",              false},
        {".",             false},
        {"1",             false},
        {"ab:c",          false},
        {"C:\\a\\b?",     false},
        {"a\\b\tc\\d",    false},
        {"a",             true},
        {"\\",            true},
        {"C:",            true},
        {"C:\\",          true},
        {"C:\\a\\",       true},
        {"a:b",           true},
        {"C:\\a\\\\b",    true},
        {"\\\\srv\\share\\f", true},
        {"//srv/share",   true},
        {"/opt/app",      true},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(isValidPath(row.text), row.valid);
    }
}

TEST(PathText, FileNameCharacters) {
    EXPECT_TRUE(isValidFileName("a b.txt"));
    EXPECT_TRUE(isValidFileName(""));
    EXPECT_FALSE(isValidFileName("a\tb"));
    EXPECT_FALSE(isValidFileName("a\nb"));
    // Looping over a std::string leaves out the null that ends the literal, which a loop over the
    // array would visit as well.
    for (char c : std::string("\\/<>:\"|?*")) {
        EXPECT_FALSE(isValidFileName(std::string("a") + c)) << c;
        EXPECT_FALSE(isValidFileNameChar(c)) << c;
    }
    // The single-character check accepts tab and newline, which isValidFileName refuses, so
    // calling it for each character does not replace the check of the whole name.
    EXPECT_TRUE(isValidFileNameChar('\t'));
    EXPECT_TRUE(isValidFileNameChar('\n'));
    EXPECT_TRUE(isValidFileNameChar('a'));
}

TEST(PathText, EqualityAndOrder) {
    EXPECT_TRUE(pathCharEqual('A', 'a'));
    EXPECT_TRUE(pathCharEqual('/', '\\'));
    // These bytes are an upper and lower case pair in Latin-1, yet they stay different.
    EXPECT_FALSE(pathCharEqual('\xC4', '\xE4'));
    EXPECT_TRUE(pathsEqual(fs::path("C:/Dir/File"), fs::path("c:\\dir\\file")));
    EXPECT_FALSE(pathsEqual(fs::path("a\\b"), fs::path("a\\b\\")));
    // Order respects case although equality does not: 'B' (66) sorts before 'a' (97), while a
    // caseless order would put "a" first. Two paths that pathsEqual accepts can therefore still be
    // ordered by pathLess.
    EXPECT_TRUE(pathLess(fs::path("B"), fs::path("a")));
    EXPECT_TRUE(pathLess(fs::path("a"), fs::path("ab")));
    EXPECT_FALSE(pathLess(fs::path("ab"), fs::path("ab")));
    // As a signed char 0xE4 is -28, below 'b' at 98.
    EXPECT_TRUE(pathLess(fs::path("a\xE4"), fs::path("ab")));  // bytes compare as signed chars
}

TEST(PathText, ListConversions) {
    const std::vector<fs::path> paths{fs::path("C:/a"), fs::path("b\\c")};
    Strings out{"old"};
    // This form replaces what the output held and leaves slashes as they are.
    pathsToStrings(paths, out);
    EXPECT_EQ(out, (Strings{"C:/a", "b\\c"}));
    EXPECT_EQ(pathsToStrings(paths), (Strings{"C:/a", "b\\c"}));

    Strings native{"old"};
    // The native form appends instead, so "old" survives, and it converts slashes.
    pathsToNativeStrings(paths, native);
    EXPECT_EQ(native, (Strings{"old", "C:\\a", "b\\c"}));
    EXPECT_EQ(pathsToNativeStrings(paths), (Strings{"C:\\a", "b\\c"}));

    std::vector<fs::path> back{fs::path("stale")};
    stringsToPaths(Strings{"\"x y\"", "z"}, back);
    // Stops the test here on a wrong count, since the next lines index into the vector.
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].string(), "x y");
    EXPECT_EQ(stringsToPaths(Strings{"z"}).at(0).string(), "z");
}

}  // namespace
