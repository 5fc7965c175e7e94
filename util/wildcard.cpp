#include "util/wildcard.h"

#include "util/platform_text.h"

#include <algorithm>
#include <boost/config.hpp>
#include <boost/container/small_vector.hpp>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t none = static_cast<std::size_t>(-1);

// The character rules, inline here for the matcher's inner loops; the public functions below
// hand on to them.
inline bool sameChar(char a, char b, bool caseSensitive) {
    return caseSensitive ? a == b : platform::toUpper(a) == platform::toUpper(b);
}

inline bool inRange(char ch, char low, char high, bool caseSensitive) {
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

// Reads the set that opens at pattern[0] == '[', handing each member to `visit` as (low, high,
// isRange). Returns the characters it spans, '[' and ']' included, or 0 when it is not closed.
// The members are read the same way whichever character is tested, so the span is the set's own.
template <typename Visit>
std::size_t readSet(const char* pattern, std::size_t length, Visit&& visit) {
    std::size_t i = 1;  // past the '['
    while (i < length) {
        const char c = pattern[i];
        if (c == ']') {
            return i + 1;
        }
        if (length - i >= 3 && pattern[i + 1] == '-') {
            visit(c, pattern[i + 2], true);
            i += 3;
        } else {
            visit(c, c, false);
            ++i;
        }
    }
    return 0;
}

std::size_t setSpan(const char* pattern, std::size_t length) {
    return readSet(pattern, length, [](char, char, bool) {});
}

inline int setMatch(const char* pattern, std::size_t length, char ch, bool caseSensitive) {
    bool member = false;
    const std::size_t span = readSet(pattern, length, [&](char low, char high, bool isRange) {
        member = member || (isRange ? inRange(ch, low, high, caseSensitive)
                                    : sameChar(ch, low, caseSensitive));
    });
    return member ? static_cast<int>(span) : 0;
}

// The pattern characters that the element at `element` (not a '*' or a ',') spans when it matches
// ch; 0 when it does not. Every walk over the pattern matches its elements here.
inline std::size_t elementMatch(const char* element, const char* patternEnd, char ch,
                                bool caseSensitive) {
    const char c = *element;
    if (c == '?') {
        return 1;
    }
    if (c != '[') {
        return sameChar(c, ch, caseSensitive) ? 1 : 0;
    }
    return static_cast<std::size_t>(
        setMatch(element, static_cast<std::size_t>(patternEnd - element), ch, caseSensitive));
}

std::size_t nextComma(const char* pattern, std::size_t length, std::size_t from) {
    // Alternatives are short: a plain scan beats a call to memchr.
    const char* comma = std::find(pattern + std::min(from, length), pattern + length, ',');
    return comma == pattern + length ? none : static_cast<std::size_t>(comma - pattern);
}

// The part of an alternative from its first '*' on, as read from the pattern before any text is
// looked at.
//
// Every failure goes on after the next ',' from where it failed. When no set after the star holds
// a ',', that is the ',' that ends the alternative wherever the failure happened, so the part
// matches or fails as a whole; as every element matches exactly one character, a '*' may then
// take the leftmost place for what follows it (see matchFromStar). A set holding a ',' starts a
// further alternative in its middle that only some failures reach; from there on the pattern
// needs the full search (Matcher).
struct StarPart {
    enum class Kind : unsigned char { plain, dead, tangled };
    Kind kind = Kind::plain;
    std::size_t firstStar = 0;
    std::size_t lastStar = 0;
    std::size_t tailCount = 0;  // characters matched after the last star
    std::size_t next = none;    // where the following alternative begins
};

StarPart readStarPart(const char* pattern, std::size_t length, std::size_t star) {
    StarPart part;
    part.firstStar = star;
    part.lastStar = star;
    std::size_t p = star + 1;
    std::size_t count = 0;
    while (p < length && pattern[p] != ',') {
        const char c = pattern[p];
        if (c == '*') {
            part.lastStar = p;
            count = 0;
            ++p;
            continue;
        }
        if (c == '[') {
            const std::size_t span = setSpan(pattern + p, length - p);
            if (span == 0) {
                // An open set matches nothing: the alternative fails there at the latest.
                part.kind = StarPart::Kind::dead;
                const std::size_t comma = nextComma(pattern, length, p);
                part.next = comma == none ? none : comma + 1;
                return part;
            }
            if (std::memchr(pattern + p, ',', span)) {
                part.kind = StarPart::Kind::tangled;
                return part;
            }
            p += span;
        } else {
            ++p;
        }
        ++count;
    }
    part.tailCount = count;
    part.next = p < length ? p + 1 : none;
    return part;
}

// Matches `count` elements from `element` (none of them a '*') against as many text characters.
// Out of line: inlined into wildcardMatch, it slows the steps up to the first star.
BOOST_NOINLINE bool matchElements(const char* element, const char* patternEnd, const char* text,
                                  std::size_t count, bool caseSensitive) {
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t span = elementMatch(element, patternEnd, text[i], caseSensitive);
        if (span == 0) {
            return false;
        }
        element += span;
    }
    return true;
}

