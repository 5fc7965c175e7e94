#include "util/path_text.h"

#include <algorithm>

boost::filesystem::path toPath(const std::string& text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        return boost::filesystem::path(text.substr(1, text.size() - 2));
    }
    return boost::filesystem::path(text);
}

boost::filesystem::path toPath(const char* text) {
    return text ? toPath(std::string(text)) : boost::filesystem::path();
}

std::string pathToString(const boost::filesystem::path& path) {
    std::string text = path.string();
    std::replace(text.begin(), text.end(), '/', '\\');
    return text;
}
