#pragma once

#include <boost/filesystem/path.hpp>
#include <string>

// Finding programs and files on disk without running anything. A program is tried under its own
// name and then with the suffixes ".exe", ".com" and ".bat", and counts when it is a file this
// process may execute (platform::isProgramFile). Not finding anything gives the empty path; a
// status query that fails for another reason than a missing file (access denied) throws
// boost::filesystem::filesystem_error.

// The first program of dir / name with the suffixes (one pair of quotes around name removed).
boost::filesystem::path findExecutable(const boost::filesystem::path& dir, const std::string& name);

// findExecutable in each folder of PATH in order, its value trimmed at both ends and split at
// platform::pathListSeparator. Folders are not trimmed; quotes around one are removed; an empty
// one (a leading or doubled separator) is the current folder; a trailing separator adds none.
boost::filesystem::path searchPath(const std::string& name);

// The folder that holds the program: an absolute name is tried only where it points; a relative
// one in the current folder and then through PATH; an empty name through PATH.
boost::filesystem::path which(const std::string& name);

// dir1/name or dir2/name, the first that opens for reading (an empty folder text is passed over),
// else dir3/name untested; name keeps its quotes.
boost::filesystem::path findFileInDirs(const std::string& dir1, const std::string& dir2,
                                       const std::string& dir3, const std::string& name);
