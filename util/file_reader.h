#pragma once

#include <memory>
#include <string>

// Reads a file byte by byte through an 8192-byte buffer, with a push-back stack for look-ahead,
// a line counter and byte positions. Every failure throws std::runtime_error.
class CFileReader final {
public:
    // Opens the file for binary reading and reads the first block. Throws with the path, ": "
    // and the C library's error text when it cannot be opened (a folder cannot).
    explicit CFileReader(const std::string& path);
    ~CFileReader();
    CFileReader(const CFileReader&) = delete;
    CFileReader& operator=(const CFileReader&) = delete;

    // The next byte as a signed char value (-128..127), pushed-back characters first. At the end
    // of the data it throws "End of file" when the last block read was full and "Unexpected end
    // of file" when the data ends inside a block; every later call throws the latter.
    int get();
    // The next get returns c. Neither this nor a pushed-back line feed changes the line number.
    // Throws when 1024 characters are pending already.
    void unget(char c);
    // Moves to the byte offset from the start of the file and drops pushed-back characters; the
    // line number keeps its value. A failing move reads on from the file's old position.
    void seek(long offset);
    // The byte offset of the byte the next get returns from the file, counting pushed-back
    // characters as not yet read.
    long tell() const;

    // 1 at the start, one more for every line feed read from the file.
    int line() const noexcept;
    std::string name() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};
