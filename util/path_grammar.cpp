/*
 * Splits the text of a path by the Windows rules and returns the pieces as new paths. Functions
 * that need more than the root name first call layoutOf, which finds the root name, then the root
 * directory, then the start of the file name, each step relying on the one before. They then cut
 * the stored text at those positions. Joining and separator replacement work on the text directly.
 * No layout is kept between calls, so the functions can be called in any order.
 */
#include "util/path_grammar.h"

#include <algorithm>

namespace fs = boost::filesystem;

namespace {

// Where the pieces of one path text lie. Positions index the text; npos when absent.
struct Layout final {
    std::size_t rootNameEnd = 0;                    // length of the root name (0: none)
    std::size_t rootDirectory = std::string::npos;  // position of the root separator
    std::size_t fileName = 0;                       // start of the file name element
};

std::size_t rootNameLength(const std::string& s) {
    // Exactly two leading separators start a server name: "\\srv\x" gives 5, and "\\" alone gives
    // 2. With a third separator the text has no root name and its first separator is the root
    // directory.
    if (s.size() >= 2 && isPathSeparator(s[0]) && isPathSeparator(s[1]) &&
        (s.size() == 2 || !isPathSeparator(s[2]))) {
        const auto end = std::find_if(s.begin() + 2, s.end(), isPathSeparator);
        return static_cast<std::size_t>(end - s.begin());
    }
    if (s.empty() || isPathSeparator(s[0])) {
        return 0;
    }
    // Any first element ending at a ':' counts, not just a single letter: "dev:\x" gives 4. The
    // search stops at a separator, so the colon in "a\b:" is not reached and the result is 0.
    const auto end =
        std::find_if(s.begin(), s.end(), [](char c) { return c == ':' || isPathSeparator(c); });
    return end != s.end() && *end == ':' ? static_cast<std::size_t>(end - s.begin()) + 1 : 0;
}

// The start of the run of separators that ends at position `at` (inclusive).
std::size_t separatorRunStart(const std::string& s, std::size_t at) {
    while (at > 0 && isPathSeparator(s[at - 1])) {
        --at;
    }
    return at;
}

Layout layoutOf(const std::string& s) {
    Layout layout;
    layout.rootNameEnd = rootNameLength(s);
    if (layout.rootNameEnd < s.size() && isPathSeparator(s[layout.rootNameEnd])) {
        layout.rootDirectory = layout.rootNameEnd;
    }
    // The empty text leaves here as well, which keeps s.back() below valid.
    if (s.size() <= layout.rootNameEnd) {
        return layout;  // the root name alone is the file name
    }
    if (isPathSeparator(s.back())) {
        // A trailing separator: the root directory itself, or "." after a name.
        layout.fileName = s.size() - 1;
        return layout;
    }
    const std::size_t lastSeparator = s.find_last_of("/\\");
    // In "C:\a\b" the last separator is at 4, so the file name starts at 5.
    if (lastSeparator != std::string::npos && lastSeparator >= layout.rootNameEnd) {
        layout.fileName = lastSeparator + 1;
    } else if (layout.rootNameEnd < s.size()) {
        layout.fileName = layout.rootNameEnd;  // "C:b": the name after the drive
    }
    return layout;
}

bool isRootSeparator(const std::string& s, const Layout& layout, std::size_t at) {
    return layout.rootDirectory != std::string::npos &&
           separatorRunStart(s, at) <= layout.rootDirectory;
}

}  // namespace

bool isPathSeparator(char c) noexcept {
    return c == '/' || c == '\\';
}

fs::path pathRootName(const fs::path& p) {
    const std::string& s = p.native();
    return fs::path(s.substr(0, rootNameLength(s)));
}

fs::path pathRootDirectory(const fs::path& p) {
    const std::string& s = p.native();
    const Layout layout = layoutOf(s);
    return layout.rootDirectory == std::string::npos ? fs::path()
                                                     : fs::path(s.substr(layout.rootDirectory, 1));
}

