#include "util/platform.h"

#include "util/platform_text.h"

#include <sys/stat.h>

#include <algorithm>

namespace platform {

namespace {

bool isSeparator(char c) {
    return c == '/' || c == '\\';
}

}  // namespace

std::string toOsPath(const std::string& pathText) {
    std::string os;
    if (pathText.size() >= 2 && isAlpha(pathText[0]) && pathText[1] == ':') {
        os = pathText.substr(2);
        if (os.empty()) {
            os = ".";
        }
    } else if (pathText.size() > 2 && isSeparator(pathText[0]) && isSeparator(pathText[1]) &&
               !isSeparator(pathText[2])) {
        os = pathText.substr(1);
    } else {
        os = pathText;
    }
    std::replace(os.begin(), os.end(), '\\', '/');
    return os;
}

boost::filesystem::path toOsPath(const boost::filesystem::path& path) {
    return boost::filesystem::path(toOsPath(path.string()));
}

std::string shortPathName(const std::string& pathText) {
    return pathText;
}

std::FILE* openFile(const std::string& pathText, const char* mode) {
    const std::string os = toOsPath(pathText);
    struct stat info {};
    if (::stat(os.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        return nullptr;
    }
    return std::fopen(os.c_str(), mode);
}

}  // namespace platform
