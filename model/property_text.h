#pragma once

#include <string>

// Splits of property texts "name=value" and references "library:name", each at the first
// separator; the separator belongs to neither part.
namespace vy {

// The part before the first "="; the whole text when there is none.
std::string propertyName(const std::string& text);
// The part after the first "="; empty when there is none.
std::string propertyValue(const std::string& text);
// The part before the first ":"; empty when there is none.
std::string prefixBeforeColon(const std::string& text);
// The part after the first ":"; the whole text when there is none.
std::string suffixAfterColon(const std::string& text);

}  // namespace vy
