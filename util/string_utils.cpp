#include "util/string_utils.h"

#include "util/platform_text.h"

#include <algorithm>
#include <array>
#include <boost/tokenizer.hpp>
#include <cstdint>
#include <limits>

namespace {

constexpr char quoteMark = '"';

// Where char is signed, a byte such as 0xE9 is negative; the cast passes it on as 233.
bool isSpaceChar(char c) {
    return platform::isSpace(static_cast<unsigned char>(c));
}
bool isControlChar(char c) {
    return platform::isCntrl(static_cast<unsigned char>(c));
}

// Searches backwards for the last character to keep; base() of that reverse iterator points just
// behind it. When everything is dropped, base() is the beginning and the text becomes empty.
template <typename Predicate>
std::string withoutTrailing(std::string text, Predicate drop) {
    auto keep = std::find_if_not(text.rbegin(), text.rend(), drop);
    text.erase(keep.base(), text.end());
    return text;
}

template <typename Predicate>
std::string without(const std::string& text, Predicate drop) {
    std::string result;
    result.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(result),
                 [&](char c) { return !drop(c); });
    return result;
}

// The flag, not the length of *out, decides about the separator: text already in *out gets none
// after it, while an empty first item still does, so "" and "a" joined with ',' append ",a".
template <typename Items>
void joinItems(std::string* out, const Items& items, char separator) {
    if (!out || items.empty()) {
        return;
    }
    bool first = true;
    for (const std::string& item : items) {
        if (!first) {
            out->push_back(separator);
        }
        out->append(item);
        first = false;
    }
}

// Each occurrence of the pattern in the text replaced once, left to right; the first starts at
// `at` (npos for none).
std::string replacedOnce(const std::string& text, const std::string& pattern,
                         const std::string& replacement, std::size_t at) {
    std::string result;
    std::size_t from = 0;
    for (; at != std::string::npos; at = text.find(pattern, from)) {
        result.append(text, from, at - from);
        result += replacement;
        from = at + pattern.size();
    }
    result.append(text, from, std::string::npos);
    return result;
}

// How many occurrences that replacements created replaceAll replaces before it replaces the
// rest in one pass; the occurrences of the text itself are finitely many and not counted. A
// shorter replacement shrinks the text each time, so it always ends. One of equal length keeps
// the length but may cycle. A longer one may grow the text without end, so its budget is one of
// growth. Worked out in 64 bits, where the square cannot wrap, then capped to size_t.
std::size_t replacementBudget(std::size_t textLength, std::size_t patternLength,
                              std::size_t replacementLength) {
    if (replacementLength < patternLength) {
        return std::numeric_limits<std::size_t>::max();
    }
    const std::uint64_t n = std::min<std::uint64_t>(textLength, std::uint64_t(1) << 30);
    const std::uint64_t budget = replacementLength == patternLength
                                     ? std::max<std::uint64_t>(10000, (n + 1) * (n + 1))
                                     : (16 * n + 20000) / (replacementLength - patternLength);
    return static_cast<std::size_t>(
        std::min<std::uint64_t>(budget, std::numeric_limits<std::size_t>::max()));
}

// The length test must come first, as the unsigned subtraction would wrap for a text shorter than
// the tail.
bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A way for an occurrence to take in part of a copy of the replacement: the pattern's first
// `before` characters lie in front of the copy, its last `after` behind it, and what lies
// between agrees with the copy. For an empty replacement, a way to span the place where it goes.
struct Join {
    std::size_t before;
    std::size_t after;
};

// How occurrences of the pattern can meet copies of the replacement.
struct Meetings {
    bool inside = false;  // the replacement holds an occurrence
    std::vector<Join> joins;
};

// Calls found(at, shared) for each position `at` from `from` on at which `b` agrees with `a`
// over the `shared` characters they then have in common (all of b, or the rest of a).
template <typename Found>
void forEachAgreement(const std::string& a, const std::string& b, std::size_t from, Found found) {
    for (std::size_t at = a.find(b[0], from); at != std::string::npos; at = a.find(b[0], at + 1)) {
        const std::size_t shared = std::min(a.size() - at, b.size());
        if (a.compare(at, shared, b, 0, shared) == 0) {
            found(at, shared);
        }
    }
}

