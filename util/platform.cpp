#include "util/platform.h"

#include <sys/stat.h>

#include <algorithm>

namespace platform {

std::string toOsPath(const std::string& pathText) {
    std::string os = pathText;
    std::replace(os.begin(), os.end(), '\\', '/');
    return os;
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
