/*
 * Writes through CFileWriter and reads the result back from disk to check that bytes arrive
 * unchanged and that failures throw the system's error text. A writer truncates its file when it
 * opens, and its data is read back only after it was closed or destroyed. After close, further
 * writes throw, while another close does nothing.
 */
#include "util/file_writer.h"

#include "runtime_error_text.h"
#include "temp_folder.h"
#include "util/file_system.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

class FileWriterTest : public ::testing::Test {
protected:
    TempFolder folder_;
};

TEST_F(FileWriterTest, WritesTextAsItIsAndTruncates) {
    // The old content is longer than the new, so a missing truncation would show as leftover text.
    const std::string path = folder_.write("out.txt", "old content that goes");
    {
        CFileWriter writer(path);
        EXPECT_EQ(writer.put('a'), 'a');
        EXPECT_EQ(writer.put('\n'), '\n');
        EXPECT_EQ(writer.write("b\nc\n\nd", 6), 6);
        EXPECT_EQ(writer.write("ignored", 0), 0);
        // The explicit length 4 keeps the null byte inside the string; the writer must go by the
        // length and not stop there.
        EXPECT_GE(writer.writeString(std::string("e\0f\n", 4)), 0);
    }
    EXPECT_EQ(folder_.read("out.txt"), std::string("a\nb\nc\n\nde\0f\n", 12));
}

TEST_F(FileWriterTest, CloseTwiceAndWritingWhenClosed) {
    const std::string path = folder_.path("out.txt");
    CFileWriter writer(path);
    writer.writeString("x");
    writer.close();
    EXPECT_EQ(folder_.read("out.txt"), "x");
    writer.close();
    const std::string closed = std::strerror(EBADF);
    EXPECT_EQ(runtimeErrorText([&] { writer.put('y'); }), closed);
    EXPECT_EQ(runtimeErrorText([&] { writer.write("y", 1); }), closed);
    EXPECT_EQ(runtimeErrorText([&] { writer.writeString("y"); }), closed);
    EXPECT_EQ(folder_.read("out.txt"), "x");
}

TEST_F(FileWriterTest, FailuresCarryTheErrorTextAlone) {
    // The text has no path in front, unlike the open errors of CFileReader.
    EXPECT_EQ(runtimeErrorText([&] { CFileWriter writer(folder_.path("missing/out.txt")); }),
              std::strerror(ENOENT));
    const std::string readOnly = folder_.write("locked.txt", "keep");
    ASSERT_TRUE(setReadOnly(readOnly));
    EXPECT_EQ(runtimeErrorText([&] { CFileWriter writer(readOnly); }), std::strerror(EACCES));
    // The failed open must not have truncated the file.
    EXPECT_EQ(folder_.read("locked.txt"), "keep");
    ASSERT_TRUE(clearReadOnly(readOnly));

    CFileWriter writer(folder_.path("out.txt"));
    // A negative length is refused as an invalid argument before it can turn into a huge unsigned
    // size.
    EXPECT_EQ(runtimeErrorText([&] { writer.write("x", -1); }), std::strerror(EINVAL));
}

}  // namespace
