#pragma once

#include <cstdio>
#include <string>

// Writes characters, blocks and strings to a text file as they are, with Linux line ends. Every
// failure throws std::runtime_error with the C library's error text alone.
class CFileWriter final {
public:
    // Creates or truncates the file.
    explicit CFileWriter(const std::string& path);
    // Closes the file when it is still open, ignoring any error.
    ~CFileWriter();
    CFileWriter(const CFileWriter&) = delete;
    CFileWriter& operator=(const CFileWriter&) = delete;

    // Writes one character and returns it. A closed writer throws, as every write does then.
    int put(int c);
    // Writes length bytes and returns length; a negative length throws.
    int write(const void* data, int length);
    // Writes every character of the text and returns a non-negative value.
    int writeString(const std::string& text);
    // Closes the file; the writer is closed afterwards even when closing fails. A second call
    // does nothing.
    void close();

private:
    void writeBytes(const char* data, std::size_t length);

    std::FILE* file_ = nullptr;
};
