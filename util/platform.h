#pragma once

#include <cstdio>
#include <string>

// The one place that talks to the operating system. Path texts use the library's Windows grammar
// everywhere else; they are turned into the operating system's form here, right before each call.
namespace platform {

// Turns a path text of the library's Windows grammar into the form the operating system
// expects. Every system call on a path goes through this function.
std::string toOsPath(const std::string& pathText);

// fopen of a path text. Opening a folder fails, as it does on Windows.
std::FILE* openFile(const std::string& pathText, const char* mode);

}  // namespace platform
