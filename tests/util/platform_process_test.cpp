/*
 * Checks how Linux paths are carried in the library's drive-letter form, how full path names are
 * built, and how temporary files and environment variables behave. Real folders and variables are
 * used, so the tests change process-wide state: the current folder and the environment. Scoped
 * helper objects undo those changes at the end of each test, even when an assertion returns early.
 */
#include "util/platform_process.h"

#include "scoped_env.h"
#include "temp_folder.h"
#include "util/platform.h"

#include <gtest/gtest.h>

namespace {

namespace fs = boost::filesystem;

TEST(PlatformPaths, FromOsPath) {
    struct Row {
        const char* os;
        const char* text;
    };
    // clang-format off
    const Row rows[] = {
        {"/opt/app/bin", "C:\\opt\\app\\bin"},
        {"/",            "C:\\"},
        {"a/b",          "a\\b"},
        {"",             ""},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.os);
        EXPECT_EQ(platform::fromOsPath(row.os), row.text);
        // Going back must restore the original text: "/opt/app/bin" gains "C:" on the way in and
        // loses it on the way out.
        EXPECT_EQ(platform::toOsPath(platform::fromOsPath(row.os)), *row.os ? row.os : "");
    }
}

TEST(PlatformPaths, CurrentPathInLibraryForm) {
    const TempFolder temp;
    // Declared after temp so that it is destroyed first: the old current folder is back before
    // temp goes away.
    const ScopedCurrentFolder current(temp.root());
    EXPECT_EQ(platform::currentPath().string(), platform::fromOsPath(fs::current_path().string()));
    EXPECT_EQ(platform::currentPath().string().substr(0, 3), "C:\\");
}

TEST(PlatformPaths, FullPathName) {
    const TempFolder temp;
    const ScopedCurrentFolder current(temp.root());
    // Read back from the system, which reports the folder with symbolic links resolved and so may
    // spell it differently from temp.root().
    const std::string here = platform::fromOsPath(fs::current_path().string());
    // Drops "C:", because a path such as "D:x" is completed with the same current folder under its
    // own drive.
    const std::string hereWithoutDrive = here.substr(2);
    struct Row {
        std::string path;
        std::string full;
    };
    // Surplus ".." stops at the root, and for a server path the root includes the share. A
    // trailing backslash survives, and so does the case of the drive letter.
    const Row rows[] = {
        {"C:\\a\\b\\..\\c\\.\\d", "C:\\a\\c\\d"},
        {"C:/a//b/", "C:\\a\\b\\"},
        {"C:\\a\\..\\..\\..", "C:\\"},
        {"C:\\a\\b\\..\\", "C:\\a\\"},
        {"c:\\a\\.", "c:\\a"},
        {"\\\\srv\\share\\..\\x", "\\\\srv\\share\\x"},
        {"//srv/share/a/../../b", "\\\\srv\\share\\b"},
        {"\\\\srv", "\\\\srv"},
        {"x\\..\\y", here + "\\y"},
        {"..", platform::fromOsPath(fs::current_path().parent_path().string())},
        {"\\x\\.\\y", "C:\\x\\y"},
        {"/tmp/../z", "C:\\z"},
        {"D:x", "D:" + hereWithoutDrive + "\\x"},
        {"", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(platform::fullPathName(fs::path(row.path)).string(), row.full);
    }
}

TEST(PlatformFiles, TempFileNeedsAFolder) {
    EXPECT_EQ(platform::createTempFile(""), "");
    const TempFolder temp;
    EXPECT_EQ(platform::createTempFile(temp.path("missing")), "");

    const std::string created = platform::createTempFile(temp.root().string() + "/");
    // rfind with position 0 tests for a prefix; the size check below then leaves exactly ten
    // characters for the file name.
    ASSERT_EQ(created.rfind(temp.root().string() + "/", 0), 0u) << created;
    EXPECT_EQ(created.size(), temp.root().string().size() + 1 + 10);
    EXPECT_TRUE(fs::is_regular_file(platform::toOsPath(created)));
}

TEST(PlatformProcess, EnvironmentVariables) {
    // Removes the variable first, so the opening check does not depend on the environment the
    // tests were started in.
    const ScopedEnv variable("VYSP_PLATFORM_TEST", nullptr);
    std::string value = "untouched";
    EXPECT_FALSE(platform::getEnv("VYSP_PLATFORM_TEST", value));
    EXPECT_TRUE(platform::putEnv("VYSP_PLATFORM_TEST", " v "));
    EXPECT_TRUE(platform::getEnv("VYSP_PLATFORM_TEST", value));
    EXPECT_EQ(value, " v ");
    // Linux names keep their case.
    EXPECT_FALSE(platform::getEnv("vysp_platform_test", value));

    bool listed = false;
    for (const std::string& entry : platform::environmentStrings()) {
        // The running "or" keeps a match found earlier when later entries differ.
        listed = listed || entry == "VYSP_PLATFORM_TEST= v ";
    }
    EXPECT_TRUE(listed);
    // Once an empty value is put, getEnv reports the variable as missing.
    EXPECT_TRUE(platform::putEnv("VYSP_PLATFORM_TEST", ""));
    EXPECT_FALSE(platform::getEnv("VYSP_PLATFORM_TEST", value));
}

}  // namespace
