#include "util/user_folders.h"

#include "scoped_env.h"
#include "temp_folder.h"
#include "util/path_text.h"
#include "util/platform.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

namespace fs = boost::filesystem;
using Strings = std::vector<std::string>;

TEST(UserFolders, WorkDirs) {
    struct Row {
        const char* value;  // null: unset
        Strings paths;
    };
    // clang-format off
    const Row rows[] = {
        {" a;;b; ",              {"a", "", "b", ""}},
        {"\"C:\\My Work\";d:\\x", {"C:\\My Work", "d:\\x"}},
        {"a; b ;c",              {"a", " b ", "c"}},
        {"   ",                  {}},
        {nullptr,                {}},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value ? row.value : "(unset)");
        const ScopedEnv wdir("WDIR", row.value);
        EXPECT_EQ(pathsToStrings(workDirs()), row.paths);
    }
}

TEST(UserFolders, UserNameOfTheProcess) {
    const struct passwd* entry = ::getpwuid(::geteuid());
    if (!entry) {
        GTEST_SKIP() << "no user database entry for this user";
    }
    EXPECT_EQ(userName(), entry->pw_name);
    EXPECT_EQ(userName(), entry->pw_name);
}

// The home folder is kept once found, so both steps run in this one test.
TEST(UserFolders, HomeDirAskedAgainUntilFound) {
    ScopedEnv home("HOME", nullptr);
    EXPECT_EQ(homeDir(), "");
    home.set("  ");
    EXPECT_EQ(homeDir(), "");
    home.set(" \"/home/some user/work\" ");
    EXPECT_EQ(homeDir(), "\\home\\some user\\work");
    home.set("/elsewhere");
    EXPECT_EQ(homeDir(), "\\home\\some user\\work");
}

// userProfileDir keeps its first answer for the life of the process, so each case runs in a
// child process of its own. The child reports a mismatch on stderr and by its exit code.
void expectProfileInChild(const std::function<bool()>& check) {
    EXPECT_EXIT(std::exit(check() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

bool report(bool ok, const std::string& what) {
    if (!ok) {
        std::fprintf(stderr, "%s\n", what.c_str());
    }
    return ok;
}

class UserProfile : public ::testing::Test {
protected:
    TempFolder temp_;
};

TEST_F(UserProfile, CreatesAMissingProfileFolder) {
    const std::string profile = temp_.path("profile");
    const ScopedEnv variable("USERPROFILE", (" \"" + profile + "\" ").c_str());
    expectProfileInChild([&] {
        const std::string first = userProfileDir();
        return report(first == pathToString(fs::path(profile)), first) &&
               report(fs::is_directory(profile), "not created") &&
               report(fs::remove(profile) && userProfileDir() == first, "asked the disk again");
    });
}

TEST_F(UserProfile, CreatesOneLevelOnly) {
    const std::string profile = temp_.path("missing/profile");
    const ScopedEnv variable("USERPROFILE", profile.c_str());
    expectProfileInChild([&] {
        try {
            userProfileDir();
            return report(false, "no error");
        } catch (const fs::filesystem_error&) {
        }
        // The path computed before the error is kept.
        return report(userProfileDir() == pathToString(fs::path(profile)), "path not kept") &&
               report(!fs::exists(profile), "created");
    });
}

// Without USERPROFILE the profile lies in the Windows folder, which Linux does not have: the
// fallback c:\windows is used, and its missing "Profiles" folder makes the first call fail.
TEST_F(UserProfile, FallsBackToTheWindowsFolder) {
    if (fs::exists(platform::toOsPath(std::string("c:\\windows\\Profiles")))) {
        GTEST_SKIP() << "this machine has a /windows/Profiles folder";
    }
    const ScopedEnv variable("USERPROFILE", nullptr);
    expectProfileInChild([] {
        const std::string expected = pathToString(
            toPath("c:\\windows\\Profiles" + (userName().empty() ? "" : "\\" + userName())));
        try {
            userProfileDir();
            return report(false, "no error");
        } catch (const fs::filesystem_error&) {
        }
        return report(userProfileDir() == expected, userProfileDir());
    });
}

TEST_F(UserProfile, EmptyValueCountsAsUnset) {
    const std::string windowsProfiles = "c:\\windows\\Profiles";
    if (fs::exists(platform::toOsPath(windowsProfiles))) {
        GTEST_SKIP() << "this machine has a /windows/Profiles folder";
    }
    const ScopedEnv variable("USERPROFILE", "   ");
    expectProfileInChild([&] {
        try {
            userProfileDir();
        } catch (const fs::filesystem_error&) {
        }
        return report(userProfileDir().rfind(windowsProfiles, 0) == 0, userProfileDir());
    });
}

}  // namespace
