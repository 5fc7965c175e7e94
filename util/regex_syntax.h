#pragma once

#include <string>

// Regular expressions of Boost.Regex's Perl syntax.

// True when Boost.Regex accepts the text as a regular expression (Perl syntax). Always returns:
// where Boost's parser would go round in circles (comment groups after a possessive quantifier,
// with more of the expression after them: "a++(?#)b"), the answer is Boost's for the text
// without the comment groups between that quantifier and what follows them.
bool isValidRegex(const std::string& pattern);
