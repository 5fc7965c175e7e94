#pragma once

#include <string>

// Regular expressions of Boost.Regex's Perl syntax.

// True when Boost.Regex accepts the text as a regular expression (Perl syntax). Boost hangs or
// crashes on elements that make no state of their own right after a possessive quantifier ("*+",
// "++", "?+", "{2}+"; also "*?+"): comment groups "(?#...)", an empty quote "\Q\E" and, in x
// mode, white space and '#' comments up to the line end. Wherever a run of such elements follows
// a possessive quantifier, the answer is Boost's for the text without that run ("a++(?#)b" is
// judged as "a++b"); everywhere else it is Boost's own. Always returns.
bool isValidRegex(const std::string& pattern);

// The text isValidRegex hands to Boost: the pattern without the runs of stateless elements after
// its possessive quantifiers, read as Boost reads it (sets, escapes, quotes, group names and where
// x mode begins and ends).
std::string withoutRunsAfterPossessives(const std::string& pattern);
