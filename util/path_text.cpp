/*
 * Handles file names as text, in two layers. One set of functions looks at characters alone, such
 * as cutting at the last '.'; the other asks util/path_grammar.h for the pieces of a path and
 * adapts the answer. toPath takes off quotes on the way in and pathToString sets backslashes on
 * the way out, and fileName and dirName connect the layers by starting from toPath. The list
 * functions share appendConverted, which only appends, so replacing old content depends on
 * clearing the output first.
 */
#include "util/path_text.h"

#include "util/path_grammar.h"
#include "util/platform.h"
#include "util/platform_text.h"
#include "util/string_utils.h"

#include <algorithm>

namespace fs = boost::filesystem;

namespace {

bool isDriveStart(const std::string& text) {
    return text.size() >= 2 && platform::isAlpha(text[0]) && text[1] == ':';
}

bool isDoubleBackslashStart(const std::string& text) {
    return text.size() >= 2 && text[0] == '\\' && text[1] == '\\';
}

template <typename In, typename Out, typename Convert>
void appendConverted(const std::vector<In>& in, std::vector<Out>& out, Convert convert) {
    out.reserve(out.size() + in.size());
    std::transform(in.begin(), in.end(), std::back_inserter(out), convert);
}

// path::string is overloaded, so its address alone would be ambiguous as the converter; this
// wrapper gives it one signature.
std::string storedText(const fs::path& path) {
    return path.string();
}

}  // namespace

fs::path toPath(const std::string& text) {
    return fs::path(unquote(text));
}

fs::path toPath(const char* text) {
    // The explicit std::string selects the other overload; passing the pointer on would call this
    // function again without end.
    return text ? toPath(std::string(text)) : fs::path();
}

std::string pathToString(const fs::path& path) {
    return pathMakePreferred(path).string();
}

std::string nativePath(const std::string& text) {
    return pathToString(toPath(toBackslashes(text)));
}

std::string toBackslashes(const std::string& text) {
    return replaceChar(text, '/', '\\');
}

std::string toForwardSlashes(const std::string& text) {
    return replaceChar(text, '\\', '/');
}

std::string withTrailingSlash(const std::string& text) {
    if (text.empty()) {
        return "/";
    }
    return isSlash(text.back()) ? text : text + "/";
}

std::string stripExtension(const std::string& text) {
    // Without a '.', rfind gives npos and substr returns the whole text.
    return text.substr(0, text.rfind('.'));
}

std::string extension(const std::string& text) {
    const std::size_t dot = text.rfind('.');
    // "a." and "a" both give "" here; dotExtension tells them apart with "." and "".
    return dot == std::string::npos ? std::string() : text.substr(dot + 1);
}

std::string dotExtension(const std::string& text) {
    const std::size_t dot = text.rfind('.');
    return dot == std::string::npos ? std::string() : text.substr(dot);
}

std::string replaceExtension(const std::string& text, const std::string& ext) {
    std::string result = stripExtension(text);
    // "a.txt" becomes "a.bak" with either "bak" or ".bak", and "a" with an empty ext.
    if (!ext.empty() && ext.front() != '.') {
        result.push_back('.');
    }
    return result + ext;
}

std::string shortPathName(const std::string& text) {
    return platform::shortPathName(text);
}

std::string fileName(const std::string& text) {
    return pathFileName(toPath(text));
}

std::string baseName(const std::string& text) {
    // A text ending in a separator, such as "C:\a\", has the file name ".", so its base name is
    // empty.
    return stripExtension(fileName(text));
}

std::string dirName(const std::string& text) {
    return pathToString(parentPath(toPath(text)));
}

std::string dirNameWithSlash(const std::string& text) {
    const std::string dir = dirName(text);
    // The separator added is '/', so "C:\a\b" gives "C:\a/". An empty folder stays empty, since
    // withTrailingSlash would turn it into "/", the root.
    return dir.empty() ? dir : withTrailingSlash(dir);
}

bool isAbsolutePath(const std::string& text) {
    // Only the start is looked at, so "C:a" passes here, while pathIsAbsolute refuses it for lack
    // of a root directory.
    return isDoubleBackslashStart(text) || isDriveStart(text);
}

bool startsWithDotDot(const std::string& text) {
    // A shorter text compares unequal without an error. Names that merely begin with two dots,
    // such as "..a", pass too.
    return text.compare(0, 2, "..") == 0;
}

