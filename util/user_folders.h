#pragma once

#include <boost/filesystem/path.hpp>
#include <string>
#include <vector>

// The folders that belong to the user and the login name. The name, the home folder and the
// profile folder are kept once found; the first calls are not safe to make from several threads
// at once. Folder texts have '\' separators.

// The folders of WDIR: its trimmed value split at every ';' (empty pieces count and give empty
// paths, pieces are not trimmed), each without one pair of surrounding quote marks. Empty when
// WDIR is not set or holds only blanks.
std::vector<boost::filesystem::path> workDirs();

// The login name of the user the process runs as; "" when it cannot be obtained (asked again on
// the next call).
std::string userName();

// The trimmed value of HOME without surrounding quote marks; "" while HOME is unset or empty
// (asked again on every call until it is found).
std::string homeDir();

// The trimmed USERPROFILE, or else the Windows folder (c:\windows where there is none) followed
// by "Profiles" and the user name. The first call creates the folder (one level) when it is
// missing and lets boost::filesystem::filesystem_error through when that fails; every later call
// returns the same text without looking at the disk.
std::string userProfileDir();
