#include "util/regex_syntax.h"

#include <algorithm>
#include <boost/regex.hpp>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace {

// Reads a pattern token by token as Boost's Perl parser does, only as far as needed to know
// where each token ends and whether x mode is on. Numbers and white space go through Boost's own
// traits, which read them in the process locale.
class PatternReader final {
public:
    explicit PatternReader(const std::string& pattern)
        : begin_(pattern.data()), end_(pattern.data() + pattern.size()) {}

    std::string withoutRuns() {
        std::string kept;
        const char* copiedUpTo = begin_;
        for (const char* at = begin_; at != end_;) {
            const char* next = tokenEnd(at);
            if (possessive_) {
                possessive_ = false;
                const char* runEnd = stateless(next);
                kept.append(copiedUpTo, next);
                copiedUpTo = runEnd;
                next = runEnd;
            }
            at = next;
        }
        kept.append(copiedUpTo, end_);
        return kept;
    }

private:
    bool is(const char* at, char c) const { return at != end_ && *at == c; }

    bool startsWith(const char* at, const char* text) const {
        const std::size_t length = std::strlen(text);
        return static_cast<std::size_t>(end_ - at) >= length && std::equal(text, text + length, at);
    }

    bool isSpace(const char* at) const { return at != end_ && traits_.isctype(*at, space_); }

    const char* skipSpace(const char* at) const {
        while (isSpace(at)) {
            ++at;
        }
        return at;
    }

    // Moves `at` past a number as Boost reads it, a sign allowed; false when there is none (`at`
    // stays) or it is negative.
    bool readNumber(const char*& at, const char* last, int radix) const {
        return traits_.toi(at, last, radix) >= 0;
    }

    // The first `c` at or after `at`, or the end.
    const char* find(const char* at, char c) const { return std::find(at, end_, c); }

    // Past the first `c` at or after `at`, or the end.
    const char* past(const char* at, char c) const {
        const char* found = find(at, c);
        return found == end_ ? end_ : found + 1;
    }

    // Past an x-mode comment: '#' up to and including the line end.
    const char* commentLineEnd(const char* at) const {
        const char* lineEnd =
            std::find_if(at, end_, [](char c) { return c == '\n' || c == '\r' || c == '\f'; });
        return lineEnd == end_ ? end_ : lineEnd + 1;
    }

    // Past the run of elements that make no state, starting at `at`.
    const char* stateless(const char* at) const {
        for (;;) {
            if (x_ && isSpace(at)) {
                ++at;
            } else if (x_ && is(at, '#')) {
                at = commentLineEnd(at);
            } else if (startsWith(at, "(?#")) {
                at = past(at + 3, ')');
            } else if (startsWith(at, "\\Q\\E")) {
                at += 4;
            } else {
                return at;
            }
        }
    }

    const char* tokenEnd(const char* at) {
        switch (*at) {
            case '\\':
                return escapeEnd(at, false);
            case '[':
                return setEnd(at);
            case '(':
                return openGroup(at);
            case ')':
                if (!groups_.empty()) {
                    x_ = groups_.back();
                    groups_.pop_back();
                }
                return at + 1;
            case '#':
                return x_ ? commentLineEnd(at) : at + 1;
            case '*':
            case '+':
            case '?':
                return quantifierEnd(at + 1);
            case '{': {
                const char* range = rangeEnd(at + 1);
                return range ? quantifierEnd(range) : at + 1;
            }
            default:
                return at + 1;
        }
    }

    // After "*", "+", "?" or "{m,n}": a '?' makes it lazy and a '+' possessive, both after white
    // space in x mode.
    const char* quantifierEnd(const char* at) {
        if (x_) {
            at = skipSpace(at);
        }
        if (is(at, '?')) {
            ++at;
        }
        if (is(at, '+')) {
            ++at;
            possessive_ = true;
        }
        return at;
    }

    // Past the '}' of "{m}", "{m,}" or "{m,n}" (white space allowed around the parts), or null
    // when the '{' is a literal.
    const char* rangeEnd(const char* at) const {
        at = skipSpace(at);
        if (!readNumber(at, end_, 10)) {
            return nullptr;
        }
        at = skipSpace(at);
        if (is(at, ',')) {
            at = skipSpace(at + 1);
            readNumber(at, end_, 10);
            at = skipSpace(at);
        }
        return is(at, '}') ? at + 1 : nullptr;
    }

    // Past an escape at `at` ('\'). In a set only character escapes are read.
    const char* escapeEnd(const char* at, bool inSet) const {
        const char* next = at + 1;
        if (next == end_) {
            return end_;
        }
        switch (*next++) {
            case 'c':  // control character: the next character, whatever it is
                return next == end_ ? end_ : next + 1;
            case 'x':
                if (is(next, '{')) {
                    return past(next, '}');
                }
                readNumber(next, next + std::min<std::ptrdiff_t>(2, end_ - next), 16);
                return next;
            case '0': {
                const char* digits = next - 1;
                readNumber(digits, digits + std::min<std::ptrdiff_t>(4, end_ - digits), 8);
                return std::max(digits, next);
            }
            case 'N':
                return is(next, '{') ? past(next, '}') : next;
            default:
                break;
        }
        if (inSet) {
            return next;
        }
        switch (next[-1]) {
            case 'Q': {  // a quote ends at the first "\E" or at the end
                static const char quoteClose[] = {'\\', 'E'};
                const char* quoteEnd =
                    std::search(next, end_, std::begin(quoteClose), std::end(quoteClose));
                return quoteEnd == end_ ? end_ : quoteEnd + 2;
            }
            case 'p':
            case 'P':
                return is(next, '{') ? past(next, '}') : (next == end_ ? end_ : next + 1);
            case 'g':
            case 'k':
                if (is(next, '{')) {
                    return past(next + 1, '}');
                }
                if (is(next, '<')) {
                    return past(next + 1, '>');
                }
                if (isNameQuote(next)) {
                    const char* close = std::find_if(
                        next + 1, end_, [this](const char& c) { return isNameQuote(&c); });
                    return close == end_ ? end_ : close + 1;
                }
                if (is(next, '-')) {
                    ++next;
                }
                readNumber(next, end_, 10);
                return next;
            default:
                return next;
        }
    }

