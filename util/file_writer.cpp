/*
 * Wraps one C stream whose pointer doubles as the open flag: null means closed. put, write and
 * writeString all end in writeBytes, which tests for a closed writer and for short writes, and
 * errors leave through throwError.
 */
#include "util/file_writer.h"

#include "util/platform.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace {

[[noreturn]] void throwError(int error) {
    throw std::runtime_error(std::strerror(error));
}

[[noreturn]] void throwLastError() {
    throwError(errno);
}

}  // namespace

CFileWriter::CFileWriter(const std::string& path) : file_(platform::openFile(path, "w")) {
    if (!file_) {
        throwLastError();
    }
}

// The last buffered bytes may reach the disk only in fclose, and a failure there is lost here;
// call close() first to learn of it.
CFileWriter::~CFileWriter() {
    if (file_) {
        std::fclose(file_);
    }
}

int CFileWriter::put(int c) {
    // Only the low byte is written, yet the argument is returned unchanged: put(0x141) writes 0x41
    // and returns 0x141.
    const char byte = static_cast<char>(c);
    writeBytes(&byte, 1);
    return c;
}

int CFileWriter::write(const void* data, int length) {
    if (length < 0) {
        throwError(EINVAL);
    }
    writeBytes(static_cast<const char*>(data), static_cast<std::size_t>(length));
    return length;
}

int CFileWriter::writeString(const std::string& text) {
    writeBytes(text.data(), text.size());
    return 0;
}

void CFileWriter::close() {
    std::FILE* file = file_;
    // Cleared before fclose, because the stream is gone even when closing fails and the destructor
    // must not close it again.
    file_ = nullptr;
    if (file && std::fclose(file) != 0) {
        throwLastError();
    }
}

void CFileWriter::writeBytes(const char* data, std::size_t length) {
    if (!file_) {
        throwError(EBADF);
    }
    // Text is written as it is: a Linux text file keeps LF line ends (the reader accepts both).
    if (length > 0 && std::fwrite(data, 1, length, file_) != length) {
        throwLastError();
    }
}
