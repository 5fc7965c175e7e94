#pragma once

#include <boost/filesystem/path.hpp>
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
//   - any other text, Linux forms such as "/opt/app" included, keeps its characters.
std::string toOsPath(const std::string& pathText);
boost::filesystem::path toOsPath(const boost::filesystem::path& path);

// The short (8.3) form of a name. Linux file systems keep no short names, so the name comes back
// unchanged, as the Windows call gives it back when there is no short form.
std::string shortPathName(const std::string& pathText);

// fopen of a path text. Opening a folder fails, as it does on Windows.
std::FILE* openFile(const std::string& pathText, const char* mode);

}  // namespace platform
