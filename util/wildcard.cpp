#include "util/wildcard.h"

#include "util/platform_text.h"

#include <boost/container/small_vector.hpp>
#include <boost/regex.hpp>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace {

// Walks one pattern against one text. Every failing alternative restarts at the whole text
// right after a ',', so the outcome of a restart depends only on where that ',' stands. Each
// such outcome is kept once known: otherwise a '*' would redo every later alternative for each
// length it tries, and a list like "*.h,*.hpp,*.c,*.cpp" would cost the text length to the power
// of the number of alternatives.
class Matcher final {
public:
    Matcher(const char* pattern, std::size_t length, bool caseSensitive, const char* wholeText,
            std::size_t wholeLength)
        : pattern_(pattern),
          length_(length),
          caseSensitive_(caseSensitive),
          wholeText_(wholeText),
          wholeLength_(wholeLength) {}
    Matcher(const Matcher&) = delete;
    Matcher& operator=(const Matcher&) = delete;

    bool match(std::size_t p, const char* text, std::size_t remaining);

private:
    enum class Restart : unsigned char { unknown, pending, fails, matches };
    static constexpr std::size_t none = static_cast<std::size_t>(-1);

    // Sets the outcome of the restarts a call passed through, which is the call's own result.
    void settle(std::size_t first, std::size_t last, bool result);

    const char* pattern_;
    std::size_t length_;
    bool caseSensitive_;
    const char* wholeText_;
    std::size_t wholeLength_;
    // Indexed by pattern position; filled on the first restart. Typical patterns fit inline.
    boost::container::small_vector<Restart, 256> restarts_;
};

bool Matcher::match(std::size_t p, const char* text, std::size_t remaining) {
    std::size_t firstRestart = none;
    std::size_t lastRestart = none;
    const auto finish = [&](bool result) {
        settle(firstRestart, lastRestart, result);
        return result;
    };
    while (p < length_) {
        const char c = pattern_[p];
        if (c == '*') {
            // A run of stars matches what one star does.
            while (p + 1 < length_ && pattern_[p + 1] == '*') {
                ++p;
            }
            if (match(p + 1, text, remaining)) {
                return finish(true);
            }
            if (remaining > 0) {
                ++text;
                --remaining;
                continue;
            }
        } else if (c == ',') {
            if (remaining == 0) {
                return finish(true);
            }
        } else if (c == '?') {
            if (remaining > 0) {
                ++p;
                ++text;
                --remaining;
                continue;
            }
        } else if (c == '[') {
            const int span =
                remaining > 0 ? matchBracket(pattern_ + p, length_ - p, *text, caseSensitive_) : 0;
            if (span > 0) {
                p += static_cast<std::size_t>(span);
                ++text;
                --remaining;
                continue;
            }
        } else if (remaining > 0 && charEqual(c, *text, caseSensitive_)) {
            ++p;
            ++text;
            --remaining;
            continue;
        }

        // The next alternative begins after the next ',' from here, wherever it stands.
        const char* cursor = pattern_ + p;
        std::size_t rest = length_ - p;
        if (!skipPastComma(cursor, rest)) {
            return finish(false);
        }
        const std::size_t comma = static_cast<std::size_t>(cursor - pattern_) - 1;
        if (restarts_.empty()) {
            restarts_.resize(length_, Restart::unknown);
        }
        const Restart known = restarts_[comma];
        if (known == Restart::fails || known == Restart::matches) {
            return finish(known == Restart::matches);
        }
        restarts_[comma] = Restart::pending;
        if (firstRestart == none) {
            firstRestart = comma;
        }
        lastRestart = comma;
        p = comma + 1;
        text = wholeText_;
        remaining = wholeLength_;
    }
    return finish(remaining == 0);
}

void Matcher::settle(std::size_t first, std::size_t last, bool result) {
    if (first == none) {
        return;
    }
    // Calls made from this one have settled theirs, and its callers' restarts lie before it, so
    // every pending entry in this range is this call's.
    for (std::size_t i = first; i <= last; ++i) {
        if (restarts_[i] == Restart::pending) {
            restarts_[i] = result ? Restart::matches : Restart::fails;
        }
    }
}

}  // namespace

bool matchPattern(const std::string& pattern, const std::string& text, bool caseSensitive) {
    if (pattern == "[]" && text.empty()) {
        return true;
    }
    return wildcardMatch(pattern.data(), pattern.size(), text.data(), text.size(), caseSensitive,
                         text.data(), text.size());
}

bool wildcardMatch(const char* pattern, std::size_t patternLength, const char* text,
                   std::size_t textLength, bool caseSensitive, const char* wholeText,
                   std::size_t wholeLength) {
    Matcher matcher(pattern, patternLength, caseSensitive, wholeText, wholeLength);
    return matcher.match(0, text, textLength);
}

int matchBracket(const char* pattern, std::size_t length, char ch, bool caseSensitive) {
    bool member = false;
    std::size_t i = 1;  // past the '['
    while (i < length) {
        const char c = pattern[i];
        if (c == ']') {
            return member ? static_cast<int>(i + 1) : 0;
        }
        if (length - i >= 3 && pattern[i + 1] == '-') {
            member = member || charInRange(ch, c, pattern[i + 2], caseSensitive);
            i += 3;
        } else {
            member = member || charEqual(ch, c, caseSensitive);
            ++i;
        }
    }
    return 0;
}

bool charInRange(char ch, char low, char high, bool caseSensitive) {
    const signed char c = static_cast<signed char>(ch);
    signed char lo = static_cast<signed char>(low);
    signed char hi = static_cast<signed char>(high);
    if (lo > hi) {
        std::swap(lo, hi);
    }
    if (lo <= c && c <= hi) {
        return true;
    }
    if (caseSensitive || !platform::isAlpha(c) || !platform::isAlpha(lo) ||
        !platform::isAlpha(hi)) {
        return false;
    }
    const char upper = platform::toUpper(static_cast<char>(c));
    return platform::toUpper(static_cast<char>(lo)) <= upper &&
           upper <= platform::toUpper(static_cast<char>(hi));
}

bool charEqual(char a, char b, bool caseSensitive) {
    return caseSensitive ? a == b : platform::toUpper(a) == platform::toUpper(b);
}

bool skipPastComma(const char*& cursor, std::size_t& remaining) {
    const void* comma = remaining > 0 ? std::memchr(cursor, ',', remaining) : nullptr;
    if (!comma) {
        return false;
    }
    const std::size_t skipped =
        static_cast<std::size_t>(static_cast<const char*>(comma) - cursor) + 1;
    cursor += skipped;
    remaining -= skipped;
    return true;
}

bool isValidRegex(const std::string& pattern) {
    try {
        const boost::regex expression(pattern);
    } catch (const std::runtime_error&) {
        return false;
    }
    return true;
}
