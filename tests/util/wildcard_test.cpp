#include "util/wildcard.h"
#include "util/regex_syntax.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <utility>

namespace {

struct MatchCase {
    const char* pattern;
    const char* text;
    bool matches;         // without caseSensitive
    bool matchesExactly;  // with caseSensitive
};

TEST(MatchPattern, Table) {
    // clang-format off
    const MatchCase cases[] = {
        {"*.txt",      "a.txt",   true,  true},
        {"*.txt",      ".txt",    true,  true},
        {"*.txt",      "a.txt2",  false, false},
        {"*",          "",        true,  true},
        {"?",          "",        false, false},
        {"*.h,*.cpp",  "x.cpp",   true,  true},
        {"*.h,*.cpp",  "y.H",     true,  false},
        {"*.h,*.cpp",  "y.c",     false, false},
        {"a,",         "a",       true,  true},
        {"a,",         "",        true,  true},
        {",x",         "",        true,  true},
        {",x",         "x",       true,  true},
        {"",           "",        true,  true},
        {"",           "a",       false, false},
        {"[]",         "",        true,  true},   // matchPattern's own rule
        {"[]",         "a",       false, false},
        {"a?c",        "abc",     true,  true},
        {"a?c",        "ac",      false, false},
        {"*a*b",       "xaxb",    true,  true},
        {"a*",         "a",       true,  true},
        {"a*",         "abc",     true,  true},
        {"[a-c]x",     "bx",      true,  true},
        {"[a-c]x",     "Bx",      true,  false},
        {"[c-a]x",     "bx",      true,  true},
        {"[c-a]x",     "Bx",      true,  false},
        {"[a-c]x",     "dx",      false, false},
        {"[!a]",       "!",       true,  true},
        {"[!a]",       "a",       true,  true},
        {"[!a]",       "b",       false, false},
        {"[a-]",       "a",       false, false},  // ']' is the range's bound: the set stays open
        {"[ab",        "a",       false, false},
        {"q[a,b]c",    "b]c",     true,  true},   // the next alternative starts inside the set
        {"q[a,b]c",    "q,c",     true,  true},
        {"[*?]",       "?",       true,  true},
        {"[*?]",       "x",       false, false},
        {"A",          "a",       true,  false},
        {"**x",        "abx",     true,  true},
        {"x**",        "x",       true,  true},
        {"*x*,y",      "y",       true,  true},
        {"*x*,y",      "ay",      false, false},
        {"a*b,*c",     "abc",     true,  true},
        {"*,a",        "",        true,  true},
    };
    // clang-format on
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " ~ " + c.text);
        EXPECT_EQ(matchPattern(c.pattern, c.text, false), c.matches);
        EXPECT_EQ(matchPattern(c.pattern, c.text, true), c.matchesExactly);
    }
}

TEST(WildcardMatch, EmptySetMatchesNothing) {
    const std::string pattern = "[]";
    const std::string empty;
    EXPECT_FALSE(
        wildcardMatch(pattern.data(), pattern.size(), empty.data(), 0, false, empty.data(), 0));
}

TEST(WildcardMatch, AlternativesRestartAtTheWholeText) {
    // The text run starts inside the whole text; the second alternative sees the whole text.
    const std::string pattern = "c,ab";
    const std::string whole = "ab";
    EXPECT_TRUE(wildcardMatch(pattern.data(), pattern.size(), whole.data() + 1, 1, false,
                              whole.data(), whole.size()));
}

TEST(WildcardMatch, LongListsOfAlternatives) {
    // Each alternative is tried once against the whole text, not once per length a '*' tries.
    std::string pattern;
    for (int i = 0; i < 40; ++i) {
        pattern += "*.x" + std::to_string(i) + "*,";
    }
    pattern += "*.last";
    const std::string name(200, 'n');
    EXPECT_FALSE(matchPattern(pattern, name, false));
    EXPECT_TRUE(matchPattern(pattern, name + ".x39y", false));
    EXPECT_TRUE(matchPattern(pattern, name + ".LAST", false));
}

