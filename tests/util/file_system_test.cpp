/*
 * Exercises the file helpers against real files in a temporary folder: kind tests, the read-only
 * attribute, creating, removing, renaming, appending, comparing, and sizes and times. The helpers
 * mostly report failure through their result, as false, 0 or an empty text, so the tests check
 * that result together with what is left on disk. ensureDirectoryPath is the exception and throws.
 * GoogleTest builds a new fixture for each test, so no test sees files left by another.
 */
#include "util/file_system.h"

#include "temp_folder.h"
#include "util/numbers.h"
#include "util/platform.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <ctime>

namespace {

namespace fs = boost::filesystem;

class FileSystem : public ::testing::Test {
protected:
    TempFolder temp_;
};

TEST_F(FileSystem, KindTests) {
    const std::string file = temp_.write("f.txt", "x");
    const std::string folder = temp_.root().string();
    const std::string missing = temp_.path("missing");

    EXPECT_TRUE(fileExists(file));
    EXPECT_FALSE(fileExists(folder));
    EXPECT_FALSE(fileExists(missing));
    // An empty path is simply not a file; it must not be taken for the current folder.
    EXPECT_FALSE(fileExists(""));

    EXPECT_TRUE(isFile(file));
    EXPECT_TRUE(isFile(fs::path(file)));
    EXPECT_FALSE(isFile(folder));
    EXPECT_FALSE(isFile(missing));
    EXPECT_EQ(pathIsFile(fs::path(file)), 1);
    EXPECT_EQ(pathIsFile(fs::path(folder)), 0);

    EXPECT_TRUE(isDirectory(folder));
    EXPECT_TRUE(isDirectory(fs::path(folder)));
    EXPECT_FALSE(isDirectory(file));
    EXPECT_FALSE(isDirectory(missing));
}

TEST_F(FileSystem, PathTextsInWindowsForm) {
    temp_.write("f.txt", "x");
    // On a POSIX system a backslash is an ordinary character in a file name, so this path is found
    // only if the helpers translate it before they ask the system.
    const std::string windowsForm = temp_.root().string() + "\\f.txt";
    EXPECT_TRUE(fileExists(windowsForm));
    EXPECT_TRUE(isFile(windowsForm));
    EXPECT_EQ(fileSize(fs::path(windowsForm)), 1);
}

TEST_F(FileSystem, ReadOnlyAttribute) {
    const std::string file = temp_.write("f.txt", "x");
    const std::string missing = temp_.path("missing");
    EXPECT_FALSE(isReadOnly(file));
    EXPECT_TRUE(isReadWritable(file));

    ASSERT_TRUE(setReadOnly(file));
    EXPECT_TRUE(isReadOnly(file));
    EXPECT_FALSE(isReadWritable(file));
    EXPECT_EQ(platform::openFile(file, "a"), nullptr);
    // POSIX lets a read-only file be unlinked when its folder is writable, so the refusal has to
    // come from deleteFile itself.
    EXPECT_FALSE(deleteFile(file));
    EXPECT_TRUE(fileExists(file));

    ASSERT_TRUE(clearReadOnly(file));
    EXPECT_FALSE(isReadOnly(file));
    EXPECT_TRUE(isReadWritable(file));

    // A missing file counts as read-only and not writable. A true result from isReadOnly therefore
    // does not prove that the file exists.
    EXPECT_TRUE(isReadOnly(missing));
    EXPECT_FALSE(isReadWritable(missing));
    EXPECT_FALSE(setReadOnly(missing));
    EXPECT_FALSE(clearReadOnly(missing));
}

TEST_F(FileSystem, DeleteAndMakeFolders) {
    const std::string file = temp_.write("f.txt", "x");
    EXPECT_TRUE(deleteFile(file));
    EXPECT_FALSE(fileExists(file));
    EXPECT_FALSE(deleteFile(file));
    // deleteFile is for files only and leaves a folder in place.
    EXPECT_FALSE(deleteFile(temp_.root().string()));

    EXPECT_TRUE(makeDirectory(temp_.path("one")));
    // Unlike ensureDirectory, makeDirectory fails when the folder already exists, and it creates a
    // single level, so a missing parent is a failure too.
    EXPECT_FALSE(makeDirectory(temp_.path("one")));
    EXPECT_FALSE(makeDirectory(temp_.path("missing/two")));
}

TEST_F(FileSystem, EnsureDirectory) {
    const std::string file = temp_.write("f.txt", "x");
    EXPECT_FALSE(ensureDirectory(fs::path(file)));
    // A file in the middle of the path blocks the creation, and nothing may be left behind.
    EXPECT_FALSE(ensureDirectory(fs::path(file) / "below"));
    EXPECT_FALSE(fs::exists(fs::path(file) / "below"));

    const fs::path deep = temp_.root() / "a" / "b";
    EXPECT_TRUE(ensureDirectory(deep));
    EXPECT_TRUE(fs::is_directory(deep));
    // Asking again for a folder that exists is a success, so callers need not check first.
    EXPECT_TRUE(ensureDirectory(deep));

    const fs::path deeper = temp_.root() / "c" / "d";
    EXPECT_EQ(ensureDirectoryPath(deeper), deeper);
    EXPECT_TRUE(fs::is_directory(deeper));
    // The same obstacle that makes ensureDirectory return false raises an exception here, because
    // this form returns the path and has no failure value.
    EXPECT_THROW(ensureDirectoryPath(fs::path(file) / "below"), fs::filesystem_error);
}

TEST_F(FileSystem, RemoveAll) {
    temp_.write("tree/a.txt", "");
    fs::create_directories(temp_.root() / "tree" / "sub");
    EXPECT_TRUE(removeAll(temp_.path("tree")));
    EXPECT_FALSE(fs::exists(temp_.root() / "tree"));
    // With nothing left to remove the answer is false, so false does not mean that the tree is
    // still there.
    EXPECT_FALSE(removeAll(temp_.path("tree")));
}

TEST_F(FileSystem, RenameIfFree) {
    const std::string from = temp_.write("from.txt", "from");
    const std::string taken = temp_.write("taken.txt", "taken");
    // A refused rename must leave both files with their own contents, hence the two reads below.
    EXPECT_FALSE(renameIfFree(from, taken));
    EXPECT_EQ(temp_.read("from.txt"), "from");
    EXPECT_EQ(temp_.read("taken.txt"), "taken");

    EXPECT_FALSE(renameIfFree(temp_.path("missing"), temp_.path("new.txt")));
    // Double quotes around the source path are stripped before the rename; otherwise no file of
    // that name would be found.
    EXPECT_TRUE(renameIfFree("\"" + from + "\"", temp_.path("new.txt")));
    EXPECT_FALSE(fs::exists(from));
    EXPECT_EQ(temp_.read("new.txt"), "from");
}

// The no-replace rename itself refuses an existing target, which covers a target that appears
// after renameIfFree looked.
TEST_F(FileSystem, RenameNeverReplaces) {
    const std::string from = temp_.write("from.txt", "from");
    const std::string taken = temp_.write("taken.txt", "taken");
    boost::system::error_code error;
    // A plain POSIX rename would replace taken.txt without an error, so the refusal and its EEXIST
    // code are what set this call apart.
    EXPECT_FALSE(platform::renameNoReplace(fs::path(from), fs::path(taken), error));
    EXPECT_EQ(error.value(), EEXIST);
    EXPECT_EQ(temp_.read("from.txt"), "from");
    EXPECT_EQ(temp_.read("taken.txt"), "taken");
}

TEST_F(FileSystem, AppendFile) {
    const std::string source = temp_.write("source.txt", "b\r\nc\n");
    const std::string target = temp_.write("target.txt", "a\n");
    EXPECT_TRUE(appendFile(source, target));
    // The bytes are copied as they are: the CR LF of the source is kept next to the lone LF of the
    // target.
    EXPECT_EQ(temp_.read("target.txt"), "a\nb\r\nc\n");

    const std::string created = temp_.path("created.txt");
    // The target is created even when the source cannot be read, so a false result can leave an
    // empty file behind.
    EXPECT_FALSE(appendFile(temp_.path("missing"), created));
    EXPECT_TRUE(fs::exists(created));
    EXPECT_EQ(fs::file_size(created), 0u);
}

TEST_F(FileSystem, AppendFileToItselfIsRefused) {
    const std::string file = temp_.write("same.txt", "data\n");
    EXPECT_FALSE(appendFile(file, file));
    // A hard link is the same file under a different name, so comparing the two path texts would
    // not be enough to notice it.
    fs::create_hard_link(file, temp_.path("link.txt"));
    EXPECT_FALSE(appendFile(temp_.path("link.txt"), file));
    EXPECT_EQ(temp_.read("same.txt"), "data\n");
}

TEST_F(FileSystem, FilesEqual) {
    struct Row {
        const char* name;
        std::string a, b;
        bool equal;
    };
    // clang-format off
    const Row rows[] = {
        {"two empty files",        "",             "",          true},
        {"same bytes",             "abc\n",        "abc\n",     true},
        {"longer with same start", "abc",          "abcd",      false},
        {"CR LF against LF",       "a\r\nb\r\n",   "a\nb\n",    true},
        {"lone CR counts",         "a\rb",         "ab",        false},
        {"different byte",         "abc",          "abd",       false},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // CR LF and LF count as the same line end, while a CR without an LF is compared like any
        // other byte. Both files are rewritten for each row.
        EXPECT_EQ(filesEqual(temp_.write("a", row.a), temp_.write("b", row.b)), row.equal);
    }
    // File "a" is still there from the last row, so the missing partner alone decides this result.
    EXPECT_FALSE(filesEqual(temp_.path("a"), temp_.path("missing")));
    // Folders are never equal, not even a folder to itself.
    EXPECT_FALSE(filesEqual(temp_.root().string(), temp_.root().string()));
}

TEST_F(FileSystem, TimesAndSizes) {
    const fs::path file(temp_.write("f.txt", "12345"));
    EXPECT_EQ(fileSize(file), 5);
    setFileTime(file, 1583417220);
    EXPECT_EQ(fileModTime(file), 1583417220);

    const fs::path missing = temp_.root() / "missing";
    // Zero stands for failure here, so an empty file and a missing one have the same size result.
    EXPECT_EQ(fileSize(missing), 0);
    EXPECT_EQ(fileModTime(missing), 0);
    EXPECT_EQ(fileModTimeText(missing), "");
    EXPECT_EQ(fileSize(temp_.root()), 0) << "a folder has no size";
    EXPECT_EQ(fileSizeText(temp_.root()), "");

    setFileTime(file, static_cast<int>(std::time(nullptr)));
    // A time of today selects the "Today " form. Only the start is checked, since the rest varies
    // with the clock.
    EXPECT_EQ(fileModTimeText(file).rfind("Today ", 0), 0u) << fileModTimeText(file);
}

// Values beyond 32 bits are failures, never truncated numbers.
TEST_F(FileSystem, ValuesBeyondThirtyTwoBits) {
    const fs::path big(temp_.write("big.bin", ""));
    // 3 << 30 is 3221225472, above the largest int, 2147483647. Cut to 32 bits it would come out
    // negative instead of 0.
    fs::resize_file(big, 3ull << 30);  // sparse: takes no space
    EXPECT_EQ(fileSize(big), 0);
    EXPECT_EQ(fileSizeText(big), "");

    const fs::path late(temp_.write("late.txt", "x"));
    // 1 << 32 is the first value whose low 32 bits are all zero, so a truncated time would also
    // read 0. The empty text below is what tells a failure from a truncation.
    fs::last_write_time(late, static_cast<std::time_t>(1) << 32);
    EXPECT_EQ(fileModTime(late), 0);
    EXPECT_EQ(fileModTimeText(late), "");
    // The file holds one byte, yet its size is reported as 0: a time out of range makes the size
    // query fail as well.
    EXPECT_EQ(fileSize(late), 0);
}

TEST_F(FileSystem, FileSizeText) {
    EXPECT_EQ(fileSizeText(fs::path(temp_.write("empty", ""))), "");
    // 1536 / 1024 = 1.5, shown with two decimals. An empty file gives an empty text, not "0
    // bytes".
    EXPECT_EQ(fileSizeText(fs::path(temp_.write("small", std::string(1536, 'x')))), "1.50 KB");
    EXPECT_EQ(fileSizeText(temp_.root() / "missing"), "");
}

}  // namespace
