#include "temp_folder.h"
#include "util/file_reader.h"
#include "util/file_system.h"
#include "util/file_writer.h"
#include "util/platform.h"
#include "util/temp_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace {

namespace fs = boost::filesystem;

// The system reads a path only up to its first NUL; a text holding one would name that shorter
// path's file. Every call refuses such a text.
std::string withNul(const std::string& path, const std::string& tail = std::string()) {
    return path + std::string(1, '\0') + tail;
}

// Everything below the folder as the system sees it: each entry's type, permissions, size,
// modification time and contents, links not followed.
std::map<std::string, std::string> snapshot(const TempFolder& folder) {
    std::map<std::string, std::string> entries;
    for (fs::recursive_directory_iterator it(folder.root()), end; it != end; ++it) {
        const std::string path = it->path().string();
        struct stat info {};
        ::lstat(path.c_str(), &info);
        std::string description =
            std::to_string(info.st_mode) + " " + std::to_string(info.st_size) + " " +
            std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec);
        if (S_ISREG(info.st_mode)) {
            description += " " + folder.read(fs::relative(it->path(), folder.root()).string());
        }
        entries[path] = description;
    }
    return entries;
}

class NulPath : public ::testing::Test {
protected:
    void SetUp() override {
        file = folder.write("f.txt", "data");
        fs::create_directory(folder.root() / "d");
        inner = folder.write("d/g.txt", "inner");
        link = folder.path("l");
        fs::create_symlink("f.txt", link);
        program = folder.write("p", "#!/bin/sh\n");
        fs::permissions(program, fs::owner_all | fs::group_read | fs::group_exe);
        fresh = folder.path("new");
    }

    TempFolder folder;
    std::string file;     // a plain file
    std::string inner;    // a file in the folder "d"
    std::string link;     // a symbolic link to `file`
    std::string program;  // an executable file
    std::string fresh;    // a name nothing has yet
};

// Each call, handed the text of an existing or a new name with a NUL and more after it, gives
// its failure value back, and nothing named by the text before the NUL is made, changed or
// removed.
TEST_F(NulPath, EveryCallRefusesATextHoldingANul) {
    struct Row {
        const char* name;
        std::function<bool()> refused;
    };
    boost::system::error_code error;
    // filesystem_error, which the throwing forms raise, is a runtime_error too.
    const auto throws = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const std::runtime_error&) {
            return true;
        }
        return false;
    };
    const fs::path root = folder.root();
    // clang-format off
    const Row rows[] = {
        {"createTempFile in the folder",
         [&] { return platform::createTempFile(withNul(root.string(), "x")).empty(); }},
        {"createTempFile, template before the NUL",
         [&] { return platform::createTempFile(withNul(folder.path("XXXXXX.tmp"))).empty(); }},
        {"deleteFile",          [&] { return !platform::deleteFile(withNul(file, "x")); }},
        {"deleteFile of a link", [&] { return !deleteFile(withNul(link)); }},
        {"renameNoReplace from",
         [&] { return !platform::renameNoReplace(withNul(file, "x"), fresh, error) && error; }},
        {"renameNoReplace to",
         [&] { return !platform::renameNoReplace(file, withNul(fresh, "x"), error) && error; }},
        {"renameIfFree from",   [&] { return !renameIfFree(withNul(file), fresh); }},
        {"renameIfFree to",     [&] { return !renameIfFree(file, withNul(fresh, "x")); }},
        {"makeDirectory",       [&] { return !platform::makeDirectory(withNul(fresh, "x")); }},
        {"createDirectory",
         [&] { return throws([&] { platform::createDirectory(withNul(fresh)); }); }},
        {"createDirectories",
         [&] { return throws([&] {
                   platform::createDirectories(withNul(fresh, "/sub")); }); }},
        {"ensureDirectory",     [&] { return !ensureDirectory(withNul(fresh, "/sub")); }},
        {"removeAll of a folder",
         [&] { return platform::removeAll(withNul(folder.path("d"), "x")) == 0; }},
        {"removeAll of a file", [&] { return !removeAll(withNul(file)); }},
        {"status",
         [&] { return platform::status(withNul(file)).type() == fs::file_not_found; }},
        {"isDirectory",         [&] { return !isDirectory(withNul(folder.path("d"))); }},
        {"isFile",              [&] { return !isFile(withNul(file)); }},
        {"fileExists",          [&] { return !fileExists(withNul(file)); }},
        {"openFile to read",    [&] { return !platform::openFile(withNul(file, "x"), "r"); }},
        {"openFile to append",  [&] { return !platform::openFile(withNul(file), "a"); }},
        {"openFile to create",  [&] { return !platform::openFile(withNul(fresh), "w"); }},
        {"access",              [&] { return platform::access(withNul(file), 0) == -1; }},
        {"getFileAttributes",
         [&] {
             return platform::getFileAttributes(withNul(file)) == platform::invalidFileAttributes;
         }},
        {"setFileAttributes",
         [&] {
             return !platform::setFileAttributes(withNul(file), platform::fileAttributeReadOnly);
         }},
        {"setReadOnly",         [&] { return !setReadOnly(withNul(file)); }},
        {"isSymbolicLink",      [&] { return !platform::isSymbolicLink(withNul(link)); }},
        {"stat32",
         [&] { platform::FileStatus32 status; return !platform::stat32(withNul(file), status); }},
        {"utime32",             [&] { return !platform::utime32(withNul(file), 0); }},
        {"sameFile",            [&] { return !platform::sameFile(withNul(file), file); }},
        {"isProgramFile",       [&] { return !platform::isProgramFile(withNul(program)); }},
        {"appendFile to",       [&] { return !appendFile(inner, withNul(fresh)); }},
        {"appendFile from",     [&] { return !appendFile(withNul(file), inner); }},
        {"file reader",
         [&] { return throws([&] { CFileReader reader(withNul(file)); }); }},
        {"file writer",
         [&] { return throws([&] { CFileWriter writer(withNul(file)); }); }},
        {"temporary-file holder",
         [&] { { const CTempFile holder(withNul(file)); } return true; }},
    };
    // clang-format on
    const std::map<std::string, std::string> before = snapshot(folder);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        error.clear();
        EXPECT_TRUE(row.refused());
        EXPECT_EQ(snapshot(folder), before);
    }
}

}  // namespace