Meetings meetingsOf(const std::string& pattern, const std::string& replacement) {
    const std::size_t p = pattern.size();
    Meetings meetings;
    if (replacement.empty()) {
        for (std::size_t before = 1; before < p; ++before) {
            meetings.joins.push_back({before, p - before});
        }
        return meetings;
    }
    // The pattern starting in front of the copy.
    forEachAgreement(pattern, replacement, 1, [&](std::size_t at, std::size_t shared) {
        meetings.joins.push_back({at, p - at - shared});
    });
    // The pattern starting inside the copy.
    forEachAgreement(replacement, pattern, 0, [&](std::size_t, std::size_t shared) {
        if (shared == p) {
            meetings.inside = true;
        } else {
            meetings.joins.push_back({0, p - shared});
        }
    });
    return meetings;
}

// Searching again from the start after each replacement finds the occurrence that ends first,
// so the search goes on from pattern length - 1 characters before each replacement. `done_` is
// the front of the result, which holds no occurrence, and the text from `next_` on is still to
// come. Where a replacement cannot take part in an occurrence, it goes straight to done and the
// next occurrence is found in the text by one search, what lies before it copied in one piece.
// Otherwise the replacement waits in `pending_`, last character first, and moves to done one
// character at a time, each time checking done's end, and so do the characters of the text that
// an occurrence beginning in it can reach.
class Replacer {
public:
    Replacer(const std::string& text, const std::string& pattern, const std::string& replacement,
             std::vector<Join> joins)
        : text_(text),
          pattern_(pattern),
          replacement_(replacement),
          joins_(std::move(joins)),
          budget_(replacementBudget(text.size(), pattern.size(), replacement.size())) {}

    // The result, given where the first occurrence starts.
    std::string result(std::size_t at) {
        for (; at != std::string::npos; at = text_.find(pattern_, next_)) {
            done_.append(text_, next_, at - next_);
            next_ = at + pattern_.size();
            if (!joinsAnOccurrence()) {
                done_ += replacement_;
                continue;
            }
            pending_.assign(replacement_.rbegin(), replacement_.rend());
            if (!walk()) {
                return finish();
            }
        }
        done_.append(text_, next_, std::string::npos);
        return std::move(done_);
    }

private:
    // Whether an occurrence would take in the replacement put between done and the text.
    bool joinsAnOccurrence() const {
        const std::size_t ahead = text_.size() - next_;
        return std::any_of(joins_.begin(), joins_.end(), [&](const Join& join) {
            return join.before <= done_.size() && join.after <= ahead &&
                   std::equal(pattern_.begin(), pattern_.begin() + join.before,
                              done_.end() - join.before) &&
                   std::equal(pattern_.end() - join.after, pattern_.end(), text_.begin() + next_);
        });
    }

    // Moves pending characters, then characters of the text, to done one at a time, replacing
    // each occurrence that done comes to end with, until pattern length - 1 characters of the
    // text have followed the last replacement without one; those go back to the text, where the
    // next search finds any occurrence that begins among them. False when the budget has run out.
    bool walk() {
        const std::size_t reach = pattern_.size() - 1;
        std::size_t fromText = 0;
        while (!pending_.empty() || fromText < reach) {
            if (!pending_.empty()) {
                done_.push_back(pending_.back());
                pending_.pop_back();
            } else if (next_ < text_.size()) {
                done_.push_back(text_[next_++]);
                ++fromText;
            } else {
                break;
            }
            if (endsWith(done_, pattern_)) {
                done_.resize(done_.size() - pattern_.size());
                if (budget_ == 0) {
                    return false;
                }
                --budget_;
                pending_.append(replacement_.rbegin(), replacement_.rend());
                fromText = 0;
            }
        }
        done_.resize(done_.size() - fromText);
        next_ -= fromText;
        return true;
    }

