/*
 * Rewrites paths on their text, element by element: one function peels names off the end and
 * rebuilds the path in front of them, the other feeds the elements from left to right to
 * CPathSanitizer.
 */
#include "util/normal_path.h"

#include "util/path_grammar.h"
#include "util/path_text.h"

#include <algorithm>

namespace fs = boost::filesystem;

fs::path normalizePath(const fs::path& p) {
    fs::path work = p;
    fs::path result;
    int skip = 0;
    for (std::string name; !(name = pathFileName(work)).empty();) {
        work = parentPath(work);
        if (name == "..") {
            ++skip;
        } else if (name == ".") {
            // dropped
        } else if (skip > 0) {
            // This name pays for one pending "..": in "a\b\..\c" the walk meets c, "..", b and a,
            // drops b and gives "a\c".
            --skip;
        } else {
            result = pathAppend(fs::path(name), result);
        }
    }
    return result;
}

fs::path sanitizePath(const std::string& text) {
    fs::path out;
    const std::vector<fs::path> elements = pathElements(toPath(text));
    std::for_each(elements.begin(), elements.end(), CPathSanitizer(&out));
    return out;
}

void CPathSanitizer::operator()(const fs::path& element) const {
    std::string name = element.string();
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !isValidFileNameChar(c); }, '_');
    if (!name.empty()) {
        *out_ = pathAppend(*out_, fs::path(name));
    }
}
