#pragma once

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>
#include <cstdint>
#include <cstdio>
#include <string>

// The one place that talks to the operating system. Path texts use the library's Windows grammar
// everywhere else; they are turned into the operating system's form here, right before each call.
namespace platform {

// Turns a path text of the library's Windows grammar into the form the operating system
// expects. Every system call on a path goes through this function. On Linux:
//   - every '\' becomes '/';
//   - a drive ("C:") names the one file tree: "C:\a" is "/a", and a drive-relative "C:a" is "a"
//     below the current folder ("C:" alone is ".");
//   - a UNC root "\\server\share\f" is "/server/share/f", the share mounted below "/server";
//   - any other text, Linux forms such as "/opt/app" included, keeps its characters;
//   - a text holding a NUL names no file: it becomes "", the text every system call refuses, so
//     each call below fails with its usual value and touches nothing.
std::string toOsPath(const std::string& pathText);
inline std::string toOsPath(const char* pathText) {
    return toOsPath(std::string(pathText ? pathText : ""));
}
boost::filesystem::path toOsPath(const boost::filesystem::path& path);

// The short (8.3) form of a name. Linux file systems keep no short names, so the name comes back
// unchanged, as the Windows call gives it back when there is no short form.
std::string shortPathName(const std::string& pathText);

// fopen of a path text, in binary. Opening a folder fails, as it does on Windows, and so does
// opening a read-only file (see attributes below) for writing or appending. Anything else that
// is not a plain file (a FIFO, a device) fails too: it could block the caller for ever.
std::FILE* openFile(const std::string& pathText, const char* mode);

// A character read as a Windows text stream reads it: CR LF comes back as LF (a CR before
// anything else stays). EOF at the end or on an error.
int readTextChar(std::FILE* file);

// _access: mode 0 existence, 2 write, 4 read, 6 read and write; 0 when allowed, else -1. Write
// access also needs the file not to be read-only, as on Windows (whoever runs the program).
int access(const std::string& pathText, int mode);

// File attributes in the Windows form. A file is read-only when it has no write permission bit
// for anyone; setting the attribute removes every write bit, clearing it gives the owner write
// permission back.
constexpr std::uint32_t fileAttributeReadOnly = 0x1;
constexpr std::uint32_t fileAttributeDirectory = 0x10;
constexpr std::uint32_t fileAttributeNormal = 0x80;
constexpr std::uint32_t invalidFileAttributes = 0xFFFFFFFF;
// invalidFileAttributes when the path cannot be queried.
std::uint32_t getFileAttributes(const std::string& pathText);
// Only the read-only bit is applied; false when the path cannot be changed.
bool setFileAttributes(const std::string& pathText, std::uint32_t attributes);

// DeleteFile: removes a file (not a folder); a read-only file is not removed.
bool deleteFile(const std::string& pathText);

// Whether the path itself is a symbolic link (it is not followed).
bool isSymbolicLink(const std::string& pathText);
// _mkdir: one level; false when it exists or its parent is missing.
bool makeDirectory(const std::string& pathText);

// _stat32: modification time and size as 32-bit values. False when the status cannot be read or
// a value does not fit 32 bits (a file of 2 GiB or more, a time after January 2038).
struct FileStatus32 final {
    std::int32_t modificationTime = 0;
    std::int32_t size = 0;
    bool isDirectory = false;
};
bool stat32(const std::string& pathText, FileStatus32& status);
// _utime32: access and modification time both set to `moment`.
bool utime32(const std::string& pathText, std::int32_t moment);

// True when both texts name one existing file (the same device and inode).
bool sameFile(const std::string& a, const std::string& b);

// Renames only when `to` does not exist, in one step, so a target that appears meanwhile is never
// overwritten. False, with `error` set, when `to` exists or the rename fails otherwise.
bool renameNoReplace(const boost::filesystem::path& from, const boost::filesystem::path& to,
                     boost::system::error_code& error);

// Boost.Filesystem on the OS form of the path. The throwing forms throw
// boost::filesystem::filesystem_error.
boost::filesystem::file_status status(const boost::filesystem::path& path);
bool createDirectories(const boost::filesystem::path& path);
std::uintmax_t removeAll(const boost::filesystem::path& path);

// Paths the operating system hands out, in the library's form (the inverse of toOsPath): an
// absolute Linux path goes on drive C:, which stands for the one file tree, so that it is
// absolute in the Windows grammar ("/a/b" is "C:\a\b", "/" is "C:\"); every '/' becomes '\'.
std::string fromOsPath(const std::string& osPath);

// GetCurrentDirectory: the current folder in the library's form ("C:\work"). Throws
// filesystem_error ("boost::filesystem::current_path") when it cannot be read.
boost::filesystem::path currentPath();

// GetFullPathName, which boost::filesystem::system_complete calls on Windows: the path made
// absolute against the current folder and folded, without looking at the disk. '/' becomes '\';
// "." elements and doubled separators go; ".." removes the element before it but never climbs
// above the drive root or the "\\server\share" of a UNC name; a trailing separator stays. A
// root-relative "\x" takes the current folder's drive; a drive-relative "D:x" is below the
// current folder on that drive, since every drive stands for the one tree. The empty path stays
// empty. Throws filesystem_error when the current folder is needed and cannot be read.
boost::filesystem::path fullPathName(const boost::filesystem::path& path);

// create_directory: one level. Throws filesystem_error.
bool createDirectory(const boost::filesystem::path& path);

// GetTempFileName: creates a new, empty file with a unique name ("<six letters or digits>.tmp")
// in the folder, in one exclusive step, so no other file is ever opened or replaced and two
// callers never get the same file; only its owner may read and write it. Returns the folder text
// and the name joined by pathAppend ("C:\t" gives "C:\t\<name>", the drive-relative "C:" gives
// "C:<name>"), so the text names the file made; "" when the folder text is empty or the file
// cannot be created.
std::string createTempFile(const std::string& folderText);

// Program search. Linux decisions, kept here and nowhere else:
//   - PATH separates its folders with ':' as the shell reads it (';' on Windows), so a PATH
//     folder is written in Linux form ("/usr/bin"), never with a drive;
//   - a program name is tried as it is and then with the Windows suffixes; Linux programs carry
//     no suffix, so their own name comes first and wins;
//   - a program file exists, is not a folder and may be executed by this process (Windows has no
//     execute permission, so there every file counts). Nothing is ever run.
constexpr char pathListSeparator = ':';
constexpr const char* executableSuffixes[] = {"", ".exe", ".com", ".bat"};
// Throws filesystem_error when the status cannot be read for another reason than a missing file
// or folder ("boost::filesystem::status").
bool isProgramFile(const boost::filesystem::path& path);

}  // namespace platform
