#include "util/wildcard.h"

#include "util/platform_text.h"

#include <algorithm>
#include <boost/container/small_vector.hpp>
#include <boost/regex.hpp>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <unordered_set>
#include <utility>

namespace {

// The states (position of a '*', text position) a match has entered. Whether the rest of the
// pattern matches depends only on the state, and no search that a state leads to comes back to
// it, so a state entered a second time has already failed. One bit per possible state while that
// table stays small; the states actually met otherwise.
class VisitedStars final {
public:
    VisitedStars(std::size_t patternLength, std::size_t columns) noexcept
        : patternLength_(patternLength), columns_(columns) {}
    VisitedStars(const VisitedStars&) = delete;
    VisitedStars& operator=(const VisitedStars&) = delete;

    // Records the state; false when it was recorded before.
    bool insert(std::size_t p, std::size_t column);

private:
    static constexpr std::size_t maxDenseBits = std::size_t{1} << 25;

    std::size_t patternLength_;
    std::size_t columns_;
    // Filled on the first insert; short patterns and names fit inline.
    boost::container::small_vector<std::uint64_t, 16> bits_;
    std::unordered_set<std::size_t> sparse_;
};

bool VisitedStars::insert(std::size_t p, std::size_t column) {
    const std::size_t index = p * columns_ + column;
    if (patternLength_ > maxDenseBits / columns_) {
        return sparse_.insert(index).second;
    }
    if (bits_.empty()) {
        bits_.resize((patternLength_ * columns_ + 63) / 64, 0);
    }
    std::uint64_t& word = bits_[index / 64];
    const std::uint64_t bit = std::uint64_t{1} << (index % 64);
    const bool fresh = (word & bit) == 0;
    word |= bit;
    return fresh;
}

// Walks one pattern against one text. A '*' first tries the rest of the pattern at the current
// text position, then one character further, and so on; each such try is a frame on an explicit
// stack, so the depth of the pattern costs heap, not call stack. A star state that comes round
// again has failed before (see VisitedStars), which bounds the work by the pattern length times
// the text length.
//
// Every failing alternative restarts at the whole text right after a ',', so the outcome of a
// restart depends only on where that ',' stands. Each such outcome is kept once known: otherwise
// a '*' would redo every later alternative for each length it tries, and a list like
// "*.h,*.hpp,*.c,*.cpp" would cost the text length to the power of the number of alternatives.
class Matcher final {
public:
    Matcher(const char* pattern, std::size_t length, bool caseSensitive, const char* text,
            std::size_t textLength, const char* wholeText, std::size_t wholeLength);
    Matcher(const Matcher&) = delete;
    Matcher& operator=(const Matcher&) = delete;

    bool match();

private:
    enum class Restart : unsigned char { unknown, pending, fails, matches };
    enum class Step : unsigned char { walking, star, fails, matches };
    static constexpr std::size_t none = static_cast<std::size_t>(-1);

    // The rest of the pattern from p against the rest of a text: the first run, or the whole
    // text once an alternative has restarted. Its result is that of every state it passes
    // through, the restarts it made included.
    struct Frame {
        std::size_t p;
        std::size_t remaining;
        bool inWhole;
        std::size_t firstRestart;
        std::size_t lastRestart;
    };

    // Moves the frame on until it stands at a '*' in a state not seen before, or has its result.
    Step walk(Frame& frame);
    // Goes on with the alternative after the next ',' from the frame's position.
    Step restart(Frame& frame);
    // Sets the outcome of the restarts the frame passed through, which is the frame's result.
    void settle(const Frame& frame, bool result);

    const char* textAt(const Frame& frame) const noexcept {
        return (frame.inWhole ? wholeEnd_ : textEnd_) - frame.remaining;
    }
    std::size_t column(const Frame& frame) const noexcept {
        return frame.inWhole || firstColumns_ == 0
                   ? firstColumns_ + (wholeLength_ - frame.remaining)
                   : textLength_ - frame.remaining;
    }