// The elements from `element` up to the next '*' or `stop`: where they end, and how many there are.
std::pair<const char*, std::size_t> readRun(const char* element, const char* stop,
                                            const char* patternEnd) {
    std::size_t count = 0;
    while (element < stop && *element != '*') {
        element +=
            *element == '[' ? setSpan(element, static_cast<std::size_t>(patternEnd - element)) : 1;
        ++count;
    }
    return {element, count};
}

// The leftmost place in [from, to) where `count` elements from `element` match; null when none.
const char* findRun(const char* element, std::size_t count, const char* patternEnd,
                    const char* from, const char* to, bool caseSensitive) {
    // A letter or other plain character first rules out most places at a glance.
    const char first = *element;
    const bool plain = first != '?' && first != '[';
    const char upper = caseSensitive ? first : platform::toUpper(first);
    const char lower = caseSensitive ? first : platform::toLower(first);
    for (; static_cast<std::size_t>(to - from) >= count; ++from) {
        if (plain && *from != upper && *from != lower) {
            continue;
        }
        if (matchElements(element, patternEnd, from, count, caseSensitive)) {
            return from;
        }
    }
    return nullptr;
}

// A plain star part against the rest of a text. The text must end with what comes after the
// last star; the runs between the stars must then occur in order in what is left. Taking the
// leftmost place for each run leaves the most text to the runs after it, and every element
// matches one character, so no other place can do better: no state needs remembering and the
// cost is at most the pattern length times the text length.
bool matchFromStar(const char* pattern, std::size_t length, const StarPart& part, const char* text,
                   std::size_t textLength, bool caseSensitive) {
    if (part.tailCount > textLength) {
        return false;
    }
    const char* patternEnd = pattern + length;
    const char* to = text + textLength - part.tailCount;
    if (!matchElements(pattern + part.lastStar + 1, patternEnd, to, part.tailCount,
                       caseSensitive)) {
        return false;
    }
    const char* element = pattern + part.firstStar + 1;
    const char* middleEnd = pattern + part.lastStar;
    const char* from = text;
    while (element < middleEnd) {
        if (*element == '*') {
            ++element;
            continue;
        }
        const auto [runEnd, count] = readRun(element, middleEnd, patternEnd);
        from = findRun(element, count, patternEnd, from, to, caseSensitive);
        if (!from) {
            return false;
        }
        from += count;
        element = runEnd;
    }
    return true;
}

// The states (position of a '*', text position) a match has entered. Whether the rest of the
// pattern matches depends only on the state, and no search that a state leads to comes back to
// it, so a state entered a second time has already failed. One bit per state: the stars a state
// stands at are the last of their runs, so no two of them are neighbours and half the pattern
// positions index them all. The bits live in pages made when a state in them is first entered,
// so a match that passes each star once does not pay for the whole table.
class VisitedStars final {
public:
    VisitedStars(std::size_t patternLength, std::size_t columns) noexcept
        : rows_(patternLength / 2 + 1), columns_(columns) {}
    VisitedStars(const VisitedStars&) = delete;
    VisitedStars& operator=(const VisitedStars&) = delete;

    // Records the state; false when it was recorded before.
    bool insert(std::size_t p, std::size_t column);

private:
    static constexpr std::size_t pageWords = 64;
    static constexpr std::size_t pageBits = pageWords * 64;

