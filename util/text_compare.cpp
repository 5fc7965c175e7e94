#include "util/text_compare.h"

#include <algorithm>

namespace {
unsigned char lowerAscii(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; }
}  // namespace

bool equalsNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lowerAscii(static_cast<unsigned char>(x)) ==
                      lowerAscii(static_cast<unsigned char>(y));
           });
}
