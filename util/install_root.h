#pragma once

#include <boost/filesystem/path.hpp>
#include <string>

// Where the running program is installed. The program is the process's main executable, not
// this library; its path is in the library's form ("C:\opt\suite\bin\app" on Linux).

// The main program's full file name; the empty path when it cannot be read.
boost::filesystem::path exePath();
// The folder of exePath; the empty path when it cannot be read.
boost::filesystem::path exeDir();
// The program's file name without its extension; "" when it cannot be read.
std::string exeBaseName();

// The installation root of a program at this path: its folder, climbed out of every folder named
// exactly "bin" (case counts) or ".", with '/' separators after the first two characters (a UNC
// name keeps its two backslashes) and a trailing separator: "C:/Tools/suite/" for
// C:\Tools\suite\bin\app.exe, "/" for the empty path.
std::string installRootOf(const boost::filesystem::path& program);
// installRootOf(exePath()), worked out in the first call and kept for the life of the process;
// make that first call before starting threads that use it.
std::string installRoot();
boost::filesystem::path installRootPath();
// The root's "tcl/" and "doc/" folders (docFolder is the same as docDir).
std::string tclDir();
std::string docDir();
std::string docFolder();

// TVQ_HOME, as it is (quotes kept), has the extension "bwo" or "bwe" (case counts).
bool isPlatformHome();
