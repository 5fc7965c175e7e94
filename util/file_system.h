#pragma once

#include <boost/filesystem/path.hpp>
#include <cstdint>
#include <string>

// Small file-system operations. Each answers through its result (false, 0 or "") except
// ensureDirectoryPath and removeAll, which let boost::filesystem::filesystem_error through.
// Path texts are taken as they are; where a text becomes a path it is through the plain path
// constructor unless a comment says toPath.

// Tests.
// The file opens for reading; false for "" and for a folder.
bool fileExists(const std::string& path);
// The path exists with read and write permission.
bool isReadWritable(const std::string& path);
// The read-only attribute; a path whose attributes cannot be read counts as read-only too.
bool isReadOnly(const std::string& path);
// A folder; false for a missing path and on any error.
bool isDirectory(const boost::filesystem::path& path);
bool isDirectory(const std::string& path);
// Exists and is not a folder; false on a file-system error.
bool isFile(const boost::filesystem::path& path);
bool isFile(const std::string& path);
// isFile as 1 or 0.
int pathIsFile(const boost::filesystem::path& path);

// Changes.
// Set or clear the read-only attribute; true when the change was written.
bool setReadOnly(const std::string& path);
bool clearReadOnly(const std::string& path);
// Deletes a file; true on success.
bool deleteFile(const std::string& path);
// Creates one folder level; false when it exists or the parent is missing.
bool makeDirectory(const std::string& path);
// False when the path exists and is not a folder; otherwise creates all missing levels and true.
bool ensureDirectory(const boost::filesystem::path& path);
// Creates all missing levels; returns the path. Throws filesystem_error.
boost::filesystem::path ensureDirectoryPath(const boost::filesystem::path& path);
// Removes the file, or the folder with everything below it; true when anything was removed.
// Throws filesystem_error.
bool removeAll(const std::string& path);
// Renames `from` (toPath) to `to` (toPath) when `from` exists and `to` does not. The rename never
// replaces a target, also one that appears meanwhile. True after the rename.
bool renameIfFree(const std::string& from, const std::string& to);
// Appends the bytes of source to target, creating target when missing (also when source cannot
// be opened). True when both opened. Source and target naming the same file is refused with
// false and nothing changed, since the copy would read back what it appends.
bool appendFile(const std::string& source, const std::string& target);

// Times, sizes and comparison (32-bit values; 0 when the status cannot be read or a value does
// not fit).
std::int32_t fileModTime(const boost::filesystem::path& path);
void setFileTime(const boost::filesystem::path& path, int moment);
std::int32_t fileSize(const boost::filesystem::path& path);
// "" when fileModTime is 0 or less; else formatTimeRelative of it.
std::string fileModTimeText(const boost::filesystem::path& path);
// Both open and deliver the same characters read as text streams, so CR LF equals LF.
bool filesEqual(const std::string& a, const std::string& b);
