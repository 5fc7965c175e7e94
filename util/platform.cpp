#include "util/platform.h"

#include "util/path_grammar.h"
#include "util/platform_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <algorithm>
#include <boost/algorithm/string/predicate.hpp>
#include <cerrno>
#include <cstring>
#include <limits>
#include <vector>

namespace fs = boost::filesystem;

namespace platform {

namespace {

constexpr mode_t writeBits = S_IWUSR | S_IWGRP | S_IWOTH;

bool isSeparator(char c) {
    return c == '/' || c == '\\';
}

bool statOs(const std::string& osPath, struct stat& info) {
    return ::stat(osPath.c_str(), &info) == 0;
}

// One write bit for anyone is enough to make a file writable here: 0444 is read-only, 0464 is not.
bool isReadOnlyMode(mode_t mode) {
    return (mode & writeBits) == 0;
}

// The '+' catches update modes, so "r+" counts as writing although it starts with 'r'; "r" and
// "rb" do not.
bool opensForWriting(const char* mode) {
    return std::strpbrk(mode, "wa+") != nullptr;
}

// Compares in the value's own wide type, before any cast, since a narrowed value would already
// have lost the bits that show it does not fit.
template <typename Value>
bool fitsInt32(Value value) {
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

// Appends the elements of `rest` to `elements`, dropping "." and empty ones and letting ".."
// remove the element before it (none is left to remove at the root).
void foldElements(const std::string& rest, std::vector<std::string>& elements) {
    // The bound includes rest.size(), so an empty tail is visited once and dropped, and the next
    // position, size + 1, ends the loop. "a\..\b" pushes "a", pops it and leaves only "b".
    for (std::size_t at = 0; at <= rest.size();) {
        const std::size_t end = std::min(rest.find_first_of("/\\", at), rest.size());
        const std::string element = rest.substr(at, end - at);
        if (element == "..") {
            if (!elements.empty()) {
                elements.pop_back();
            }
        } else if (!element.empty() && element != ".") {
            elements.push_back(element);
        }
        at = end + 1;
    }
}

// The text up to the first separator, and what follows that separator.
std::pair<std::string, std::string> splitFirstElement(const std::string& text) {
    const std::size_t end = text.find_first_of("/\\");
    if (end == std::string::npos) {
        return {text, std::string()};
    }
    return {text.substr(0, end), text.substr(end + 1)};
}

}  // namespace

std::string toOsPath(const std::string& pathText) {
    // The system would read the text only up to its NUL and so act on another file.
    if (pathText.find('\0') != std::string::npos) {
        return std::string();
    }
    std::string os;
    if (pathText.size() >= 2 && isAlpha(pathText[0]) && pathText[1] == ':') {
        os = pathText.substr(2);
        if (os.empty()) {
            os = ".";
        }
    } else if (pathText.size() > 2 && isSeparator(pathText[0]) && isSeparator(pathText[1]) &&
               !isSeparator(pathText[2])) {
        os = pathText.substr(1);
    } else {
        os = pathText;
    }
    std::replace(os.begin(), os.end(), '\\', '/');
    return os;
}

fs::path toOsPath(const fs::path& path) {
    return fs::path(toOsPath(path.string()));
}

std::string shortPathName(const std::string& pathText) {
    return pathText;
}

std::FILE* openFile(const std::string& pathText, const char* mode) {
    if (!mode) {
        errno = EINVAL;
        return nullptr;
    }
    const std::string os = toOsPath(pathText);
    struct stat info {};
    // A path that cannot be queried is not an error yet: fopen then creates the file or fails with
    // its own errno.
    if (statOs(os, info)) {
        // Only plain files open: a folder fails as on Windows, and a FIFO or device could block
        // the caller for ever.
        if (!S_ISREG(info.st_mode) || (opensForWriting(mode) && isReadOnlyMode(info.st_mode))) {
            errno = EACCES;
            return nullptr;
        }
    }
    return std::fopen(os.c_str(), mode);
}

// Looks one character ahead and pushes it back unless it completes the pair; one character of
// pushback is what the C library guarantees. For CR CR LF the first call returns CR, and the
// second reads the returned CR with the LF and gives '\n'.
int readTextChar(std::FILE* file) {
    const int c = std::fgetc(file);
    if (c != '\r') {
        return c;
    }
    const int next = std::fgetc(file);
    if (next == '\n') {
        return '\n';
    }
    // EOF is not a character and cannot be pushed back; the next read meets the end again.
    if (next != EOF) {
        std::ungetc(next, file);
    }
    return c;
}

int access(const std::string& pathText, int mode) {
    const std::string os = toOsPath(pathText);
    int osMode = F_OK;
    // The Windows bits are translated one by one, so mode 6 asks for both rights and mode 0 leaves
    // the plain existence test.
    if (mode & 2) {
        osMode |= W_OK;
    }
    if (mode & 4) {
        osMode |= R_OK;
    }
    if (::access(os.c_str(), osMode) != 0) {
        return -1;
    }
    struct stat info {};
    // The kernel grants root write access whatever the permission bits say, so the bits are
    // checked separately.
    if ((mode & 2) && (!statOs(os, info) || isReadOnlyMode(info.st_mode))) {
        return -1;
    }
    return 0;
}

std::uint32_t getFileAttributes(const std::string& pathText) {
    struct stat info {};
    if (!statOs(toOsPath(pathText), info)) {
        return invalidFileAttributes;
    }
    std::uint32_t attributes = 0;
    if (S_ISDIR(info.st_mode)) {
        attributes |= fileAttributeDirectory;
    }
    if (isReadOnlyMode(info.st_mode)) {
        attributes |= fileAttributeReadOnly;
    }
    // The normal attribute appears only on its own: a writable file gives 0x80, a folder without
    // write bits 0x11.
    return attributes == 0 ? fileAttributeNormal : attributes;
}

bool setFileAttributes(const std::string& pathText, std::uint32_t attributes) {
    const std::string os = toOsPath(pathText);
    struct stat info {};
    if (!statOs(os, info)) {
        return false;
    }
    // The mask removes the file type bits and keeps the permissions with the set-id and sticky
    // bits, so chmod leaves those as they were.
    const mode_t permissions = info.st_mode & 07777;
    // Setting and clearing is not a round trip: 0664 becomes 0444 and then 0644, since only the
    // owner's bit returns.
    const mode_t changed =
        (attributes & fileAttributeReadOnly) ? (permissions & ~writeBits) : (permissions | S_IWUSR);
    return ::chmod(os.c_str(), changed) == 0;
}

bool isSymbolicLink(const std::string& pathText) {
    struct stat info {};
    return ::lstat(toOsPath(pathText).c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool deleteFile(const std::string& pathText) {
    const std::string os = toOsPath(pathText);
    // A link is an entry of its own: it is removed, not its target.
    struct stat info {};
    if (::lstat(os.c_str(), &info) != 0) {
        return false;
    }
    // unlink looks at the folder's permissions, not the file's, so without this test a read-only
    // file would be removed.
    if (S_ISDIR(info.st_mode) || isReadOnlyMode(info.st_mode)) {
        errno = EACCES;
        return false;
    }
    return ::unlink(os.c_str()) == 0;
}

bool makeDirectory(const std::string& pathText) {
    // The process umask takes its bits away from 0777.
    return ::mkdir(toOsPath(pathText).c_str(), 0777) == 0;
}

bool stat32(const std::string& pathText, FileStatus32& status) {
    struct stat info {};
    if (!statOs(toOsPath(pathText), info)) {
        return false;
    }
    // Both values are checked before the first field is written, so a failed call leaves the
    // caller's status unchanged.
    if (!fitsInt32(info.st_mtime) || !fitsInt32(info.st_size)) {
        errno = EOVERFLOW;
        return false;
    }
    status.modificationTime = static_cast<std::int32_t>(info.st_mtime);
    status.isDirectory = S_ISDIR(info.st_mode);
    // Windows reports no size for a folder.
    status.size = status.isDirectory ? 0 : static_cast<std::int32_t>(info.st_size);
    return true;
}

bool utime32(const std::string& pathText, std::int32_t moment) {
    struct utimbuf times {};
    times.actime = moment;
    times.modtime = moment;
    return ::utime(toOsPath(pathText).c_str(), &times) == 0;
}

// Links are followed, so a link and its target are the same file, as are two hard links. Two
// missing paths are not the same, because both queries must succeed.
bool sameFile(const std::string& a, const std::string& b) {
    struct stat infoA {};
    struct stat infoB {};
    return statOs(toOsPath(a), infoA) && statOs(toOsPath(b), infoB) &&
           infoA.st_dev == infoB.st_dev && infoA.st_ino == infoB.st_ino;
}

bool renameNoReplace(const fs::path& from, const fs::path& to, boost::system::error_code& error) {
    const std::string osFrom = toOsPath(from.string());
    const std::string osTo = toOsPath(to.string());
    error.clear();
    if (::renameat2(AT_FDCWD, osFrom.c_str(), AT_FDCWD, osTo.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    // Saved at once, since the calls below overwrite errno. For a folder this first code is also
    // the one reported.
    int failure = errno;
    // File systems without the no-replace flag: a hard link fails on an existing target just as
    // atomically; folders cannot be linked, so they are not renamed there.
    if (failure == EINVAL || failure == ENOSYS || failure == ENOTSUP) {
        struct stat info {};
        if (::lstat(osFrom.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) {
            if (::link(osFrom.c_str(), osTo.c_str()) == 0) {
                if (::unlink(osFrom.c_str()) == 0) {
                    return true;
                }
                // Both names exist at this point. The reason is kept before the new link is taken
                // away again, which leaves the file under its old name only.
                failure = errno;
                ::unlink(osTo.c_str());
            } else {
                failure = errno;
            }
        }
    }
    error.assign(failure, boost::system::system_category());
    return false;
}

fs::file_status status(const fs::path& path) {
    return fs::status(toOsPath(path));
}

bool createDirectories(const fs::path& path) {
    return fs::create_directories(toOsPath(path));
}

std::uintmax_t removeAll(const fs::path& path) {
    return fs::remove_all(toOsPath(path));
}

std::string fromOsPath(const std::string& osPath) {
    std::string text = !osPath.empty() && osPath[0] == '/' ? "C:" + osPath : osPath;
    std::replace(text.begin(), text.end(), '/', '\\');
    return text;
}

fs::path currentPath() {
    return fs::path(fromOsPath(fs::current_path().string()));
}

// Splits the path into a root that ".." cannot remove and a list of elements folded below it, then
// joins them with single backslashes. "C:\a\..\..\b" has root "C:\"; the second ".." finds nothing
// to remove, so the result is "C:\b".
fs::path fullPathName(const fs::path& path) {
    const std::string text = path.string();
    if (text.empty()) {
        return path;
    }
    const std::string rootName = pathRootName(path).string();
    const bool hasRootDirectory = !pathRootDirectory(path).empty();
    std::string rest = pathRelativePath(path).string();
    std::string root;
    std::vector<std::string> elements;
    if (rootName.size() >= 2 && isSeparator(rootName[0]) && isSeparator(rootName[1])) {
        // ".." stops at the share as well as at the server.
        const std::pair<std::string, std::string> share = splitFirstElement(rest);
        root = "\\\\" + rootName.substr(2);
        if (!share.first.empty()) {
            root += "\\" + share.first;
        }
        // The share has moved into the root, so folding starts after it: "\\srv\share\..\x" gives
        // "\\srv\share\x".
        rest = share.second;
    } else if (!rootName.empty() && hasRootDirectory) {
        root = rootName + "\\";
    } else {
        // Reached when the drive or the root directory is missing. With current folder "C:\work",
        // "\x" gives "C:\x", while "D:x" takes the current elements first and gives "D:\work\x".
        const fs::path current = currentPath();
        root = (rootName.empty() ? pathRootName(current).string() : rootName) + "\\";
        if (!hasRootDirectory) {
            foldElements(pathRelativePath(current).string(), elements);
        }
    }
    foldElements(rest, elements);
    std::string full = root;
    for (const std::string& element : elements) {
        // A drive root already ends in a separator, a share root does not.
        if (!isSeparator(full.back())) {
            full.push_back('\\');
        }
        full += element;
    }
    if (isSeparator(text.back()) && !isSeparator(full.back())) {
        full.push_back('\\');
    }
    return fs::path(full);
}

bool createDirectory(const fs::path& path) {
    return fs::create_directory(toOsPath(path));
}

std::string createTempFile(const std::string& folderText) {
    if (folderText.empty()) {
        return std::string();
    }
    // Joined in the library's grammar, so that the name handed back is the file made for every
    // form of folder text ("C:" is the current folder, "C:" / "x" is "C:x").
    static const std::string nameTemplate = "XXXXXX.tmp";
    std::string full = pathAppend(fs::path(folderText), fs::path(nameTemplate)).string();
    const std::string osTemplate = toOsPath(full);
    // The system's choice goes back into `full` by its place from the end, which is right only
    // while both texts end with the template.
    if (!boost::algorithm::ends_with(full, nameTemplate) ||
        !boost::algorithm::ends_with(osTemplate, nameTemplate)) {
        return std::string();
    }
    std::vector<char> buffer(osTemplate.begin(), osTemplate.end());
    buffer.push_back('\0');
    // O_EXCL creation under a random name: an existing file or link is never opened.
    const int descriptor = ::mkostemps(buffer.data(), 4, O_CLOEXEC);
    if (descriptor < 0) {
        return std::string();
    }
    ::close(descriptor);
    std::copy(buffer.end() - 1 - static_cast<std::ptrdiff_t>(nameTemplate.size()), buffer.end() - 1,
              full.end() - static_cast<std::ptrdiff_t>(nameTemplate.size()));
    return full;
}

bool isProgramFile(const fs::path& path) {
    // Qualified because the argument's type also brings in boost::filesystem::status, which would
    // make a plain call ambiguous. Folders are excluded before the access test, since on a folder
    // X_OK means permission to search it.
    const fs::file_status found = platform::status(path);
    return fs::exists(found) && !fs::is_directory(found) &&
           ::access(toOsPath(path.string()).c_str(), X_OK) == 0;
}

}  // namespace platform