    const char* pattern_;
    std::size_t length_;
    bool caseSensitive_;
    const char* textEnd_;
    std::size_t textLength_;
    const char* wholeEnd_;
    std::size_t wholeLength_;
    // Text positions of the first run come before those of the whole text, unless the two are
    // the same run.
    std::size_t firstColumns_;
    // With one star its states come round again only by way of distinct restarts, each taken
    // once, so the table would not pay.
    bool trackStars_;
    VisitedStars visited_;
    // Indexed by pattern position; filled on the first restart. Typical patterns fit inline.
    boost::container::small_vector<Restart, 256> restarts_;
    boost::container::small_vector<Frame, 16> frames_;
};

Matcher::Matcher(const char* pattern, std::size_t length, bool caseSensitive, const char* text,
                 std::size_t textLength, const char* wholeText, std::size_t wholeLength)
    : pattern_(pattern),
      length_(length),
      caseSensitive_(caseSensitive),
      textEnd_(text + textLength),
      textLength_(textLength),
      wholeEnd_(wholeText + wholeLength),
      wholeLength_(wholeLength),
      firstColumns_(text == wholeText && textLength == wholeLength ? 0 : textLength + 1),
      trackStars_(std::count(pattern, pattern + length, '*') > 1),
      visited_(length, firstColumns_ + wholeLength + 1) {}

bool Matcher::match() {
    frames_.push_back(Frame{0, textLength_, false, none, none});
    for (;;) {
        Step step = walk(frames_.back());
        if (step == Step::star) {
            const Frame& star = frames_.back();
            const Frame rest{star.p + 1, star.remaining, star.inWhole, none, none};
            frames_.push_back(rest);
            continue;
        }
        while (step == Step::fails) {
            settle(frames_.back(), false);
            frames_.pop_back();
            if (frames_.empty()) {
                return false;
            }
            // The frame below stands at the '*' that tried the failed rest.
            Frame& star = frames_.back();
            if (star.remaining > 0) {
                --star.remaining;
                step = Step::walking;
            } else {
                step = restart(star);
            }
        }
        // A match anywhere is the match of every frame below it.
        if (step == Step::matches) {
            return true;
        }
    }
}

Matcher::Step Matcher::walk(Frame& frame) {
    while (frame.p < length_) {
        const char c = pattern_[frame.p];
        const char* text = textAt(frame);
        if (c == '*') {
            // A run of stars matches what one star does.
            while (frame.p + 1 < length_ && pattern_[frame.p + 1] == '*') {
                ++frame.p;
            }
            if (trackStars_ && !visited_.insert(frame.p, column(frame))) {
                return Step::fails;
            }
            return Step::star;
        }
        if (c == ',') {
            if (frame.remaining == 0) {
                return Step::matches;
            }
        } else if (c == '?') {
            if (frame.remaining > 0) {
                ++frame.p;
                --frame.remaining;
                continue;
            }
        } else if (c == '[') {
            const int span =
                frame.remaining > 0
                    ? matchBracket(pattern_ + frame.p, length_ - frame.p, *text, caseSensitive_)
                    : 0;
            if (span > 0) {
                frame.p += static_cast<std::size_t>(span);
                --frame.remaining;
                continue;
            }
        } else if (frame.remaining > 0 && charEqual(c, *text, caseSensitive_)) {
            ++frame.p;
            --frame.remaining;
            continue;
        }
        const Step next = restart(frame);
        if (next != Step::walking) {
            return next;
        }
    }
    return frame.remaining == 0 ? Step::matches : Step::fails;
}

Matcher::Step Matcher::restart(Frame& frame) {
    // The next alternative begins after the next ',' from here, wherever it stands.
    const char* cursor = pattern_ + frame.p;
    std::size_t rest = length_ - frame.p;
    if (!skipPastComma(cursor, rest)) {
        return Step::fails;
    }
    const std::size_t comma = static_cast<std::size_t>(cursor - pattern_) - 1;
    if (restarts_.empty()) {
        restarts_.resize(length_, Restart::unknown);
    }
    const Restart known = restarts_[comma];
    if (known == Restart::fails || known == Restart::matches) {
        return known == Restart::matches ? Step::matches : Step::fails;
    }
    restarts_[comma] = Restart::pending;
    if (frame.firstRestart == none) {
        frame.firstRestart = comma;
    }
    frame.lastRestart = comma;
    frame.p = comma + 1;
    frame.remaining = wholeLength_;
    frame.inWhole = true;
    return Step::walking;
}

void Matcher::settle(const Frame& frame, bool result) {
    if (frame.firstRestart == none) {
        return;
    }
    // Frames above this one have settled theirs, and the restarts of those below lie before it,
    // so every pending entry in this range is this frame's.
    for (std::size_t i = frame.firstRestart; i <= frame.lastRestart; ++i) {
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
    Matcher matcher(pattern, patternLength, caseSensitive, text, textLength, wholeText,
                    wholeLength);
    return matcher.match();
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