fs::path pathRootPath(const fs::path& p) {
    const std::string& s = p.native();
    const Layout layout = layoutOf(s);
    return fs::path(s.substr(0, layout.rootDirectory == std::string::npos
                                    ? layout.rootNameEnd
                                    : layout.rootDirectory + 1));
}

fs::path pathRelativePath(const fs::path& p) {
    const std::string& s = p.native();
    const Layout layout = layoutOf(s);
    std::size_t start = layout.rootNameEnd;
    while (start < s.size() && isPathSeparator(s[start])) {
        ++start;
    }
    return fs::path(s.substr(start));
}

fs::path pathFilename(const fs::path& p) {
    const std::string& s = p.native();
    const Layout layout = layoutOf(s);
    // The size test comes first: it protects s.back() from the empty text and keeps "\\" a root
    // name, not a trailing separator.
    if (s.size() > layout.rootNameEnd && isPathSeparator(s.back()) &&
        !isRootSeparator(s, layout, s.size() - 1)) {
        return fs::path(".");
    }
    return fs::path(s.substr(layout.fileName));
}

fs::path pathParent(const fs::path& p) {
    const std::string& s = p.native();
    const Layout layout = layoutOf(s);
    std::size_t end = layout.fileName;
    // The root directory must stay: for "C:\a" the loop stops at once and leaves "C:\". The file
    // name of a non-empty text starts before its end, so a parent is shorter than its child; the
    // walk in normalizePath needs this to finish.
    while (end > 0 && end - 1 != layout.rootDirectory && isPathSeparator(s[end - 1])) {
        --end;
    }
    return fs::path(s.substr(0, end));
}

fs::path pathAppend(const fs::path& left, const fs::path& right) {
    const std::string& l = left.native();
    const std::string& r = right.native();
    if (r.empty()) {
        return left;
    }
    std::string joined = l;
    // A separator after ':' would turn the drive-relative "C:b" into the absolute "C:\b". A right
    // path with its own root does not replace the left one: "a" and "C:\b" give "a\C:\b".
    if (!l.empty() && l.back() != ':' && !isPathSeparator(l.back()) && !isPathSeparator(r[0])) {
        joined.push_back('\\');
    }
    joined += r;
    return fs::path(joined);
}

std::vector<fs::path> pathElements(const fs::path& p) {
    const std::string& s = p.native();
    const Layout layout = layoutOf(s);
    std::vector<fs::path> elements;
    if (layout.rootNameEnd > 0) {
        elements.emplace_back(s.substr(0, layout.rootNameEnd));
    }
    std::size_t at = layout.rootNameEnd;
    if (layout.rootDirectory != std::string::npos) {
        elements.emplace_back(s.substr(layout.rootDirectory, 1));
        at = layout.rootDirectory + 1;
    }
    while (at < s.size()) {
        // A run counts as one separator, so "a//b" has just the elements "a" and "b".
        while (at < s.size() && isPathSeparator(s[at])) {
            ++at;
        }
        if (at == s.size()) {
            // A trailing separator after a name stands for ".".
            if (!isRootSeparator(s, layout, at - 1)) {
                elements.emplace_back(".");
            }
            break;
        }
        const auto end =
            std::find_if(s.begin() + static_cast<std::ptrdiff_t>(at), s.end(), isPathSeparator);
        const auto endAt = static_cast<std::size_t>(end - s.begin());
        elements.emplace_back(s.substr(at, endAt - at));
        // This is a separator or the end of the text, so the next round either skips a run or the
        // loop ends.
        at = endAt;
    }
    return elements;
}

bool pathIsAbsolute(const fs::path& p) {
    const Layout layout = layoutOf(p.native());
    return layout.rootNameEnd > 0 && layout.rootDirectory != std::string::npos;
}

fs::path pathMakePreferred(const fs::path& p) {
    std::string text = p.native();
    std::replace(text.begin(), text.end(), '/', '\\');
    return fs::path(text);
}
