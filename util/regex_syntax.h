#pragma once

#include <string>

// Regular expressions of Boost.Regex's Perl syntax. isValidRegex (util/wildcard.h) is built
// here.

// The expression without its comment groups: each "(?#" up to and including the next ')', or to
// the end when there is none. Escaped characters, "\Q...\E" and character sets such as
// "[(?#)]" are kept as they are, since "(?#" is no comment there.
std::string withoutRegexComments(const std::string& pattern);
