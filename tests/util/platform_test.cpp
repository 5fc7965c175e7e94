/*
 * Checks the way from path text in Windows form to real Linux files. Table rows fix the text
 * conversion, a folder tree on disk shows that a converted path reaches the right place, and the
 * last tests fix what openFile must refuse. The path helpers and the conversion are used together,
 * because an error in either would lead to a folder that does not exist.
 */
#include "util/platform.h"

#include "temp_folder.h"
#include "util/path_grammar.h"
#include "util/path_text.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>

namespace {

namespace fs = boost::filesystem;

// The drive is dropped but what follows decides the form: "C:\\a\\b" stays absolute, "C:a\\b"
// becomes relative, and a bare "C:" turns into ".". Two letters before the colon are no drive, so
// "ab:c" is unchanged.
TEST(Platform, OsPathTable) {
    struct Row {
        const char* text;
        const char* os;
    };
    // clang-format off
    const Row rows[] = {
        {"\\opt\\app\\resource", "/opt/app/resource"},
        {"/opt/app",             "/opt/app"},
        {"C:\\a\\b",             "/a/b"},
        {"c:/a",                 "/a"},
        {"C:a\\b",               "a/b"},
        {"C:",                   "."},
        {"\\\\srv\\share\\f",    "/srv/share/f"},
        {"//srv/share",          "/srv/share"},
        {"a\\b",                 "a/b"},
        {"ab:c",                 "ab:c"},
        {"",                     ""},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(platform::toOsPath(std::string(row.text)), row.os);
        EXPECT_EQ(platform::toOsPath(fs::path(row.text)).string(), row.os);
    }
}

// The viewer builds its font folder as root / "resource" / "fonts" and hands the text on; a root
// in Linux form must still lead to the real folder.
TEST(Platform, LinuxRootReachesFontsFolder) {
    const TempFolder temp;
    fs::create_directories(temp.root() / "root" / "resource" / "fonts");
    temp.write("root/resource/fonts/fixed.stk", "font");

    // A trailing slash on the root must make no difference to the folder reached.
    for (const std::string& rootText : {temp.path("root"), temp.path("root") + "/"}) {
        SCOPED_TRACE(rootText);
        const fs::path fonts =
            pathAppend(pathAppend(toPath(rootText), toPath("resource")), toPath("fonts"));
        const std::string fontsText = pathToString(fonts);
        EXPECT_EQ(fontsText.find('/'), std::string::npos);
        EXPECT_TRUE(fs::is_directory(platform::toOsPath(toPath(fontsText))));
        // Compares the folders on disk rather than their spelling.
        EXPECT_TRUE(fs::equivalent(platform::toOsPath(toPath(fontsText)),
                                   temp.root() / "root" / "resource" / "fonts"));

        const std::string fileText =
            pathToString(pathAppend(toPath(fontsText), toPath("fixed.stk")));
        std::FILE* file = platform::openFile(fileText, "r");
        // Must stop the test on failure, as fclose may not be given a null pointer.
        ASSERT_NE(file, nullptr);
        std::fclose(file);
    }
}

// On Linux plain fopen can open a folder for reading and fail only at the first read, so openFile
// has to refuse it itself.
TEST(Platform, OpeningAFolderFails) {
    const TempFolder temp;
    EXPECT_EQ(platform::openFile(temp.root().string(), "r"), nullptr);
    EXPECT_EQ(platform::openFile(temp.path("missing"), "r"), nullptr);
}

TEST(Platform, OpeningAFifoFailsInsteadOfBlocking) {
    const TempFolder temp;
    const std::string fifo = temp.path("fifo");
    // Asserted because openFile would also return null for a missing file, and the check below
    // would then prove nothing. A plain open for reading would wait here for a writer that never
    // comes.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(platform::openFile(fifo, "r"), nullptr);
}

}  // namespace
