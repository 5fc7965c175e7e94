/*
 * Resolves names to files by testing candidates on disk. findExecutable tries the suffixes in one
 * folder, searchPath repeats that for the folders of PATH, and which chooses between them and
 * reduces a hit to its folder. findFileInDirs stands apart: it tests by opening the file, not by
 * asking whether it is a program.
 */
#include "util/executable_search.h"

#include "util/environment.h"
#include "util/path_grammar.h"
#include "util/path_text.h"
#include "util/platform.h"

#include <cstdio>

namespace fs = boost::filesystem;

namespace {

fs::path folderOfFound(const fs::path& found) {
    // Not found has to stay the empty path, which is what callers test for.
    return found.empty() ? fs::path() : parentPath(found);
}

bool opensForReading(const std::string& file) {
    std::FILE* opened = platform::openFile(file, "r");
    if (!opened) {
        return false;
    }
    std::fclose(opened);
    return true;
}

}  // namespace

fs::path findExecutable(const fs::path& dir, const std::string& name) {
    const fs::path base = pathAppend(dir, toPath(name));
    for (const char* suffix : platform::executableSuffixes) {
        // The suffix is added to the whole name and replaces no extension, so "tool.v2" is tried
        // as "tool.v2.exe".
        const fs::path candidate = *suffix == '\0' ? base : toPath(pathToString(base) + suffix);
        if (platform::isProgramFile(candidate)) {
            return candidate;
        }
    }
    return fs::path();
}

fs::path searchPath(const std::string& name) {
    std::string remaining;
    if (!getEnvTrimmed("PATH", remaining)) {
        return fs::path();
    }
    while (!remaining.empty()) {
        // Without a further separator find gives npos: substr then takes the whole rest as the
        // last folder, and `remaining` becomes empty, which ends the loop.
        const std::size_t separator = remaining.find(platform::pathListSeparator);
        const std::string folder = remaining.substr(0, separator);
        remaining =
            separator == std::string::npos ? std::string() : remaining.substr(separator + 1);
        const fs::path found = findExecutable(toPath(folder), name);
        if (!found.empty()) {
            return found;
        }
    }
    return fs::path();
}

fs::path which(const std::string& name) {
    const fs::path program = toPath(name);
    if (!name.empty() && pathIsAbsolute(program)) {
        // The name is taken apart and handed to findExecutable so that an absolute name without
        // its suffix is found as well.
        return folderOfFound(findExecutable(parentPath(program), pathFileName(program)));
    }
    if (!name.empty()) {
        const fs::path found = findExecutable(platform::currentPath(), name);
        if (!found.empty()) {
            return parentPath(found);
        }
    }
    return folderOfFound(searchPath(name));
}

fs::path findFileInDirs(const std::string& dir1, const std::string& dir2, const std::string& dir3,
                        const std::string& name) {
    for (const std::string* dir : {&dir1, &dir2}) {
        if (!dir->empty() && opensForReading(*dir + "/" + name)) {
            return pathAppend(toPath(*dir), fs::path(name));
        }
    }
    // The last folder is the fallback, so a non-empty result does not prove that the file exists.
    return pathAppend(toPath(dir3), fs::path(name));
}
