#pragma once

#include <boost/filesystem/path.hpp>
#include <vector>

// The Windows path grammar over the text a boost::filesystem::path holds, on every platform.
// Boost's own members follow the host platform's rules (POSIX here), so the library asks these
// functions instead. Separators are '/' and '\'; the preferred one is '\'. Every result keeps the
// separators as they are stored in the argument.
//
//   root name       a first element ending in ':' ("C:"), or two separators and a server name
//                   ("\\srv")
//   root directory  the separator right after the root name, or one at the very start
//   file name       the last element; "." after a trailing separator that is not the root
//                   directory; the root directory when nothing follows it; the root name alone

bool isPathSeparator(char c) noexcept;

boost::filesystem::path pathRootName(const boost::filesystem::path& p);
boost::filesystem::path pathRootDirectory(const boost::filesystem::path& p);
// Root name followed by root directory: "C:\" for "C:\a\b".
boost::filesystem::path pathRootPath(const boost::filesystem::path& p);
// What follows the root path: "a\b" for "C:\a\b".
boost::filesystem::path pathRelativePath(const boost::filesystem::path& p);
// The grammar's file name: "b" for "C:\a\b", "." for "C:\a\", "\" for "C:\", "C:" for "C:".
boost::filesystem::path pathFilename(const boost::filesystem::path& p);
// The text before the file name without its trailing separators, except the root directory:
// "C:\a" for "C:\a\b", "C:\" for "C:\a", "C:" for "C:\", empty for "C:" and "a".
boost::filesystem::path pathParent(const boost::filesystem::path& p);
// Appending an empty path changes nothing; otherwise one '\' goes between the texts unless the
// left one is empty or ends in a separator or ':', or the right one begins with a separator:
// "C:\a" / "b" is "C:\a\b", "C:" / "b" is "C:b", "C:" / "\a" is "C:\a".
boost::filesystem::path pathAppend(const boost::filesystem::path& left,
                                   const boost::filesystem::path& right);
// Root name, root directory, each name from left to right, then "." when the text ends in a
// separator: "C:\a\b\" gives "C:", "\", "a", "b", ".".
std::vector<boost::filesystem::path> pathElements(const boost::filesystem::path& p);
// Root name and root directory are both present ("C:\a", "\\srv\x"; not "\a" or "C:a").
bool pathIsAbsolute(const boost::filesystem::path& p);
// Every '/' becomes '\'.
boost::filesystem::path pathMakePreferred(const boost::filesystem::path& p);