    std::size_t rows_;
    std::size_t columns_;
    // Filled on the first insert.
    std::vector<std::unique_ptr<std::uint64_t[]>> pages_;
};

bool VisitedStars::insert(std::size_t p, std::size_t column) {
    if (pages_.empty()) {
        pages_.resize((rows_ * columns_ + pageBits - 1) / pageBits);
    }
    const std::size_t index = p / 2 * columns_ + column;
    std::unique_ptr<std::uint64_t[]>& page = pages_[index / pageBits];
    if (!page) {
        page = std::make_unique<std::uint64_t[]>(pageWords);
    }
    std::uint64_t& word = page[index % pageBits / 64];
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
        } else if (frame.remaining > 0) {
            const std::size_t span =
                elementMatch(pattern_ + frame.p, pattern_ + length_, *text, caseSensitive_);
            if (span > 0) {
                frame.p += span;
                --frame.remaining;
                continue;
            }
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

// Kept apart so that the matcher's state stays off the stack of the common path.
BOOST_NOINLINE bool fullSearch(const char* pattern, std::size_t length, bool caseSensitive,
                               const char* text, std::size_t textLength, const char* wholeText,
                               std::size_t wholeLength) {
    Matcher matcher(pattern, length, caseSensitive, text, textLength, wholeText, wholeLength);
    return matcher.match();
}

}  // namespace

bool matchPattern(const std::string& pattern, const std::string& text, bool caseSensitive) {
    if (text.empty() && pattern.size() == 2 && pattern[0] == '[' && pattern[1] == ']') {
        return true;
    }
    return wildcardMatch(pattern.data(), pattern.size(), text.data(), text.size(), caseSensitive,
                         text.data(), text.size());
}

bool wildcardMatch(const char* pattern, std::size_t patternLength, const char* text,
                   std::size_t textLength, bool caseSensitive, const char* wholeText,
                   std::size_t wholeLength) {
    std::size_t begin = 0;
    for (;;) {
        // Up to the first '*' there is one way to go: step by step as the rules say, whatever
        // the sets hold. A failure goes on after the next ',' from where it happened.
        std::size_t p = begin;
        std::size_t t = 0;
        while (p < patternLength) {
            const char c = pattern[p];
            if (c == '*' || c == ',') {
                break;
            }
            if (t == textLength) {
                break;
            }
            const std::size_t span =
                elementMatch(pattern + p, pattern + patternLength, text[t], caseSensitive);
            if (span == 0) {
                break;
            }
            p += span;
            ++t;
        }
        if (p == patternLength) {
            return t == textLength;
        }
        std::size_t next = none;
        if (pattern[p] == '*') {
            const StarPart part = readStarPart(pattern, patternLength, p);
            if (part.kind == StarPart::Kind::tangled) {
                // Every restart from here on lies in the rest of the pattern, against the whole
                // text.
                return begin == 0
                           ? fullSearch(pattern, patternLength, caseSensitive, text, textLength,
                                        wholeText, wholeLength)
                           : fullSearch(pattern + begin, patternLength - begin, caseSensitive,
                                        wholeText, wholeLength, wholeText, wholeLength);
            }
            if (part.kind == StarPart::Kind::plain &&
                matchFromStar(pattern, patternLength, part, text + t, textLength - t,
                              caseSensitive)) {
                return true;
            }
            next = part.next;
        } else if (pattern[p] == ',' && t == textLength) {
            return true;
        } else {
            const std::size_t comma = nextComma(pattern, patternLength, p);
            next = comma == none ? none : comma + 1;
        }
        if (next == none) {
            return false;
        }
        begin = next;
        text = wholeText;
        textLength = wholeLength;
    }
}

int matchBracket(const char* pattern, std::size_t length, char ch, bool caseSensitive) {
    return setMatch(pattern, length, ch, caseSensitive);
}

bool charInRange(char ch, char low, char high, bool caseSensitive) {
    return inRange(ch, low, high, caseSensitive);
}

bool charEqual(char a, char b, bool caseSensitive) {
    return sameChar(a, b, caseSensitive);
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
