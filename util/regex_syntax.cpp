#include "util/regex_syntax.h"

#include "util/wildcard.h"

#include <algorithm>
#include <boost/regex.hpp>
#include <stdexcept>

namespace {

constexpr std::size_t npos = std::string::npos;

// How many more characters the parser may classify before it counts as going round in circles.
thread_local std::size_t lookupsLeft = 0;

struct ParserLoops {};

// Boost.Regex's own traits, counting how often the parser classifies a character. It does so a
// few times per character of the expression; far more means it will never finish.
class CountingTraits : public boost::regex_traits<char> {
public:
    boost::regex_constants::syntax_type syntax_type(char c) const {
        if (lookupsLeft == 0) {
            throw ParserLoops();
        }
        --lookupsLeft;
        return boost::regex_traits<char>::syntax_type(c);
    }
};

// Throws ParserLoops when the parser does not finish.
bool accepted(const std::string& pattern) {
    lookupsLeft = 64 * (pattern.size() + 16);
    try {
        const boost::basic_regex<char, CountingTraits> expression(pattern);
    } catch (const std::runtime_error&) {
        return false;
    }
    return true;
}

// The index after the character set whose '[' is at `open`; the text's length when the set is
// not closed. A ']' right after the '[' or "[^" is a member, and so are "[:...:]", "[=...=]" and
// "[. .]" with the ']' they hold.
std::size_t setEnd(const std::string& pattern, std::size_t open) {
    const std::size_t n = pattern.size();
    std::size_t i = open + 1;
    if (i < n && pattern[i] == '^') {
        ++i;
    }
    if (i < n && pattern[i] == ']') {
        ++i;
    }
    while (i < n) {
        const char c = pattern[i];
        if (c == ']') {
            return i + 1;
        }
        if (c == '\\') {
            i += 2;
            continue;
        }
        if (c == '[' && i + 1 < n &&
            (pattern[i + 1] == ':' || pattern[i + 1] == '=' || pattern[i + 1] == '.')) {
            const std::size_t close = pattern.find(std::string{pattern[i + 1], ']'}, i + 2);
            if (close != npos) {
                i = close + 2;
                continue;
            }
        }
        ++i;
    }
    return n;
}

}  // namespace

std::string withoutRegexComments(const std::string& pattern) {
    const std::size_t n = pattern.size();
    std::string result;
    std::size_t i = 0;
    const auto keepUpTo = [&](std::size_t end) {
        end = std::min(end, n);
        result.append(pattern, i, end - i);
        i = end;
    };
    while (i < n) {
        if (pattern.compare(i, 2, "\\Q") == 0) {
            const std::size_t end = pattern.find("\\E", i + 2);
            keepUpTo(end == npos ? n : end + 2);
        } else if (pattern[i] == '\\') {
            keepUpTo(i + 2);
        } else if (pattern[i] == '[') {
            keepUpTo(setEnd(pattern, i));
        } else if (pattern.compare(i, 3, "(?#") == 0) {
            const std::size_t close = pattern.find(')', i + 3);
            i = close == npos ? n : close + 1;
        } else {
            keepUpTo(i + 1);
        }
    }
    return result;
}

bool isValidRegex(const std::string& pattern) {
    try {
        return accepted(pattern);
    } catch (const ParserLoops&) {
    }
    // Boost.Regex 1.74 never returns from a possessive quantifier followed by a comment group
    // ("a++(?#)b"); without its comments the expression says the same.
    try {
        return accepted(withoutRegexComments(pattern));
    } catch (const ParserLoops&) {
        return false;
    }
}