    // Past a set at `at` ('['). A ']' first (after an optional '^') is a member. Each member may
    // begin a range "a-z"; "[:name:]" and "[=name=]" are members, "[.name.]" a character, but at
    // a range's end only "[." opens a name and a '[' is itself.
    const char* setEnd(const char* at) const {
        ++at;
        if (is(at, '^')) {
            ++at;
        }
        for (const char* first = at; at != end_;) {
            if (*at == ']' && at != first) {
                return at + 1;
            }
            at = (is(at, '[') && (is(at + 1, ':') || is(at + 1, '='))) ? bracketNameEnd(at)
                                                                       : setCharacterEnd(at);
            if (is(at, '-') && at + 1 != end_ && at[1] != ']') {
                at = setCharacterEnd(at + 1);
            }
        }
        return end_;
    }

    // Past one character of a set: an escape, "[.name.]" or any other character.
    const char* setCharacterEnd(const char* at) const {
        if (*at == '\\') {
            return escapeEnd(at, true);
        }
        return is(at, '[') && is(at + 1, '.') ? bracketNameEnd(at) : at + 1;
    }

    // Past "[:name:]", "[=name=]" or "[.name.]" at `at`: at least one character of name, then the
    // closing pair; the end when there is none.
    const char* bracketNameEnd(const char* at) const {
        const char delimiter = at[1];
        const char* close = at + 2 == end_ ? end_ : find(at + 3, delimiter);
        return close == end_ || !is(close + 1, ']') ? end_ : close + 2;
    }

    // Boost's traits give 'z' (for "\z") the syntax type of '\'' (for "\'"), and its parser tells
    // a quoted name by that type: "(?'n'" and "(?znz" both name a group, and "\k'n'" ends its name
    // at a '\'' or a 'z'.
    bool isNameQuote(const char* at) const { return is(at, '\'') || is(at, 'z'); }

    static bool isOption(char c) { return c == 'i' || c == 'm' || c == 's' || c == 'x'; }

    // Past the opening of a group at `at` ('('): its name or condition name, or all of a comment
    // or verb. Options "(?x-i)" change x mode up to the end of the group around them, "(?x:" for
    // the group it opens.
    const char* openGroup(const char* at) {
        const char* next = at + 1;
        if (is(next, '*')) {
            return past(next, ')');
        }
        if (!is(next, '?')) {
            groups_.push_back(x_);
            return next;
        }
        ++next;
        if (is(next, '#')) {
            return past(next, ')');
        }
        groups_.push_back(x_);
        if (is(next, '<') && !is(next + 1, '=') && !is(next + 1, '!')) {
            return past(next + 1, '>');
        }
        if (isNameQuote(next)) {
            return past(next + 1, *next);
        }
        if (is(next, '&') || startsWith(next, "P>")) {
            return find(next, ')');
        }
        if (is(next, '(')) {
            // A condition may begin with a number, read first: "(?(1<n>)", "(?(0R&n)".
            const char* condition = next + 1;
            const char* afterNumber = condition;
            readNumber(afterNumber, end_, 10);
            if (is(afterNumber, '?')) {
                // An assertion, which Boost reads from its '(', or after a number from that
                // number on, as the group's own expression.
                return afterNumber == condition ? next : condition;
            }
            groups_.push_back(x_);
            if (is(afterNumber, '<') || is(afterNumber, '\'')) {
                return std::min(past(afterNumber + 1, '>'), past(afterNumber + 1, '\''));
            }
            return startsWith(afterNumber, "R&") ? find(afterNumber, ')') : afterNumber;
        }
        bool x = x_;
        // Boost reads "(?P" not followed by '>' as options too: "(?Px)".
        const char* options = is(next, 'P') ? next + 1 : next;
        for (; options != end_ && isOption(*options); ++options) {
            x = x || *options == 'x';
        }
        if (is(options, '-')) {
            for (++options; options != end_ && isOption(*options); ++options) {
                x = x && *options != 'x';
            }
        }
        if (is(options, ')')) {
            groups_.pop_back();
            x_ = x;
            return options + 1;
        }
        if (is(options, ':')) {
            x_ = x;
            return options + 1;
        }
        return next;
    }

    const char* begin_;
    const char* end_;
    boost::regex_traits<char> traits_;
    boost::regex_traits<char>::char_class_type space_ =
        traits_.lookup_classname(spaceName, spaceName + std::strlen(spaceName));
    bool x_ = false;
    // The x mode in force before each open group.
    std::vector<bool> groups_;
    bool possessive_ = false;

    static constexpr const char* spaceName = "space";
};

}  // namespace

std::string withoutRunsAfterPossessives(const std::string& pattern) {
    return PatternReader(pattern).withoutRuns();
}

bool isValidRegex(const std::string& pattern) {
    try {
        const boost::regex expression(withoutRunsAfterPossessives(pattern));
    } catch (const std::runtime_error&) {
        return false;
    }
    return true;
}
