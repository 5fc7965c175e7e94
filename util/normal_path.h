#pragma once

#include <boost/filesystem/path.hpp>
#include <string>

// Paths rewritten by their text alone; nothing here looks at the disk.

// The path without "." elements and with each ".." taking out the element before it, walking
// from the end. Root parts are elements like the others, so surplus ".." consume the root
// directory and then the drive ("C:\a\..\..\b" gives "C:b") and vanish at the start of a relative
// path ("..\a" gives "a"). A trailing separator is dropped; the walk ends at a parent "_".
boost::filesystem::path normalizePath(const boost::filesystem::path& p);

// Every element of toPath(text) (root parts and a trailing "." included) with each character that
// is not a valid file-name character replaced by '_': "C:\x" gives "C_\_\x".
boost::filesystem::path sanitizePath(const std::string& text);

// Rewrites one element and appends it, when not empty, to the path it builds (not owned).
class CPathSanitizer final {
public:
    explicit CPathSanitizer(boost::filesystem::path* out) noexcept : out_(out) {}
    void operator()(const boost::filesystem::path& element) const;

private:
    boost::filesystem::path* out_;
};
