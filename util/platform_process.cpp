/*
 * Answers questions about the running process and its user through POSIX calls, and changes its
 * environment. Variable names pass one shared check before they reach the C library, and results
 * are copied into strings the caller owns. Where the system fills a buffer of unknown size, the
 * call is repeated with a doubled buffer until the answer fits, or for the user entry until a size
 * limit is reached.
 */
#include "util/platform_process.h"

#include "util/platform.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace platform {

namespace {

constexpr std::size_t userNameBufferSize = 1024;

// The length 2 is needed to keep the NUL in the search set; a plain literal would end before it.
bool namesVariable(const std::string& name) {
    return !name.empty() && name.find_first_of(std::string("=\0", 2)) == std::string::npos;
}

}  // namespace

bool getEnv(const std::string& name, std::string& value) {
    if (!namesVariable(name)) {
        return false;
    }
    const char* found = std::getenv(name.c_str());
    if (!found) {
        return false;
    }
    // Copied because a later change to the environment may invalidate the pointer. On failure the
    // caller's value is left alone.
    value = found;
    return true;
}

bool putEnv(const std::string& name, const std::string& value) {
    if (!namesVariable(name) || value.find('\0') != std::string::npos) {
        return false;
    }
    if (value.empty()) {
        return ::unsetenv(name.c_str()) == 0;
    }
    return ::setenv(name.c_str(), value.c_str(), 1) == 0;
}

std::vector<std::string> environmentStrings() {
    std::vector<std::string> entries;
    // environ itself can be null, for instance after clearenv, so it is tested as well as the
    // closing null entry.
    for (char** entry = environ; entry && *entry; ++entry) {
        entries.emplace_back(*entry);
    }
    return entries;
}

bool userName(std::string& name) {
    // sysconf may return -1 for no fixed limit, so the size is only a first guess and ERANGE makes
    // the buffer grow, up to 1 MiB.
    long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 4096);
    struct passwd entry {};
    struct passwd* found = nullptr;
    int error = 0;
    while ((error = ::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found)) ==
               ERANGE &&
           buffer.size() < (1u << 20)) {
        buffer.resize(buffer.size() * 2);
    }
    // A user without an entry is reported as success with a null result, so the error code alone
    // is not enough.
    if (error != 0 || !found || !found->pw_name) {
        return false;
    }
    const std::string text(found->pw_name);
    if (text.empty() || text.size() >= userNameBufferSize) {
        return false;
    }
    name = text;
    return true;
}

bool windowsDirectory(std::string& /*folder*/) {
    return false;
}

std::string programPath() {
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) {
            return std::string();
        }
        // readlink cuts a long target silently and adds no NUL. A length equal to the buffer size
        // may therefore be a cut name: 256 bytes in the first buffer lead to another try with 512.
        if (static_cast<std::size_t>(length) < buffer.size()) {
            return fromOsPath(std::string(buffer.data(), static_cast<std::size_t>(length)));
        }
        buffer.resize(buffer.size() * 2);
    }
}

void sleepMilliseconds(int milliseconds) {
    if (milliseconds > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
}

}  // namespace platform
