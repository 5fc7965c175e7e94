/*
 * Splits a text at its first separator; the four public functions differ only in the separator,
 * the side they return and whether a text without one comes back whole or empty.
 */
#include "model/property_text.h"

#include "model/common.h"

namespace vy {

namespace {

// With '=' as separator, "a=b=c" gives "a" here and "b=c" in after().
std::string before(const std::string& text, char separator, bool wholeWhenMissing) {
    const std::string::size_type at = text.find(separator);
    if (at == std::string::npos) {
        return wholeWhenMissing ? text : std::string();
    }
    return text.substr(0, at);
}

std::string after(const std::string& text, char separator, bool wholeWhenMissing) {
    const std::string::size_type at = text.find(separator);
    if (at == std::string::npos) {
        return wholeWhenMissing ? text : std::string();
    }
    // For a text such as "a=", at + 1 equals the length, and substr then returns an empty string.
    return text.substr(at + 1);
}

}  // namespace

std::string propertyName(const std::string& text) {
    return before(text, '=', true);
}

std::string propertyValue(const std::string& text) {
    return after(text, '=', false);
}

std::string prefixBeforeColon(const std::string& text) {
    return before(text, ':', false);
}

std::string suffixAfterColon(const std::string& text) {
    return after(text, ':', true);
}

}  // namespace vy
