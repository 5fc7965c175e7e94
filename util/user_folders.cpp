/*
 * Finds the user's folders through environment variables and the login name through the platform.
 * userName, homeDir and userProfileDir each keep their result in a function-local static and take
 * an empty one as not yet found, while workDirs reads its variable afresh on each call.
 * userProfileDir relies on userName for its fallback path.
 */
#include "util/user_folders.h"

#include "util/environment.h"
#include "util/path_grammar.h"
#include "util/path_text.h"
#include "util/platform.h"
#include "util/platform_process.h"
#include "util/string_utils.h"

#include <boost/filesystem/operations.hpp>

namespace fs = boost::filesystem;

std::vector<fs::path> workDirs() {
    std::string value;
    if (!getEnvTrimmed("WDIR", value)) {
        return {};
    }
    std::vector<std::string> pieces;
    split(pieces, value, ';');
    return stringsToPaths(pieces);
}

std::string userName() {
    static std::string name;
    if (name.empty()) {
        platform::userName(name);
    }
    return name;
}

std::string homeDir() {
    static fs::path home;
    if (home.empty()) {
        std::string value;
        getEnvTrimmed("HOME", value);
        home = toPath(value);
    }
    return pathToString(home);
}

std::string userProfileDir() {
    static fs::path profile;
    if (!profile.empty()) {
        return pathToString(profile);
    }
    std::string value;
    // A USERPROFILE that is set but blank is treated like an unset one; an empty path kept here
    // would send the next call through the lookup again.
    if (getEnvTrimmed("USERPROFILE", value) && !value.empty()) {
        profile = toPath(value);
    } else {
        std::string windows;
        if (!platform::windowsDirectory(windows)) {
            windows = "c:\\windows";
        }
        profile =
            pathAppend(pathAppend(fs::path(windows), fs::path("Profiles")), fs::path(userName()));
    }
    if (!fs::exists(platform::status(profile))) {
        platform::createDirectory(profile);
    }
    return pathToString(profile);
}