TEST(WildcardMatch, FirstRunAndWholeTextAreApartAtAStar) {
    // The star after the set is reached in the first run "b" (and fails there) and again, at the
    // same offset, in the whole text after the restart at the ',' inside the set.
    const std::string pattern = "*[b,]*A";
    const std::string first = "b";
    const std::string whole = "]a";
    EXPECT_TRUE(wildcardMatch(pattern.data(), pattern.size(), first.data(), first.size(), false,
                              whole.data(), whole.size()));
    EXPECT_FALSE(wildcardMatch(pattern.data(), pattern.size(), first.data(), first.size(), true,
                               whole.data(), whole.size()));
}

std::string repeated(const std::string& piece, std::size_t count) {
    std::string result;
    result.reserve(piece.size() * count);
    for (std::size_t i = 0; i < count; ++i) {
        result += piece;
    }
    return result;
}

TEST(MatchPattern, DeepPatterns) {
    // One star per text character, far more than a call stack holds frames for.
    const std::size_t deep = 100000;
    const std::string stars = repeated("*a", deep);
    EXPECT_TRUE(matchPattern(stars, std::string(deep, 'a'), true));
    EXPECT_TRUE(matchPattern(stars + "b", std::string(deep, 'a') + "B", false));
    // Failing means trying every split of the text among the stars, which takes time quadratic
    // in the length: kept shorter.
    const std::size_t wide = 2000;
    EXPECT_FALSE(matchPattern(repeated("*a", wide) + "b", std::string(wide, 'a'), false));
    EXPECT_TRUE(matchPattern(repeated("*a", wide) + "b,*", std::string(wide, 'a'), false));
}

TEST(MatchPattern, ManyStarsInOneAlternative) {
    const std::string pattern = "*a*a*a*a*a*a*b";
    const std::string as(80, 'a');
    EXPECT_FALSE(matchPattern(pattern, as, false));
    EXPECT_FALSE(matchPattern(pattern, as, true));
    EXPECT_TRUE(matchPattern(pattern, as + "b", true));
    EXPECT_TRUE(matchPattern(pattern, std::string(80, 'A') + "B", false));
    EXPECT_FALSE(matchPattern(pattern, std::string(80, 'A') + "B", true));
    EXPECT_FALSE(matchPattern(pattern + ",*a*a*a*a*a*a*c", as, false));
    EXPECT_TRUE(matchPattern(pattern + ",*a*a*a*a*a*a*c", as + "c", false));
}

// The matcher and its sets as the rules read, step by step and recursively at every '*':
// exponential, but the plain statement to hold the matcher to on small inputs. The character
// comparisons are the library's, which their own tests cover.
namespace reference {

int matchBracket(const char* p, std::size_t n, char ch, bool caseSensitive) {
    bool found = false;
    std::size_t count = 1;
    while (count < n) {
        if (p[count] == ']') {
            return found ? static_cast<int>(count + 1) : 0;
        }
        if (n - count >= 3 && p[count + 1] == '-') {
            if (!found) {
                found = ::charInRange(ch, p[count], p[count + 2], caseSensitive);
            }
            count += 3;
        } else {
            if (!found) {
                found = ::charEqual(ch, p[count], caseSensitive);
            }
            ++count;
        }
    }
    return 0;
}

bool match(const char* p, std::size_t n, const char* t, std::size_t m, bool caseSensitive,
           const char* whole, std::size_t wholeLength) {
    while (n > 0) {
        bool next = false;
        if (*p == '*') {
            if (match(p + 1, n - 1, t, m, caseSensitive, whole, wholeLength)) {
                return true;
            }
            if (m > 0) {
                ++t;
                --m;
                continue;
            }
            next = true;
        } else if (*p == ',') {
            if (m == 0) {
                return true;
            }
            ++p;
            --n;
            t = whole;
            m = wholeLength;
        } else if (*p == '?') {
            if (m > 0) {
                ++p, --n, ++t, --m;
            } else {
                next = true;
            }
        } else if (*p == '[') {
            const int k = m > 0 ? matchBracket(p, n, *t, caseSensitive) : 0;
            if (k > 0) {
                p += k, n -= static_cast<std::size_t>(k), ++t, --m;
            } else {
                next = true;
            }
        } else if (m > 0 && ::charEqual(*p, *t, caseSensitive)) {
            ++p, --n, ++t, --m;
        } else {
            next = true;
        }
        if (next) {
            const void* comma = std::memchr(p, ',', n);
            if (!comma) {
                return false;
            }
            const std::size_t skipped =
                static_cast<std::size_t>(static_cast<const char*>(comma) - p) + 1;
            p += skipped;
            n -= skipped;
            t = whole;
            m = wholeLength;
        }
    }
    return m == 0;
}

}  // namespace reference

