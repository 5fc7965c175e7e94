#include "util/regex_syntax.h"

#include <boost/regex.hpp>
#include <functional>
#include <stdexcept>

namespace {

// Asked this many times in a row about one character, the parser is going round in circles; it
// asks a few times at most otherwise.
constexpr std::size_t loopRepeats = 32;

// What the traits below know of the parse under way on this thread.
struct ParseWatch {
    const char* begin = nullptr;
    const char* end = nullptr;
    // Characters the parser may still classify before the parse counts as endless.
    std::size_t lookupsLeft = 0;
    // The character classified last, and how many times in a row.
    const char* last = nullptr;
    std::size_t repeats = 0;
    // The character to be answered "no '?'" once, right after a loop was broken.
    const char* noQuestionAt = nullptr;
};

thread_local ParseWatch watch;

struct ParserLoops {};

// Boost.Regex's own traits, watching where the parser classifies characters: it hands them over
// in place, so a character's address is its position in the text.
//
// After a possessive quantifier Boost 1.74 skips comment groups in a loop that stops only at a
// quantifier, at a '(' and at the end of the text; at any other character it asks about that
// character for ever ("a++(?#)b"). Seeing this, the traits answer '(' once and "no '?'" for the
// character after it: the loop then stops as before a '(' that opens no comment, and the parser
// goes on from that character, with true answers, as it does for the text without those comment
// groups.
class LoopBreakingTraits : public boost::regex_traits<char> {
public:
    boost::regex_constants::syntax_type syntax_type(const char& c) const {
        if (watch.lookupsLeft == 0) {
            throw ParserLoops();
        }
        --watch.lookupsLeft;
        const char* at = &c;
        if (!std::less_equal<const char*>()(watch.begin, at) ||
            !std::less<const char*>()(at, watch.end)) {
            return boost::regex_traits<char>::syntax_type(c);
        }
        if (at == watch.noQuestionAt) {
            watch.noQuestionAt = nullptr;
            return boost::regex_constants::syntax_char;
        }
        watch.noQuestionAt = nullptr;
        watch.repeats = at == watch.last ? watch.repeats + 1 : 1;
        watch.last = at;
        if (watch.repeats == loopRepeats) {
            watch.repeats = 0;
            watch.noQuestionAt = at + 1;
            return boost::regex_constants::syntax_open_mark;
        }
        return boost::regex_traits<char>::syntax_type(c);
    }
};

}  // namespace

bool isValidRegex(const std::string& pattern) {
    watch = ParseWatch{};
    watch.begin = pattern.data();
    watch.end = pattern.data() + pattern.size();
    // A few lookups per character, and a broken loop's repeats for every few characters at most;
    // anything beyond is another endless parse.
    watch.lookupsLeft = 64 * (pattern.size() + 16);
    try {
        const boost::basic_regex<char, LoopBreakingTraits> expression(pattern);
    } catch (const ParserLoops&) {
        return false;
    } catch (const std::runtime_error&) {
        return false;
    }
    return true;
}
