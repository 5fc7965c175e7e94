/*
 * Derives the installation folders from the running program's path. installRootOf does the work on
 * the path, installRoot keeps its result for the process, and the folder functions append to that.
 * isPlatformHome is independent of them and looks only at an environment variable.
 */
#include "util/install_root.h"

#include "util/environment.h"
#include "util/path_text.h"
#include "util/platform_process.h"

#include <algorithm>

namespace fs = boost::filesystem;

fs::path exePath() {
    return fs::path(platform::programPath());
}

fs::path exeDir() {
    const std::string program = platform::programPath();
    return program.empty() ? fs::path() : parentPath(toPath(program));
}

std::string exeBaseName() {
    return stripExtension(pathFileName(exePath()));
}

std::string installRootOf(const fs::path& program) {
    fs::path dir = parentPath(program);
    // Each round climbs one level: C:/suite/bin/./app.exe goes from "." to "bin" to C:/suite and
    // stops there. An empty name at the top ends the loop too.
    for (std::string name; (name = pathFileName(dir)) == "." || name == "bin";) {
        dir = parentPath(dir);
    }
    std::string root = pathToString(dir);
    // The size test keeps begin() + 2 inside the text.
    if (root.size() > 2) {
        std::replace(root.begin() + 2, root.end(), '\\', '/');
    }
    return withTrailingSlash(root);
}

std::string installRoot() {
    static std::string root;
    // Empty means "not worked out yet"; that is enough because a finished root ends in a separator
    // and is never empty.
    if (root.empty()) {
        root = installRootOf(exePath());
    }
    return root;
}

fs::path installRootPath() {
    return toPath(installRoot());
}

std::string tclDir() {
    return installRoot() + "tcl/";
}

std::string docDir() {
    return installRoot() + "doc/";
}

std::string docFolder() {
    return docDir();
}

bool isPlatformHome() {
    const std::string extension = pathExtension(fs::path(getEnv("TVQ_HOME")));
    return extension == "bwo" || extension == "bwe";
}
