#pragma once

#include "util/regex_syntax.h"  // isValidRegex, for the callers of this header

#include <cstddef>
#include <string>

// Wildcard patterns: a list of alternatives separated by ',' ("*.h,*.cpp"), each matched against
// the whole text. '*' matches any run of characters, '?' one character, "[...]" one character
// of a set of single characters and ranges low-high (no negation; "[]" and an unclosed set match
// nothing); every other character matches itself. There is no escape character. Without
// caseSensitive, characters are equal when their upper-case forms are.

// True when the text matches one alternative of the pattern. The pattern "[]" matches the
// empty text here, and only it.
bool matchPattern(const std::string& pattern, const std::string& text, bool caseSensitive);

// The matcher over character runs. The text run is matched from its start; every further
// alternative starts again at the whole text, which a caller passes as the text itself.
bool wildcardMatch(const char* pattern, std::size_t patternLength, const char* text,
                   std::size_t textLength, bool caseSensitive, const char* wholeText,
                   std::size_t wholeLength);

// The set that starts at the '[' of `pattern`: the number of pattern characters it spans, '['
// and ']' included, when ch is a member; 0 when it is not, when the set is empty and when it is
// not closed. A range's upper bound may be any character, ']' included.
int matchBracket(const char* pattern, std::size_t length, char ch, bool caseSensitive);

// Whether ch lies between low and high (in either order) as signed 8-bit values; without
// caseSensitive, also when all three are letters and their upper-case forms are in order.
bool charInRange(char ch, char low, char high, bool caseSensitive);

bool charEqual(char a, char b, bool caseSensitive);

// Moves the cursor past the next ',' at or after it and shortens the remaining length to match;
// false, with both untouched, when there is no ',' left.
bool skipPastComma(const char*& cursor, std::size_t& remaining);
