#include "util/platform.h"

#include <algorithm>

namespace platform {

std::string toOsPath(const std::string& pathText) {
    std::string os = pathText;
    std::replace(os.begin(), os.end(), '\\', '/');
    return os;
}

}  // namespace platform
