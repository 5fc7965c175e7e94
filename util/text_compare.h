#pragma once

#include <string>

// True when the texts are equal with ASCII letters compared without regard to case.
bool equalsNoCase(const std::string& a, const std::string& b);
