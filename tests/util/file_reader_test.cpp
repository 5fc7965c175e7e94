/*
 * Reads small files back through CFileReader and checks that get, unget, tell, seek and line agree
 * on one shared position. Tests that need contents write them through the fixture's temporary
 * folder and then open a reader on the returned path. Failures are compared as text, because the
 * wording at the end of the data depends on how the file fills the reader's blocks.
 */
#include "util/file_reader.h"

#include "runtime_error_text.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

// Must equal the amount the reader loads at a time, or the cases below no longer land on a block
// edge.
constexpr int blockSize = 8192;

// Contents that tell every position apart.
std::string bytes(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        // 23 does not divide the block size, so the pattern shifts between blocks: position 0
        // holds 'a' but position 8192 holds 'e' (8192 = 356 * 23 + 4).
        text += static_cast<char>('a' + i % 23);
    }
    return text;
}

class FileReaderTest : public ::testing::Test {
protected:
    std::string file(const std::string& content) { return folder_.write("data.bin", content); }

    TempFolder folder_;
};

TEST_F(FileReaderTest, EndOfDataDependsOnWhereTheLastBlockEnds) {
    struct Case {
        int size;
        const char* error;
    };
    // clang-format off
    const Case cases[] = {
        {0,                 "Unexpected end of file"},
        {5,                 "Unexpected end of file"},
        {blockSize,         "End of file"},
        {blockSize + 1,     "Unexpected end of file"},
        {2 * blockSize,     "End of file"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const std::string content = bytes(c.size);
        CFileReader reader(file(content));
        std::string read;
        for (int i = 0; i < c.size; ++i) {
            read += static_cast<char>(reader.get());
        }
        EXPECT_EQ(read, content);
        // Only a file that exactly fills its last block, such as 8192 or 16384 bytes, gives the
        // plain message, and only once. An empty file counts as a short block.
        EXPECT_EQ(runtimeErrorText([&] { reader.get(); }), c.error);
        EXPECT_EQ(runtimeErrorText([&] { reader.get(); }), "Unexpected end of file");
    }
}

TEST_F(FileReaderTest, BytesComeBackSignedAndUntranslated) {
    CFileReader reader(file("\xE9\r\n\x7F"));
    // Byte 0xE9 is 233, which as a signed char is 233 - 256 = -23.
    EXPECT_EQ(reader.get(), -23);
    EXPECT_EQ(reader.get(), '\r');
    EXPECT_EQ(reader.get(), '\n');
    EXPECT_EQ(reader.get(), 127);
}

TEST_F(FileReaderTest, LineCountsLineFeedsReadFromTheFile) {
    CFileReader reader(file("ab\ncd\n"));
    EXPECT_EQ(reader.line(), 1);
    for (int i = 0; i < 4; ++i) {
        reader.get();
    }
    EXPECT_EQ(reader.line(), 2);
    // The four reads took "ab\nc". A line feed that was pushed back is not counted again when it
    // is read, so the line stays 2.
    reader.unget('\n');
    EXPECT_EQ(reader.get(), '\n');
    EXPECT_EQ(reader.line(), 2);
}

TEST_F(FileReaderTest, PushedBackCharactersComeFirstAndCountAsUnread) {
    CFileReader reader(file("xyz"));
    EXPECT_EQ(reader.get(), 'x');
    EXPECT_EQ(reader.tell(), 1);
    reader.unget('1');
    EXPECT_EQ(reader.tell(), 0);
    reader.unget('2');
    // tell is the file position minus the characters pushed back: 1 - 2 = -1. It can go below zero
    // when more is pushed back than was read.
    EXPECT_EQ(reader.tell(), -1);
    EXPECT_EQ(reader.get(), '2');
    EXPECT_EQ(reader.get(), '1');
    EXPECT_EQ(reader.get(), 'y');
    EXPECT_EQ(reader.tell(), 2);
}

TEST_F(FileReaderTest, TellAndSeekAcrossBlocks) {
    const std::string content = bytes(blockSize + 100);
    CFileReader reader(file(content));
    for (int i = 0; i < blockSize + 5; ++i) {
        reader.get();
    }
    EXPECT_EQ(reader.tell(), blockSize + 5);
    // The reader is five bytes into its second block, so this seek has to bring back the first
    // one, and the next two reads cross the edge again.
    reader.seek(blockSize - 1);
    EXPECT_EQ(reader.tell(), blockSize - 1);
    EXPECT_EQ(reader.get(), content[blockSize - 1]);
    EXPECT_EQ(reader.get(), content[blockSize]);
}

TEST_F(FileReaderTest, SeekAfterTheEndStartsAgainAndKeepsTheLine) {
    CFileReader reader(file("a\nb"));
    for (int i = 0; i < 3; ++i) {
        reader.get();
    }
    EXPECT_THROW(reader.get(), std::runtime_error);
    reader.unget('q');
    // seek drops the pushed back 'q' and clears the end state, but does not recount lines.
    reader.seek(0);
    EXPECT_EQ(reader.get(), 'a');
    EXPECT_EQ(reader.line(), 2);
}

TEST_F(FileReaderTest, PushBackStackHoldsOneThousandAndTwentyFourCharacters) {
    CFileReader reader(file("z"));
    for (int i = 0; i < 1024; ++i) {
        reader.unget(static_cast<char>(i));
    }
    EXPECT_THROW(reader.unget('!'), std::runtime_error);
    for (int i = 1023; i >= 0; --i) {
        // The stored values wrap at 256, so 1023 comes back as -1. They return last in, first out,
        // and the refused '!' leaves no trace.
        ASSERT_EQ(reader.get(), static_cast<signed char>(i));
    }
    EXPECT_EQ(reader.get(), 'z');
}

TEST_F(FileReaderTest, OpenFailuresNameThePath) {
    const std::string missing = folder_.path("missing.txt");
    EXPECT_EQ(runtimeErrorText([&] { CFileReader reader(missing); }),
              missing + ": " + std::strerror(ENOENT));
    const std::string folder = folder_.root().string();
    // rfind with position 0 is a starts-with test; the system's wording after the path is left
    // open.
    EXPECT_EQ(runtimeErrorText([&] { CFileReader reader(folder); }).rfind(folder + ": ", 0), 0u);
}

TEST_F(FileReaderTest, NameIsThePathAsGiven) {
    const std::string path = file("x");
    EXPECT_EQ(CFileReader(path).name(), path);
}

}  // namespace