std::string randomText(std::mt19937& random, const char* alphabet, std::size_t maxLength) {
    const std::size_t size = std::strlen(alphabet);
    std::string text(std::uniform_int_distribution<std::size_t>(0, maxLength)(random), ' ');
    for (char& c : text) {
        c = alphabet[std::uniform_int_distribution<std::size_t>(0, size - 1)(random)];
    }
    return text;
}

// A pattern of pieces: stars, commas, '?', letters of both cases, a high byte, and sets that
// hold ranges, ',' and ']' or stay open.
std::string randomPattern(std::mt19937& random, std::size_t maxPieces) {
    const char* pieces[] = {"*", "*", "*", ",", ",", "?", "a", "A", "b", "\xE9", "[", "["};
    std::string pattern;
    const std::size_t count = std::uniform_int_distribution<std::size_t>(0, maxPieces)(random);
    for (std::size_t i = 0; i < count; ++i) {
        const char* piece = pieces[std::uniform_int_distribution<std::size_t>(0, 11)(random)];
        pattern += piece;
        if (*piece == '[') {
            pattern += randomText(random, "a,-b]A\xE9", 3);
            if (random() % 4 != 0) {
                pattern += ']';
            }
        }
    }
    return pattern;
}

TEST(WildcardMatch, AgreesWithTheStepwiseRules) {
    const char textAlphabet[] = "aaAb,]-[\xE9";
    std::mt19937 random(20240611);
    int withoutSets = 0;
    int withSets = 0;
    for (int i = 0; i < 100000; ++i) {
        // Pieces mostly, a third of them around a set that holds a ','; sometimes any run of the
        // special characters.
        std::string pattern =
            i % 5 == 0 ? randomText(random, "***,,??[[]]-aAb\xE9", 12) : randomPattern(random, 9);
        if (i % 3 == 1) {
            pattern.insert(random() % (pattern.size() + 1),
                           "[" + randomText(random, "a-", 1) + ",b]*");
        }
        const std::string whole = randomText(random, textAlphabet, 7);
        // Mostly the whole text itself, sometimes a first run of its own.
        const std::string first = i % 4 == 0 ? randomText(random, textAlphabet, 4) : whole;
        const bool caseSensitive = i % 3 == 0;
        const bool expected =
            reference::match(pattern.data(), pattern.size(), first.data(), first.size(),
                             caseSensitive, whole.data(), whole.size());
        const bool actual = wildcardMatch(pattern.data(), pattern.size(), first.data(),
                                          first.size(), caseSensitive, whole.data(), whole.size());
        ASSERT_EQ(actual, expected)
            << "pattern \"" << pattern << "\" first \"" << first << "\" whole \"" << whole
            << "\" caseSensitive " << caseSensitive;
        if (expected) {
            ++(pattern.find('[') == std::string::npos ? withoutSets : withSets);
        }
    }
    // Both kinds of pattern matched often enough for the comparison to mean something.
    EXPECT_GT(withoutSets, 2000);
    EXPECT_GT(withSets, 2000);
}

