/*
 * Answers questions about files and makes small changes through the platform layer, turning its
 * failures into plain results. Functions that open files or handle attributes work on the path
 * text, while the folder and existence tests ask platform::status, which may throw. Times and
 * sizes share readStatus, where a failure becomes 0. Streams are held in File, so they are closed
 * on every way out.
 */
#include "util/file_system.h"

#include "util/date_text.h"
#include "util/path_text.h"
#include "util/platform.h"

#include <array>
#include <boost/filesystem/operations.hpp>
#include <cstdio>
#include <memory>

namespace fs = boost::filesystem;

namespace {

// unique_ptr does not call its deleter for a null pointer, so a failed open never reaches fclose.
struct FileCloser final {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File open(const std::string& path, const char* mode) {
    return File(platform::openFile(path, mode));
}

bool changeReadOnly(const std::string& path, bool readOnly) {
    // The current attributes are read first so that only the read-only bit changes and the others
    // are written back as they were.
    std::uint32_t attributes = platform::getFileAttributes(path);
    attributes = readOnly ? (attributes | platform::fileAttributeReadOnly)
                          : (attributes & ~platform::fileAttributeReadOnly);
    return platform::setFileAttributes(path, attributes);
}

bool readStatus(const fs::path& path, platform::FileStatus32& status) {
    return platform::stat32(pathToString(path), status);
}

}  // namespace

bool fileExists(const std::string& path) {
    // Opening is the test, so a file that exists but may not be read counts as missing. The stream
    // is closed again at the end of the expression.
    return !path.empty() && open(path, "r") != nullptr;
}

bool isReadWritable(const std::string& path) {
    // 6 is read permission (4) plus write permission (2).
    return platform::access(path, 6) == 0;
}

bool isReadOnly(const std::string& path) {
    return (platform::getFileAttributes(path) & platform::fileAttributeReadOnly) != 0;
}

bool isDirectory(const fs::path& path) {
    try {
        return fs::is_directory(platform::status(path));
    } catch (...) {
        return false;
    }
}

bool isDirectory(const std::string& path) {
    return isDirectory(fs::path(path));
}

bool isFile(const fs::path& path) {
    try {
        const fs::file_status status = platform::status(path);
        // Anything that exists and is no folder passes, so a device or a pipe counts as a file as
        // well.
        return fs::exists(status) && !fs::is_directory(status);
    } catch (const fs::filesystem_error&) {
        return false;
    }
}

bool isFile(const std::string& path) {
    return isFile(fs::path(path));
}

int pathIsFile(const fs::path& path) {
    return isFile(path) ? 1 : 0;
}

bool setReadOnly(const std::string& path) {
    return changeReadOnly(path, true);
}

bool clearReadOnly(const std::string& path) {
    return changeReadOnly(path, false);
}

bool deleteFile(const std::string& path) {
    return platform::deleteFile(path);
}

bool makeDirectory(const std::string& path) {
    return platform::makeDirectory(path);
}

bool ensureDirectory(const fs::path& path) {
    try {
        const fs::file_status status = platform::status(path);
        // An existing folder passes this test and also ends in true, so the result does not tell
        // whether anything was created.
        if (fs::exists(status) && !fs::is_directory(status)) {
            return false;
        }
        platform::createDirectories(path);
        return true;
    } catch (const fs::filesystem_error&) {
        return false;
    }
}

fs::path ensureDirectoryPath(const fs::path& path) {
    // There is no try here: a status query or a creation that fails reaches the caller as an
    // exception, unlike in ensureDirectory.
    if (!fs::exists(platform::status(path))) {
        platform::createDirectories(path);
    }
    return path;
}

bool removeAll(const std::string& path) {
    // The platform call returns a count of removed entries; with nothing to remove it is 0 and the
    // answer is false.
    return platform::removeAll(fs::path(path)) > 0;
}

bool renameIfFree(const std::string& from, const std::string& to) {
    const fs::path source = toPath(from);
    const fs::path target = toPath(to);
    try {
        // This check only settles the plain cases early. Another process can create the target
        // right after it, so renameNoReplace still has to refuse an existing target itself.
        if (!fs::exists(platform::status(source)) || fs::exists(platform::status(target))) {
            return false;
        }
        // Takes the reason for a failed rename, which is then dropped: callers learn only true or
        // false.
        boost::system::error_code error;
        return platform::renameNoReplace(source, target, error);
    } catch (const fs::filesystem_error&) {
        return false;
    }
}

bool appendFile(const std::string& source, const std::string& target) {
    // Tested before the files are opened, because opening for append can already create the
    // target.
    if (platform::sameFile(source, target)) {
        return false;
    }
    const File in = open(source, "r");
    const File out = open(target, "a");
    if (!in || !out) {
        return false;
    }
    // Bytes are copied as they are. A Windows text stream would give the same for CR LF line
    // ends (LF on reading, CR LF again on writing) but would also turn a lone LF into CR LF and
    // stop at a Ctrl-Z; Linux files keep their own line ends.
    std::array<char, 8192> buffer{};
    // The last block is usually short, so only `count` bytes are written: 20000 bytes go out as
    // 8192, 8192 and 3616. A count of 0 ends the loop.
    for (std::size_t count; (count = std::fread(buffer.data(), 1, buffer.size(), in.get())) > 0;) {
        if (std::fwrite(buffer.data(), 1, count, out.get()) != count) {
            break;
        }
    }
    return true;
}

std::int32_t fileModTime(const fs::path& path) {
    platform::FileStatus32 status;
    // 0 is also the moment 1970-01-01 00:00 UTC, so a file with that time looks the same as one
    // whose status cannot be read.
    return readStatus(path, status) ? status.modificationTime : 0;
}

void setFileTime(const fs::path& path, int moment) {
    platform::utime32(pathToString(path), moment);
}

std::int32_t fileSize(const fs::path& path) {
    platform::FileStatus32 status;
    // An empty file gives 0 as well, so the size alone does not show whether the file could be
    // examined.
    return readStatus(path, status) ? status.size : 0;
}

std::string fileModTimeText(const fs::path& path) {
    const std::int32_t moment = fileModTime(path);
    // Keeps the 0 of a failed query from being shown as a date in 1970.
    return moment <= 0 ? std::string() : formatTimeRelative(moment);
}

bool filesEqual(const std::string& a, const std::string& b) {
    const File first = open(a, "r");
    const File second = open(b, "r");
    if (!first || !second) {
        return false;
    }
    for (;;) {
        const int c = platform::readTextChar(first.get());
        // When one file is the beginning of the other, its EOF meets a character here and the
        // files differ.
        if (c != platform::readTextChar(second.get())) {
            return false;
        }
        // Both characters are equal at this point, so EOF means that both files ended together.
        if (c == EOF) {
            return true;
        }
    }
}