    // The budget has run out: this replacement, then the rest in one pass.
    std::string finish() {
        std::string rest(pending_.rbegin(), pending_.rend());
        rest.append(text_, next_, std::string::npos);
        return done_ + replacement_ +
               replacedOnce(rest, pattern_, replacement_, rest.find(pattern_));
    }

    const std::string& text_;
    const std::string& pattern_;
    const std::string& replacement_;
    const std::vector<Join> joins_;
    std::size_t budget_;
    std::string done_;
    std::string pending_;
    std::size_t next_ = 0;
};

}  // namespace

std::string trimLeft(const std::string& text) {
    return std::string(std::find_if_not(text.begin(), text.end(), isSpaceChar), text.end());
}

std::string trimRight(const std::string& text) {
    return withoutTrailing(text, isSpaceChar);
}

std::string trim(const std::string& text) {
    return trimLeft(trimRight(text));
}

std::string unquote(const std::string& text) {
    if (!text.empty() && text.front() == quoteMark && text.back() == quoteMark) {
        // In a lone quote mark front and back are the same character, and size() - 2 would wrap
        // around.
        return text.size() == 1 ? std::string() : text.substr(1, text.size() - 2);
    }
    return text;
}

std::string trimAndUnquote(const std::string& text) {
    std::string result = trim(text);
    if (!result.empty() && result.front() == quoteMark) {
        result.erase(0, 1);
    }
    // Tests for empty again, because removing the leading mark may have used up the text. Blanks
    // inside the marks stay, as trimming is already done.
    if (!result.empty() && result.back() == quoteMark) {
        result.pop_back();
    }
    return result;
}

std::string quote(const std::string& text) {
    return text.empty() ? std::string() : quoteMark + text + quoteMark;
}

std::string toLower(const std::string& text) {
    std::string result = text;
    std::transform(result.begin(), result.end(), result.begin(),
                   [](char c) { return platform::toLower(c); });
    return result;
}

std::string toUpper(const std::string& text) {
    std::string result = text;
    std::transform(result.begin(), result.end(), result.begin(),
                   [](char c) { return platform::toUpper(c); });
    return result;
}

int split(std::vector<std::string>& out, const std::string& text, char separator) {
    return split(out, text, std::string(1, separator), false);
}

int split(std::vector<std::string>& out, const std::string& text, const std::string& delimiters,
          bool skipEmpty) {
    if (!text.empty()) {
        std::size_t start = 0;
        for (;;) {
            const std::size_t found = text.find_first_of(delimiters, start);
            const std::size_t end = found == std::string::npos ? text.size() : found;
            // The last piece is kept even when empty: with skipEmpty, ";a;" gives "a" and "", and
            // ";;" gives a single "".
            if (!(skipEmpty && end == start && found != std::string::npos)) {
                out.push_back(text.substr(start, end - start));
            }
            if (found == std::string::npos) {
                break;
            }
            // May equal the text's length after a trailing delimiter; the next search then finds
            // nothing and substr yields the empty last piece.
            start = found + 1;
        }
    }
    return static_cast<int>(out.size());
}

int splitToSet(std::set<std::string>& out, const std::string& text, char separator) {
    std::vector<std::string> pieces;
    split(pieces, text, separator);
    // Duplicates collapse in the set, so the returned size can be smaller than the number of
    // pieces.
    out.insert(pieces.begin(), pieces.end());
    return static_cast<int>(out.size());
}

std::vector<std::string> splitList(const std::string& text) {
    // Unlike split with skipEmpty, this drops an empty last piece too: "a;;b;" gives "a" and "b".
    const boost::char_separator<char> separator(";", "", boost::drop_empty_tokens);
    const boost::tokenizer<boost::char_separator<char>> tokens(text, separator);
    return std::vector<std::string>(tokens.begin(), tokens.end());
}

