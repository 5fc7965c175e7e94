/*
 * Serves a file byte by byte from a block that refill loads. get takes pushed-back characters
 * first, then the buffer, and loads the next block once a full one is used up. unget, seek and
 * tell work on the same counters in State, so a change to one of them has to keep the others in
 * step.
 */
#include "util/file_reader.h"

#include "util/platform.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace {

constexpr int blockSize = 8192;
constexpr int ungetCapacity = 1024;

struct FileCloser final {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};

}  // namespace

struct CFileReader::State final {
    std::string name;
    std::unique_ptr<std::FILE, FileCloser> file;
    char buffer[blockSize] = {};
    int index = 0;
    int count = 0;
    int line = 1;
    char ungetStack[ungetCapacity] = {};
    int ungetCount = 0;

    void refill() {
        index = 0;
        count = static_cast<int>(std::fread(buffer, 1, blockSize, file.get()));
    }
};

CFileReader::CFileReader(const std::string& path) : state_(std::make_unique<State>()) {
    state_->name = path;
    state_->file.reset(platform::openFile(path, "rb"));
    if (!state_->file) {
        // errno is saved at once, before building the message can change it.
        const int error = errno;
        throw std::runtime_error(path + ": " + std::strerror(error));
    }
    state_->refill();
}

CFileReader::~CFileReader() = default;

int CFileReader::get() {
    State& s = *state_;
    if (s.ungetCount > 0) {
        // The byte 0xFF comes out as -1, the usual value of EOF, so callers must rely on the
        // exception to detect the end.
        return static_cast<signed char>(s.ungetStack[--s.ungetCount]);
    }
    // Only a full block can have another behind it. After exactly 8192 bytes the refill finds
    // nothing and leaves index and count at 0, so the next call skips this branch and throws
    // below.
    if (s.index == blockSize) {
        s.refill();
        if (s.count == 0) {
            throw std::runtime_error("End of file");
        }
    }
    if (s.index >= s.count) {
        throw std::runtime_error("Unexpected end of file");
    }
    const char c = s.buffer[s.index++];
    // Counted here and not in the push-back branch, so a line feed that is pushed back and read
    // again counts once.
    if (c == '\n') {
        ++s.line;
    }
    return static_cast<signed char>(c);
}

void CFileReader::unget(char c) {
    State& s = *state_;
    if (s.ungetCount == ungetCapacity) {
        throw std::runtime_error("Too many characters pushed back");
    }
    s.ungetStack[s.ungetCount++] = c;
}

void CFileReader::seek(long offset) {
    State& s = *state_;
    std::fseek(s.file.get(), offset, SEEK_SET);
    s.ungetCount = 0;
    s.refill();
}

long CFileReader::tell() const {
    const State& s = *state_;
    // The stream stands at the end of the buffered block. In a 10000-byte file after 8200 reads
    // that is 10000 - 1808 + 8 = 8200, and one pushed-back character makes it 8199.
    return std::ftell(s.file.get()) - s.count + s.index - s.ungetCount;
}

int CFileReader::line() const noexcept {
    return state_->line;
}

std::string CFileReader::name() const {
    return state_->name;
}
