/*
 * Trims, splits, joins, replaces and reads narrow text with free functions that keep no state
 * between calls. The character tests at the top serve as predicates for two templates, one cutting
 * a trailing run and one filtering a whole text, on which several public functions are built. The
 * single-character splits go through the split that takes a set of delimiters. replaceAll picks
 * between a single pass and a repeated search limited by a budget, so that it ends for any input.
 */
#include "util/string_utils.h"

#include "util/platform_text.h"

#include <algorithm>
#include <array>
#include <boost/tokenizer.hpp>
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

// Each occurrence of the pattern in the text replaced once, left to right.
std::string replacedOnce(const std::string& text, const std::string& pattern,
                         const std::string& replacement) {
    // The search resumes behind each match, so inserted text is not looked at again: "aaa" with
    // "aa" -> "b" gives "ba". The pattern must not be empty, or `from` would stay in place;
    // replaceAll returns early for that.
    std::string result;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(pattern, from)) != std::string::npos;
         from = at + pattern.size()) {
        result.append(text, from, at - from);
        result += replacement;
    }
    result.append(text, from, std::string::npos);
    return result;
}

// How many replacements replaceAll makes before it stops searching again. A shorter replacement
// shrinks the text each time, so it always ends. One of equal length keeps the length but may
// cycle; a longer one may grow the text without end, so its budget also bounds the memory.
std::size_t replacementBudget(std::size_t textLength, std::size_t patternLength,
                              std::size_t replacementLength) {
    constexpr std::size_t least = 10000;
    if (replacementLength < patternLength) {
        return std::numeric_limits<std::size_t>::max();
    }
    // Capped so that the square cannot overflow.
    const std::size_t n = std::min<std::size_t>(textLength, std::size_t(1) << 30) + 1;
    // With equal lengths, a text of 200 characters gets 201 * 201 = 40401 replacements and one of
    // 10 gets the minimum of 10000. With a longer replacement, 1000 characters allow 16 * 1001 =
    // 16016.
    return std::max(least, replacementLength == patternLength ? n * n : 16 * n);
}

// The length test must come first, as the unsigned subtraction would wrap for a text shorter than
// the tail.
bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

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
    if (pattern.empty()) {
        return text;
    }
    // A replacement holding the pattern always leaves an occurrence, so replacing would never
    // end: one pass instead.
    if (replacement.find(pattern) != std::string::npos) {
        return replacedOnce(text, pattern, replacement);
    }
    std::size_t budget = replacementBudget(text.size(), pattern.size(), replacement.size());
    // Searching again from the start after each replacement finds the occurrence that ends
    // first. `done` holds the text before the search position, which holds no occurrence; the
    // rest waits in `pending`, last character first, so a replacement goes back in front of it
    // and is searched again together with the pattern length - 1 characters before it.
    std::string done;
    done.reserve(text.size());
    std::string pending(text.rbegin(), text.rend());
    // For "aab" with "ab" -> "b": `done` grows to "aab", is cut to "a", and "b" returns to
    // `pending`; then "ab" matches again, and the last "b" ends up alone in `done`.
    while (!pending.empty()) {
        done.push_back(pending.back());
        pending.pop_back();
        if (!endsWith(done, pattern)) {
            continue;
        }
        done.resize(done.size() - pattern.size());
        if (budget == 0) {
            // Replacing may have no end here ("aab", "ab" -> "bbaa"): the rest in one pass.
            done += replacement;
            return done + replacedOnce(std::string(pending.rbegin(), pending.rend()), pattern,
                                       replacement);
        }
        --budget;
        // Appended in reverse, so that the replacement's first character is the next one popped.
        pending.append(replacement.rbegin(), replacement.rend());
    }
    return done;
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