int splitAtChar(std::string& first, std::string& second, const std::string& text, char separator) {
    // `text` must not be the same string as first or second, since both are emptied before it is
    // searched.
    first.clear();
    second.clear();
    const std::size_t at = text.find(separator);
    if (at == std::string::npos) {
        first = text;
    } else {
        first = text.substr(0, at);
        second = text.substr(at + 1);
    }
    // "a=" and "=b" split at '=' both return 1, so the count alone does not tell which part is
    // present.
    return static_cast<int>(!first.empty()) + static_cast<int>(!second.empty());
}

void join(std::string* out, const std::vector<std::string>& items, char separator) {
    joinItems(out, items, separator);
}

void join(std::string* out, const std::set<std::string>& items, char separator) {
    joinItems(out, items, separator);
}

std::string replaceAll(const std::string& text, const std::string& pattern,
                       const std::string& replacement) {
    const std::size_t first = pattern.empty() ? std::string::npos : text.find(pattern);
    if (first == std::string::npos) {
        return text;
    }
    Meetings meetings = meetingsOf(pattern, replacement);
    // A replacement holding the pattern always leaves an occurrence, so replacing would never
    // end: one pass instead. One that can take no part in an occurrence creates none, so one pass
    // is all there is to do.
    if (meetings.inside || meetings.joins.empty()) {
        return replacedOnce(text, pattern, replacement, first);
    }
    return Replacer(text, pattern, replacement, std::move(meetings.joins)).result(first);
}

std::string replaceChar(const std::string& text, char from, char to) {
    std::string result = text;
    std::replace(result.begin(), result.end(), from, to);
    return result;
}

int eraseChar(std::string& text, char c) {
    const std::size_t before = text.size();
    removeChar(text, c);
    return static_cast<int>(before - text.size());
}

std::string withoutChar(const std::string& text, char c) {
    return without(text, [c](char x) { return x == c; });
}

void removeChar(std::string& text, char c) {
    // std::remove only moves the kept characters forward; erase then cuts off the leftover tail.
    text.erase(std::remove(text.begin(), text.end(), c), text.end());
}

std::string removeChars(const std::string& text, const std::string& chars) {
    return without(text, [&chars](char x) { return chars.find(x) != std::string::npos; });
}

std::string withoutNewlines(const std::string& text) {
    return removeChars(text, "\r\n");
}

void removeNewlines(std::string& text) {
    text = withoutNewlines(text);
}

std::string stripLeadingTilde(const std::string& text) {
    // Takes off one tilde at most: "~~a" gives "~a".
    return !text.empty() && text.front() == '~' ? text.substr(1) : text;
}

std::string padLeft(const std::string& text, unsigned width, char fill) {
    // The comparison keeps the unsigned subtraction from wrapping. "7" with width 3 and '0' gives
    // "007".
    return text.size() < width ? std::string(width - text.size(), fill) + text : text;
}

bool readLine(std::string& line, std::FILE* file) {
    std::array<char, 4096> buffer{};
    // fgets keeps one byte of the buffer for the terminating zero. A blank line yields "" and
    // true, so only the return value marks the end.
    if (!file || !std::fgets(buffer.data(), static_cast<int>(buffer.size()), file)) {
        return false;
    }
    line =
        withoutTrailing(std::string(buffer.data()), [](char c) { return c == '\n' || c == '\r'; });
    return true;
}

std::istream& readLine(std::istream& stream, std::string& line) {
    std::string read;
    std::getline(stream, read);
    // Control characters include the tab, so "abc\t\r" becomes "abc". After a failed read `read`
    // is empty and so is line; callers must test the stream.
    line = withoutTrailing(std::move(read), isControlChar);
    return stream;
}

// Digits pass at any position, so this does not tell whether a character may begin an identifier.
bool isIdentifierChar(int c) {
    return platform::isAlnum(c) || c == '_';
}

// A negative char converts to a huge unsigned value and therefore counts as not ASCII.
bool isAscii(unsigned int code) {
    return code < 128;
}

bool isBracketChar(char c) {
    return std::string("()<>[]{}").find(c) != std::string::npos;
}

bool isSlash(char c) {
    return c == '/' || c == '\\';
}
