#pragma once

#include <boost/filesystem/path.hpp>
#include <string>

// Text to path, after removing one pair of surrounding double quotes.
boost::filesystem::path toPath(const std::string& text);
boost::filesystem::path toPath(const char* text);

// Path to text with the native separator '\'.
std::string pathToString(const boost::filesystem::path& path);