TEST(MatchPattern, LongRunsOfStarsThatFail) {
    // Each star could take any of the text positions; failing must not try their combinations
    // nor keep more than a bit per star and position.
    const std::string as(10000, 'a');
    const std::string stars = repeated("*a", 5000) + "*b";
    EXPECT_FALSE(matchPattern(stars, as, false));
    EXPECT_FALSE(matchPattern(stars, as, true));
    EXPECT_TRUE(matchPattern(stars, as + "B", false));
    // A set holding a ',' starts an alternative in its middle, which only some failures reach:
    // such a pattern takes the full search over every star and position.
    const std::size_t count = 600;
    const std::string tangled = repeated("*a", count) + "*b[,]";
    EXPECT_FALSE(matchPattern(tangled, std::string(2 * count, 'a'), false));
    EXPECT_TRUE(matchPattern(tangled, "]", false));
    EXPECT_TRUE(matchPattern(tangled, std::string(2 * count, 'a') + "b,", true));
}

TEST(MatchBracket, SpanAndMembership) {
    struct Case {
        const char* set;
        char ch;
        bool caseSensitive;
        int expected;
    };
    // clang-format off
    const Case cases[] = {
        {"[abc]x", 'b', false, 5},
        {"[abc]x", 'd', false, 0},
        {"[a-c]",  'C', false, 5},
        {"[a-c]",  'C', true,  0},
        {"[]",     'a', false, 0},
        {"[a",     'a', false, 0},
        {"[a-]",   'a', false, 0},
        {"[a-]b]", 'b', false, 6},   // 'a'-']' is a range, then 'b'
        {"[-a]",   '-', false, 4},   // a leading '-' is a member
        {"[a-]",   '^', false, 0},   // inside the range, but the set is open
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.set) + " " + c.ch);
        const std::string set = c.set;
        EXPECT_EQ(matchBracket(set.data(), set.size(), c.ch, c.caseSensitive), c.expected);
    }
}

TEST(CharInRange, SignedBytesAndLetters) {
    EXPECT_TRUE(charInRange('b', 'a', 'c', true));
    EXPECT_TRUE(charInRange('b', 'c', 'a', true));
    EXPECT_FALSE(charInRange('B', 'a', 'c', true));
    EXPECT_TRUE(charInRange('B', 'a', 'c', false));
    // Only when all three are letters does case fold: '[' lies between 'Z' and 'a' as it is.
    EXPECT_TRUE(charInRange('[', 'A', 'z', true));
    EXPECT_TRUE(charInRange('a', 'A', 'Z', false));
    EXPECT_FALSE(charInRange('a', 'A', 'Z', true));
    EXPECT_FALSE(charInRange('a', '0', 'Z', false));
    // Bytes from 0x80 up sort below 0x00.
    EXPECT_TRUE(charInRange('\xE9', '\x80', '\x01', true));
    EXPECT_FALSE(charInRange('\xE9', '\x01', '\x7F', true));
}

TEST(CharEqual, CaseRule) {
    EXPECT_TRUE(charEqual('a', 'A', false));
    EXPECT_FALSE(charEqual('a', 'A', true));
    EXPECT_FALSE(charEqual('\xE4', '\xC4', false));
}

TEST(SkipPastComma, MovesOrLeavesUntouched) {
    const char text[] = "ab,cd";
    const char* cursor = text;
    std::size_t remaining = 5;
    EXPECT_TRUE(skipPastComma(cursor, remaining));
    EXPECT_EQ(cursor, text + 3);
    EXPECT_EQ(remaining, 2u);
    EXPECT_FALSE(skipPastComma(cursor, remaining));
    EXPECT_EQ(cursor, text + 3);
    EXPECT_EQ(remaining, 2u);
    // Only the given length is searched.
    cursor = text;
    remaining = 2;
    EXPECT_FALSE(skipPastComma(cursor, remaining));
}

TEST(IsValidRegex, SyntaxErrorsAreFalse) {
    EXPECT_TRUE(isValidRegex("a+b"));
    EXPECT_TRUE(isValidRegex(""));
    EXPECT_TRUE(isValidRegex("[a-z]*\\.txt"));
    EXPECT_FALSE(isValidRegex("("));
    EXPECT_FALSE(isValidRegex("*"));
    EXPECT_FALSE(isValidRegex("[z-a]"));
}

}  // namespace
