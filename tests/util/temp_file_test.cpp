/*
 * Exercises the choice of the temporary folder, the making of new files in it and the holder that
 * deletes such a file, all on real folders. tempDir tries TMP, then TEMP, then fixed folders;
 * tempFileName makes an empty file in the chosen one; CTempFile removes the file it names when it
 * goes out of scope. The fixture clears the environment variables first, so the machine's own
 * settings don't decide the results.
 */
#include "util/temp_file.h"

#include "scoped_env.h"
#include "temp_folder.h"
#include "util/path_text.h"
#include "util/platform.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <set>
#include <string>

namespace {

namespace fs = boost::filesystem;

// Each test starts with TMP, TEMP and HOMEPATH unset and with two empty folders, "tmp" and "temp",
// below a fresh root. A test sets only the variables it is about.
class TempFile : public ::testing::Test {
protected:
    TempFile() {
        fs::create_directories(temp_.root() / "tmp");
        fs::create_directories(temp_.root() / "temp");
    }
    // The temporary-folder variables, cleared for the test and put back afterwards.
    ScopedEnv tmp_{"TMP", nullptr};
    ScopedEnv tempVariable_{"TEMP", nullptr};
    ScopedEnv homePath_{"HOMEPATH", nullptr};
    const TempFolder temp_;
    // Members are initialised in the order of declaration, so these two texts must come after
    // temp_, from which they are built.
    const std::string tmpFolder_ = temp_.path("tmp");
    const std::string tempFolder_ = temp_.path("temp");
};

TEST_F(TempFile, TmpTrimmedWithForwardSlashes) {
    tmp_.set("  " + toBackslashes(tmpFolder_) + " \t");
    tempVariable_.set(tempFolder_);
    EXPECT_EQ(tempDir(), tmpFolder_);
}

// TMP is in turn unset, a missing path, a plain file and a folder without write permission; in
// each case tempDir has to move on to TEMP.
TEST_F(TempFile, TempWhenTmpIsNoWritableFolder) {
    tempVariable_.set(tempFolder_);
    EXPECT_EQ(tempDir(), tempFolder_);

    tmp_.set(temp_.path("missing"));
    EXPECT_EQ(tempDir(), tempFolder_);

    // A writable file is no temporary folder.
    tmp_.set(temp_.write("file", ""));
    EXPECT_EQ(tempDir(), tempFolder_);

    // Read and search rights stay, so only the missing write right can rule the folder out. This
    // counts for an ordinary user; root isn't bound by the mode bits.
    fs::permissions(tmpFolder_, fs::owner_read | fs::owner_exe);
    tmp_.set(tmpFolder_);
    EXPECT_EQ(tempDir(), tempFolder_);
    fs::permissions(tmpFolder_, fs::owner_all);
}

// On Linux "c:\tmp" is /tmp, which every machine has.
TEST_F(TempFile, FixedFoldersAfterTheVariables) {
    // Mode 6 asks for read (4) and write (2) access, as in POSIX access().
    if (platform::access(std::string("c:\\tmp"), 6) != 0) {
        GTEST_SKIP() << "/tmp is not writable here";
    }
    // The drive stays in the returned text, though the slashes are turned.
    EXPECT_EQ(tempDir(), "c:/tmp");
}

// The file exists as soon as its name is returned, so a second call can't hand out the same name.
TEST_F(TempFile, NewFileEachCall) {
    tmp_.set(toBackslashes(tmpFolder_));
    const std::string first = tempFileName();
    const std::string second = tempFileName();
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first, second);
    for (const std::string& name : {first, second}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(name.find('\\'), std::string::npos);
        EXPECT_EQ(fs::path(name).parent_path().string(), tmpFolder_);
        EXPECT_TRUE(fs::is_regular_file(name));
        EXPECT_EQ(fs::file_size(name), 0u);
        // Only the owner may read or write it.
        EXPECT_EQ(fs::status(name).permissions() & (fs::group_all | fs::others_all), 0);
    }
}

// tempFileName has to follow the same fallback as tempDir: TMP names a folder that can't be
// written, so the file belongs in TEMP.
TEST_F(TempFile, FileGoesToTheChosenFolder) {
    tmp_.set(tmpFolder_);
    fs::permissions(tmpFolder_, fs::owner_read | fs::owner_exe);
    tempVariable_.set(tempFolder_);
    const std::string name = tempFileName();
    EXPECT_EQ(fs::path(name).parent_path().string(), tempFolder_);
    fs::permissions(tmpFolder_, fs::owner_all);
}

