#pragma once

#include <string>

namespace platform {

// Turns a path text of the library's Windows grammar into the form the operating system
// expects. Every system call on a path goes through this function.
std::string toOsPath(const std::string& pathText);

}  // namespace platform