bool isValidFileName(const std::string& text) {
    static const std::string forbidden("\\/<>:\"|?*\t\n");
    return text.find_first_of(forbidden) == std::string::npos;
}

bool isValidPath(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    if (text.size() == 1) {
        return platform::isAlpha(text[0]) || isSlash(text[0]);
    }
    // The prefix is stepped over because its ':' or backslashes would fail the test for file
    // names. A later colon, as in "C:a:b", is still refused.
    std::size_t start = isDoubleBackslashStart(text) || isDriveStart(text) ? 2 : 0;
    if (start < text.size() && isSlash(text[start])) {
        ++start;
    }
    // Empty elements are valid, so "a//b" and "a\" pass. After a trailing separator start equals
    // the size, which substr accepts, and the next round ends the loop.
    for (;;) {
        const auto end =
            std::find_if(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(), isSlash);
        const auto endAt = static_cast<std::size_t>(end - text.begin());
        if (!isValidFileName(text.substr(start, endAt - start))) {
            return false;
        }
        if (end == text.end()) {
            return true;
        }
        start = endAt + 1;
    }
}

bool isValidFileNameChar(char c) {
    // TAB and LF pass here but not in isValidFileName, so CPathSanitizer leaves them in place.
    return std::string("\"*/:<>?\\|").find(c) == std::string::npos;
}

bool pathCharEqual(char a, char b) {
    return platform::toLower(a) == platform::toLower(b) || (isSlash(a) && isSlash(b));
}

std::string pathFileName(const fs::path& path) {
    return pathFilename(path).string();
}

std::string pathExtension(const fs::path& path) {
    return extension(pathFileName(path));
}

std::string pathStem(const fs::path& path) {
    return stripExtension(pathFileName(path));
}

fs::path parentPath(const fs::path& path) {
    fs::path parent = pathParent(path);
    // The empty path ends a walk up the parents, so normalizePath turns "_\a" into "a".
    return parent.string() == "_" ? fs::path() : parent;
}

fs::path withDefaultExtension(const fs::path& path, const std::string& ext) {
    const std::string text = pathToString(path);
    // "a." counts as having no extension and becomes "a.txt" with "txt", without a second point. A
    // path that gains an extension also gets '\' separators; one returned unchanged keeps its own.
    return extension(text).empty() ? toPath(replaceExtension(text, ext)) : path;
}

bool pathsEqual(const fs::path& a, const fs::path& b) {
    const std::string textA = a.string();
    const std::string textB = b.string();
    // The sizes must be compared first, because std::equal reads as many characters from textB as
    // textA has.
    return textA.size() == textB.size() &&
           std::equal(textA.begin(), textA.end(), textB.begin(), pathCharEqual);
}

bool pathLess(const fs::path& a, const fs::path& b) {
    const std::string textA = a.string();
    const std::string textB = b.string();
    // The casts fix the order whether char is signed or not: bytes from 0x80 up sort before ASCII.
    // Case and separator kind count here, so "A" and "a" are ordered although pathsEqual calls
    // them equal.
    return std::lexicographical_compare(
        textA.begin(), textA.end(), textB.begin(), textB.end(),
        [](char x, char y) { return static_cast<signed char>(x) < static_cast<signed char>(y); });
}

void pathsToStrings(const std::vector<fs::path>& in, std::vector<std::string>& out) {
    out.clear();
    appendConverted(in, out, storedText);
}

std::vector<std::string> pathsToStrings(const std::vector<fs::path>& in) {
    std::vector<std::string> out;
    pathsToStrings(in, out);
    return out;
}

void pathsToNativeStrings(const std::vector<fs::path>& in, std::vector<std::string>& out) {
    appendConverted(in, out, pathToString);
}

std::vector<std::string> pathsToNativeStrings(const std::vector<fs::path>& in) {
    std::vector<std::string> out;
    pathsToNativeStrings(in, out);
    return out;
}

void stringsToPaths(const std::vector<std::string>& in, std::vector<fs::path>& out) {
    out.clear();
    // toPath is overloaded, so the lambda picks the std::string form.
    appendConverted(in, out, [](const std::string& text) { return toPath(text); });
}

std::vector<fs::path> stringsToPaths(const std::vector<std::string>& in) {
    std::vector<fs::path> out;
    stringsToPaths(in, out);
    return out;
}