// The name handed back is the file made, whatever form the folder text takes, so the holder
// deletes that file and no other.
TEST_F(TempFile, NameIsTheFileMadeForEveryFolderForm) {
    // Forms such as "C:tmp" and "C:." depend on the current folder, so it is moved into the test's
    // own root.
    const ScopedCurrentFolder inRoot(temp_.root());
    const std::string absolute = "C:" + toBackslashes(tmpFolder_);
    struct Case {
        const char* name;
        std::string folderText;
        std::string osFolder;  // below the current folder
    };
    // clang-format off
    const Case cases[] = {
        {"bare drive",                "C:",               "."},
        {"drive and dot",             "C:.",              "."},
        {"drive, dot, separator",     "C:.\\",            "."},
        {"drive-relative",            "C:tmp",            "tmp"},
        {"drive-relative, separator", "C:tmp\\",          "tmp"},
        {"drive-relative, slash",     "c:tmp/",           "tmp"},
        {"drive-absolute",            absolute,           "tmp"},
        {"drive-absolute, separator", absolute + "\\",    "tmp"},
        {"relative",                  "tmp",              "tmp"},
        {"Linux form, separator",     tmpFolder_ + "/",   "tmp"},
    };
    // clang-format on
    const auto filesIn = [](const std::string& folder) {
        // Canonical paths make the two listings comparable whatever form the folder text had.
        // Folders are left out, since the root also holds "tmp" and "temp".
        std::set<fs::path> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (fs::is_regular_file(entry.status())) {
                files.insert(fs::canonical(entry.path()));
            }
        }
        return files;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tmp_.set(c.folderText);
        const std::set<fs::path> before = filesIn(c.osFolder);
        const std::string name = tempFileName();
        ASSERT_FALSE(name.empty());
        std::set<fs::path> made = filesIn(c.osFolder);
        // What remains is found without using the returned name, so it can serve to check that
        // name.
        for (const fs::path& old : before) {
            made.erase(old);
        }
        ASSERT_EQ(made.size(), 1u);
        // The name may carry a drive such as "C:", which has to be mapped before Boost can look
        // the file up on Linux.
        const fs::path file = platform::toOsPath(fs::path(name));
        ASSERT_TRUE(fs::exists(file)) << name;
        // Compares the identity of the files, as the two texts may differ for the same file.
        EXPECT_TRUE(fs::equivalent(file, *made.begin())) << name;
        { const CTempFile holder(name); }
        EXPECT_FALSE(fs::exists(*made.begin())) << name;
    }
}

TEST_F(TempFile, HolderDeletesItsFile) {
    const std::string plain = temp_.write("plain", "x");
    const std::string readOnly = temp_.write("read-only", "x");
    // Takes the write right away from the file itself; the holder must delete it all the same.
    fs::permissions(readOnly, fs::owner_read | fs::group_read);
    {
        const CTempFile first(plain);
        const CTempFile second(readOnly);
        EXPECT_FALSE(first.isEmpty());
        EXPECT_EQ(second.name(), readOnly);
    }
    EXPECT_FALSE(fs::exists(plain));
    EXPECT_FALSE(fs::exists(readOnly));
}

// The target is read-only because changing a mode goes through a link: a holder that made its file
// writable before deleting it would alter the target's mode here.
TEST_F(TempFile, HolderRemovesALinkWithoutTouchingItsTarget) {
    const std::string target = temp_.write("target", "x");
    fs::permissions(target, fs::owner_read);
    const std::string link = temp_.path("link");
    fs::create_symlink(target, link);
    { const CTempFile holder(link); }
    // symlink_status looks at the link itself, while fs::exists on the path would follow it to the
    // target.
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
    EXPECT_EQ(fs::status(target).permissions(), fs::owner_read) << "the target keeps its mode";
}

// clearName and setName give up the old file without deleting it. After setName(other) the holder
// owns only "other", so "kept" outlives the scope and "other" doesn't.
TEST_F(TempFile, HolderLetsGo) {
    const std::string kept = temp_.write("kept", "x");
    const std::string other = temp_.write("other", "x");
    {
        CTempFile holder(kept);
        holder.clearName();
        EXPECT_TRUE(holder.isEmpty());
        EXPECT_EQ(holder.name(), "");
    }
    EXPECT_TRUE(fs::exists(kept));
    {
        CTempFile holder(kept);
        holder.setName(other);
        EXPECT_TRUE(fs::exists(kept));
    }
    EXPECT_TRUE(fs::exists(kept));
    EXPECT_FALSE(fs::exists(other));
    {
        // An empty holder and one whose file doesn't exist must both go out of scope without
        // trouble.
        const CTempFile nothing;
        EXPECT_TRUE(nothing.isEmpty());
        const CTempFile missing(temp_.path("missing"));
    }
    { const CTempFile folder(temp_.path("tmp")); }
    // The folder is empty, so an ordinary remove would have succeeded; the holder must leave
    // folders alone.
    EXPECT_TRUE(fs::is_directory(tmpFolder_));
}

}  // namespace
