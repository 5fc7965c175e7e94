/*
 * Expresses a target path relative to a base folder and, the other way round, anchors relative
 * names at a folder. relativePathTo hands its paths to makeRelative, whose CRelativePath strips
 * the roots and pops one component from each side per round until the two differ or one runs out.
 * resolveRelativePath sorts names by their leading dots and root, then goes through resolveAgainst
 * or absoluteAgainst. The current folder steps in when a base file names no folder.
 */
#include "util/relative_path.h"

#include "util/file_system.h"
#include "util/path_grammar.h"
#include "util/path_text.h"
#include "util/platform.h"
#include "util/string_utils.h"

namespace fs = boost::filesystem;

namespace {

// Upper case makes "c:" and "C:" the same root; the folders below it are not folded.
std::string comparableRoot(const fs::path& p) {
    return toUpper(pathMakePreferred(pathRootPath(p)).string());
}

// boost::filesystem::absolute as it behaves on Windows, under the library's grammar: a base that
// is not absolute is first made absolute against the current folder.
fs::path absoluteAgainst(const fs::path& p, const fs::path& base) {
    fs::path absoluteBase = base;
    // The recursion goes one level deep at most, because it is entered only with an absolute
    // current folder; otherwise a plain append ends it.
    if (!pathIsAbsolute(base)) {
        const fs::path current = platform::currentPath();
        absoluteBase =
            pathIsAbsolute(current) ? absoluteAgainst(base, current) : pathAppend(current, base);
    }
    if (p.empty()) {
        return absoluteBase;
    }
    const fs::path rootName = pathRootName(p);
    const bool hasRootDirectory = !pathRootDirectory(p).empty();
    if (!rootName.empty()) {
        if (hasRootDirectory) {
            return p;
        }
        // A drive without a root directory borrows the base's folders: "D:x" against "C:\a\b"
        // becomes "D:\a\b\x".
        return pathAppend(pathAppend(pathAppend(rootName, pathRootDirectory(absoluteBase)),
                                     pathRelativePath(absoluteBase)),
                          pathRelativePath(p));
    }
    if (hasRootDirectory) {
        // Only the root name comes from the base here: "\x" against "C:\a" gives "C:\x".
        return pathAppend(pathRootName(absoluteBase), p);
    }
    return pathAppend(absoluteBase, p);
}

// The folder of a file text, or the current folder when it has none.
fs::path folderOf(const std::string& file) {
    const fs::path folder = parentPath(toPath(file));
    return folder.empty() ? platform::currentPath() : folder;
}

}  // namespace

std::string relativePathTo(const std::string& target, const std::string& baseFile, bool belowOnly) {
    const fs::path baseFolder = folderOf(baseFile);
    if (target.empty()) {
        return std::string();
    }
    fs::path out;
    // On false, `out` may hold the climb that belowOnly refused, so the original text is returned
    // instead.
    if (!makeRelative(baseFolder, toPath(target), out, belowOnly)) {
        return target;
    }
    const std::string relative = pathToString(out);
    return startsWithDotDot(relative) ? relative : "./" + relative;
}

bool makeRelative(const fs::path& base, const fs::path& target, fs::path& out, bool belowOnly) {
    out.clear();
    return CRelativePath(base, target, belowOnly, &out).compute();
}

CRelativePath::CRelativePath(const fs::path& base, const fs::path& target, bool belowOnly,
                             fs::path* out)
    : base_(base), target_(target), belowOnly_(belowOnly), out_(out) {}

bool CRelativePath::compute() {
    if (!pathIsAbsolute(base_) || !pathIsAbsolute(target_) ||
        comparableRoot(base_) != comparableRoot(target_)) {
        *out_ = target_;
        return false;
    }
    restBase_ = pathToString(pathRelativePath(base_));
    restTarget_ = pathToString(pathRelativePath(target_));
    // Ends at the latest when the base is used up, since popFirstComponent returns "" for an empty
    // rest and step() then finishes.
    do {
        curBase_ = popFirstComponent(restBase_);
        curTarget_ = popFirstComponent(restTarget_);
    } while (!step());
    return isBelow();
}

bool CRelativePath::step() {
    if (curBase_.empty()) {
        appendRest();
        return true;
    }
    // The target is a folder above the base: from "a\b\c" to "a" the walk stops with "b" taken and
    // "c" left, giving "../../".
    if (curTarget_.empty()) {
        *out_ = fs::path(upLevels(restBase_));
        return true;
    }
    if (curBase_ == curTarget_) {
        return false;
    }
    *out_ = fs::path(upLevels(restBase_));
    // From "a\b" to "a\x\y", "b" and "x" differ and no base component is left, so one "../" is
    // followed by "x" and "y".
    appendRest();
    return true;
}

// Adds to what *out_ already holds: the climb, or nothing when the base ran out first. The second
// case relies on makeRelative having cleared it.
void CRelativePath::appendRest() {
    *out_ = pathAppend(*out_, toPath(curTarget_));
    if (!restTarget_.empty()) {
        *out_ = pathAppend(*out_, toPath(restTarget_));
    }
}

// A ".." anywhere would climb above the base folder, not only a leading one.
bool CRelativePath::isBelow() const {
    if (!belowOnly_) {
        return true;
    }
    if (startsWithDotDot(pathToString(*out_))) {
        return false;
    }
    for (const fs::path& element : pathElements(*out_)) {
        if (element.string() == "..") {
            return false;
        }
    }
    return true;
}

std::string CRelativePath::upLevels(const std::string& rest) {
    std::string levels;
    std::string remaining = rest;
    do {
        levels += "../";
    } while (!popFirstComponent(remaining).empty());
    return levels;
}

std::string CRelativePath::popFirstComponent(std::string& rest) {
    const std::size_t separator = rest.find_first_of("/\\");
    std::string first;
    if (separator == std::string::npos) {
        // The swap empties rest, so the following call returns "" and the loops waiting for that
        // end.
        first.swap(rest);
    } else {
        first = rest.substr(0, separator);
        rest.erase(0, separator + 1);
    }
    return first;
}

fs::path resolveAgainst(const fs::path& p, const fs::path& base) {
    if (pathIsAbsolute(p)) {
        return p;
    }
    return pathAppend(isDirectory(base) ? base : parentPath(base), p);
}

std::string resolveRelativePath(const std::string& name, const std::string& relativeTo) {
    const fs::path base = folderOf(relativeTo);
    const bool twoOrMore = name.size() >= 2;
    if (twoOrMore && name[0] == '.' && isSlash(name[1])) {
        return pathToString(resolveAgainst(toPath(name.substr(2)), base));
    }
    if (twoOrMore && startsWithDotDot(name)) {
        return pathToString(platform::fullPathName(resolveAgainst(toPath(name), base)));
    }
    if (!pathRootDirectory(toPath(name)).empty()) {
        return name;
    }
    return pathToString(absoluteAgainst(toPath(name), base));
}
