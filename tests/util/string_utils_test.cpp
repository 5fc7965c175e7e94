#include "util/string_utils.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <random>
#include <sstream>

namespace {

using Strings = std::vector<std::string>;

// The plain function pointer limits the table to helpers that take one const std::string& and
// return a new string; in-place helpers need tests of their own.
struct TextCase {
    const char* name;
    std::string (*function)(const std::string&);
    std::string input;
    std::string expected;
};

// unquote and trimAndUnquote differ on unpaired marks. unquote strips a pair or a lone mark but
// leaves "abc with its opening mark, while trimAndUnquote drops a mark from either end by itself,
// so both "a and a" become a. Quoting an empty text gives an empty text, not two marks. The byte
// 0xA0 must survive trim, although some character sets treat it as a blank.
TEST(StringUtils, TrimQuoteAndCaseTable) {
    // clang-format off
    const TextCase cases[] = {
        {"trimLeft blanks only",       trimLeft,          " \t ",        ""},
        {"trimLeft keeps right",       trimLeft,          "\t a ",       "a "},
        {"trimRight blanks only",      trimRight,         " \t",         ""},
        {"trimRight keeps left",       trimRight,         " a \r\n",     " a"},
        {"trim both ends",             trim,              "\t a b \r\n", "a b"},
        {"trim leaves high bytes",     trim,              "\xA0x\xA0",   "\xA0x\xA0"},
        {"unquote one pair",           unquote,           "\"a b\"",     "a b"},
        {"unquote lone mark",          unquote,           "\"",          ""},
        {"unquote open only",          unquote,           "\"abc",       "\"abc"},
        {"unquote two pairs",          unquote,           "\"\"a\"\"",   "\"a\""},
        {"trimAndUnquote both",        trimAndUnquote,    "  \"a\" ",    "a"},
        {"trimAndUnquote mark+blanks", trimAndUnquote,    " \"  ",       ""},
        {"trimAndUnquote start only",  trimAndUnquote,    "\"a",         "a"},
        {"trimAndUnquote end only",    trimAndUnquote,    "a\" ",        "a"},
        {"quote",                      quote,             "a",           "\"a\""},
        {"quote empty",                quote,             "",            ""},
        {"toLower ASCII only",         toLower,           "AbC\xC4",     "abc\xC4"},
        {"toUpper ASCII only",         toUpper,           "aBc\xE4",     "ABC\xE4"},
        {"withoutNewlines",            withoutNewlines,   "a\r\nb\n",    "ab"},
        {"stripLeadingTilde twice",    stripLeadingTilde, "~~a",         "~a"},
        {"stripLeadingTilde inside",   stripLeadingTilde, "a~",          "a~"},
    };
    // clang-format on
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.function(c.input), c.expected);
    }
}

// Three separators in "a,,b," give four fields, the empty ones included, and a lone "," gives two
// empty fields. The empty text is the exception: it gives no field rather than one empty field.
TEST(StringUtils, SplitAtCharacter) {
    struct Case {
        std::string text;
        Strings expected;
    };
    const Case cases[] = {{"a,,b,", {"a", "", "b", ""}}, {"", {}}, {",", {"", ""}}, {"a", {"a"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Strings out;
        EXPECT_EQ(split(out, c.text, ','), static_cast<int>(c.expected.size()));
        EXPECT_EQ(out, c.expected);
    }
}

// split returns the size of the whole output, not the number of fields it added: one old entry
// plus "x" and "y" makes 3. A caller that wants only the new fields has to start with an empty
// vector.
TEST(StringUtils, SplitAppendsAndCountsEarlierEntries) {
    Strings out{"old"};
    EXPECT_EQ(split(out, "x,y", ','), 3);
    EXPECT_EQ(out, (Strings{"old", "x", "y"}));
}

// The last argument decides about runs of delimiters. With true, the ";;" in "a;;b;" counts as one
// break, yet the final ";" still leaves an empty last field, so the count is 3. With false, each
// character of the set ends a field, so ";," puts an empty field between "a" and "b".
TEST(StringUtils, SplitAtDelimiterSet) {
    Strings skipped;
    EXPECT_EQ(split(skipped, "a;;b;", ";,", true), 3);
    EXPECT_EQ(skipped, (Strings{"a", "b", ""}));
    Strings kept;
    EXPECT_EQ(split(kept, "a;,b;", ";,", false), 4);
    EXPECT_EQ(kept, (Strings{"a", "", "b", ""}));
    Strings none;
    EXPECT_EQ(split(none, "", ";", true), 0);
}

// The four fields b, a, b and the empty one leave three distinct entries, and the result is that
// 3, not the number of fields read.
TEST(StringUtils, SplitToSetCollapsesRepeats) {
    std::set<std::string> out;
    EXPECT_EQ(splitToSet(out, "b,a,b,", ','), 3);
    EXPECT_EQ(out, (std::set<std::string>{"", "a", "b"}));
}

// Unlike split, splitList drops empty fields at the start, in the middle and at the end. It
// doesn't trim: " a " keeps its blanks.
TEST(StringUtils, SplitList) {
    EXPECT_EQ(splitList(";a;;b;"), (Strings{"a", "b"}));
    EXPECT_EQ(splitList(" a ; b"), (Strings{" a ", " b"}));
    EXPECT_TRUE(splitList("").empty());
}

// Only the first '=' divides the text, so "a=b=c" gives "a" and "b=c". The result counts the parts
// that aren't empty: "=x" and "abc" both return 1, so the count alone doesn't tell which side was
// filled.
TEST(StringUtils, SplitAtChar) {
    struct Case {
        std::string text, first, second;
        int count;
    };
    const Case cases[] = {
        {"=x", "", "x", 1}, {"a=b=c", "a", "b=c", 2}, {"", "", "", 0}, {"abc", "abc", "", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starting from "stale" shows that both outputs are overwritten, even where the part is
        // empty.
        std::string first = "stale", second = "stale";
        EXPECT_EQ(splitAtChar(first, second, c.text, '='), c.count);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
}

// Separators go only between the joined items, not between the earlier output and the first item:
// "x" becomes "xa,b,c". An empty list adds nothing.
TEST(StringUtils, JoinAppendsToOutput) {
    std::string out = "x";
    join(&out, Strings{"a", "b", "c"}, ',');
    EXPECT_EQ(out, "xa,b,c");
    join(&out, Strings{}, ',');
    EXPECT_EQ(out, "xa,b,c");
    // A null output has to be accepted; the test passes if the call returns.
    join(nullptr, Strings{"a"}, ',');

    std::string fromSet;
    // A std::set iterates in sorted order, so the items come out as a;b although b was given
    // first.
    join(&fromSet, std::set<std::string>{"b", "a"}, ';');
    EXPECT_EQ(fromSet, "a;b");
}

// A replacement can create a new occurrence together with the text around it, and that one is
// replaced too. "aac" with "ac" to "cbb" becomes "acbb", whose new "ac" then gives "cbbbb". In the
// sorting row each step swaps one neighbouring b and a, so three of each need nine replacements to
// reach "aaabbb".
TEST(StringUtils, ReplaceAll) {
    struct Case {
        const char* name;
        std::string text, pattern, replacement, expected;
    };
    // clang-format off
    const Case cases[] = {
        {"created occurrence",  "aab",   "ab", "b",  "b"},
        {"remove every",        "aaa",   "a",  "",   ""},
        {"empty pattern",       "abc",   "",   "x",  "abc"},
        {"longer replacement",  "a.b.c", ".",  "::", "a::b::c"},
        {"no occurrence",       "abc",   "x",  "y",  "abc"},
        // The replacement holds the pattern: one pass instead of an endless loop.
        {"self-containing",     "a-a",   "a",  "aa", "aa-aa"},
        // Longer replacements search again just before the insertion.
        {"longer, rescanned",   "aac",   "ac", "cbb", "cbbbb"},
        {"longer, backwards",   "bbbab", "ba", "aca", "acacacab"},
        {"growing, other pair", "xbay",  "ba", "aabb", "xaabby"},
        {"equal length",        "aab",   "ab", "ba", "baa"},
        {"equal length, sorts", "bbbaaa", "ba", "ab", "aaabbb"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(replaceAll(c.text, c.pattern, c.replacement), c.expected);
    }
}

// The rule as written: search from the start, replace, until nothing is found; nullopt when it
// has not ended after `limit` replacements.
std::optional<std::string> replacedByTheRule(std::string text, const std::string& pattern,
                                             const std::string& replacement, int limit) {
    for (int done = 0;; ++done) {
        // Searching from the start each time finds occurrences that the last replacement created
        // to its left. The pattern must not be empty, since find would then match at 0 on each
        // round.
        const std::size_t at = text.find(pattern);
        if (at == std::string::npos) {
            return text;
        }
        // The limit is tested only once another occurrence is found, so a text that is finished
        // after exactly `limit` replacements is still returned.
        if (done == limit) {
            return std::nullopt;
        }
        text.replace(at, pattern.size(), replacement);
    }
}

TEST(StringUtils, ReplaceAllFollowsTheRuleWhereItEnds) {
    // The fixed seed makes std::mt19937 give the same sequence on each run, so a failing case can
    // be repeated.
    std::mt19937 random(110);
    // Both bounds are included: for (1, 3) the length is 1 + random() % 3, which is 1 to 3. Only
    // three letters are used, so that short patterns occur often.
    const auto randomText = [&random](std::size_t least, std::size_t most) {
        std::string text(least + random() % (most - least + 1), 'a');
        for (char& c : text) {
            c = "abc"[random() % 3];
        }
        return text;
    };
    int compared = 0;
    for (int i = 0; i < 30000; ++i) {
        const std::string text = randomText(0, 12);
        const std::string pattern = randomText(1, 3);
        const std::string replacement = randomText(0, 5);
        const std::optional<std::string> expected =
            replacedByTheRule(text, pattern, replacement, 300);
        // Cases the rule doesn't finish in 300 steps have no reference answer. They include each
        // replacement that holds its pattern, once the pattern occurs in the text; there
        // replaceAll makes a single pass instead.
        if (!expected) {
            continue;
        }
        ++compared;
        ASSERT_EQ(replaceAll(text, pattern, replacement), *expected)
            << "text " << text << ", pattern " << pattern << ", replacement " << replacement;
    }
    // Without this floor the test could pass after skipping nearly all of its 30,000 cases.
    EXPECT_GT(compared, 25000);
}

// Occurrences that take in part of a replacement, found before, after and across it, in texts
// long and short.
TEST(StringUtils, ReplaceAllAcrossReplacements) {
    struct Case {
        const char* name;
        std::string text, pattern, replacement;
    };
    // clang-format off
    const Case cases[] = {
        {"line ends in a run",    "a\r\r\r\nb\r\n\r", "\r\n", "\n"},
        {"run on every line",     [] { std::string t; for (int i = 0; i < 500; ++i) t += "x\r\r\n"; return t; }(),
                                  "\r\n", "\n"},
        {"before and behind",     "aabcc",   "abc",  "b"},
        {"inside, into the text", "abcdcd",  "abcd", "xab"},
        {"behind, not in front",  "aabcd",   "abc",  "b"},
        {"across a removal",      "aaabbb",  "ab",   ""},
        {"starts among the text", "aaabaab", "aab",  "ba"},
        {"long pattern",          "abcabcabdabd", "abcabd", "ab"},
        {"a long chain",          std::string(2000, 'a') + "b", "ab", "b"},
        {"a long chain, growing", std::string(300, 'a') + "c", "ac", "cbb"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(replaceAll(c.text, c.pattern, c.replacement),
                  replacedByTheRule(c.text, c.pattern, c.replacement, 100000));
    }
}

// "bbaa" doesn't contain "ab", so the check for a self-containing replacement can't catch these
// rows. Still the rule runs on: "aab" becomes "abbaa", then "bbaabaa", then "bbabbaaaa", and so
// forth.
TEST(StringUtils, ReplaceAllWithoutEndStops) {
    struct Case {
        const char* name;
        std::string text, pattern, replacement;
    };
    // clang-format off
    const Case cases[] = {
        {"short text",      "aab",                 "ab", "bbaa"},
        {"long text",       std::string(50000, 'a') + "b", "ab", "bbaa"},
        {"many starts",     [] { std::string t; for (int i = 0; i < 20000; ++i) t += "ab"; return t; }(),
                            "ab", "bbaa"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string result = replaceAll(c.text, c.pattern, c.replacement);
        // At least 10,000 replacements by the rule, each two characters longer; the memory
        // stays in proportion to the text.
        EXPECT_GE(result.size(), c.text.size() + 2 * 10000);
        // For "aab" the two bounds are 20,003 and 1,000,300 characters, so the exact stopping
        // point is left open.
        EXPECT_LE(result.size(), 100 * (c.text.size() + 10000));
    }
    // Confirms with the reference that "aab" really is unfinished after 12,000 steps, beyond the
    // 10,000 asked for above.
    EXPECT_EQ(replacedByTheRule("aab", "ab", "bbaa", 12000), std::nullopt);
}

// A 4 KB replacement that recreates the pattern without end: the growth stays within what the
// header promises, a few times the text and the replacement beyond one pass over the text.
TEST(StringUtils, ReplaceAllWithoutEndGrowsBounded) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t occurrences;  // in one pass over the text
    };
    const std::string replacement = std::string(2048, 'b') + std::string(2048, 'a');
    // clang-format off
    const Case cases[] = {
        {"one occurrence", std::string(4095, 'a') + "b", 1},
        {"every pair",     [] { std::string t; for (int i = 0; i < 2048; ++i) t += "ab"; return t; }(),
                           2048},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t onePass = c.text.size() + c.occurrences * (replacement.size() - 2);
        const std::size_t size = replaceAll(c.text, "ab", replacement).size();
        EXPECT_GT(size, onePass);
        EXPECT_LE(size, onePass + 2 * (16 * c.text.size() + 20000 + replacement.size()));
    }
}

// eraseChar, removeChar and removeNewlines change their argument, while replaceChar, withoutChar,
// removeChars and padLeft return the result. The width given to padLeft is a minimum: "1234" stays
// whole at width 3.
TEST(StringUtils, RemovingAndFilling) {
    EXPECT_EQ(replaceChar("a/b/c", '/', '\\'), "a\\b\\c");
    std::string text = "banana";
    EXPECT_EQ(eraseChar(text, 'a'), 3);
    EXPECT_EQ(text, "bnn");
    EXPECT_EQ(eraseChar(text, 'x'), 0);
    EXPECT_EQ(text, "bnn");
    EXPECT_EQ(withoutChar("a-b-", '-'), "ab");
    std::string inPlace = "a-b";
    removeChar(inPlace, '-');
    EXPECT_EQ(inPlace, "ab");
    EXPECT_EQ(removeChars("a1b2c3", "123"), "abc");
    std::string lines = "a\r\nb";
    removeNewlines(lines);
    EXPECT_EQ(lines, "ab");
    EXPECT_EQ(padLeft("7", 3, '0'), "007");
    EXPECT_EQ(padLeft("1234", 3, '0'), "1234");
}

TEST(StringUtils, CharacterTests) {
    EXPECT_FALSE(isBracketChar('|'));
    EXPECT_FALSE(isBracketChar('"'));
    // A lookup with strchr would also match the terminating NUL, so NUL is tested on its own.
    EXPECT_FALSE(isBracketChar('\0'));
    // Looping over a std::string leaves out the literal's terminating NUL, which is no bracket.
    for (char c : std::string("()<>[]{}")) {
        EXPECT_TRUE(isBracketChar(c)) << c;
    }
    EXPECT_TRUE(isIdentifierChar('_'));
    EXPECT_TRUE(isIdentifierChar('7'));
    EXPECT_FALSE(isIdentifierChar('-'));
    EXPECT_FALSE(isIdentifierChar(static_cast<char>(0xE9)));
    EXPECT_TRUE(isAscii(127));
    EXPECT_FALSE(isAscii(128));
    // Where char is signed, 0x80 is -128 and widens to 4294967168; where it is unsigned, it stays
    // 128. Both must be refused.
    EXPECT_FALSE(isAscii(static_cast<unsigned int>(static_cast<char>(0x80))));
    EXPECT_TRUE(isSlash('/'));
    EXPECT_TRUE(isSlash('\\'));
    EXPECT_FALSE(isSlash(':'));
}

// Owns one temporary file per test. SetUp doesn't check that tmpfile succeeded, so each test
// asserts file_ before using it, and TearDown closes it only if it was opened.
class ReadLineFromFile : public ::testing::Test {
protected:
    void SetUp() override { file_ = std::tmpfile(); }
    void TearDown() override {
        if (file_) {
            std::fclose(file_);
        }
    }
    // Writes the content, then reads it back line by line until readLine reports the end, which
    // must leave the last line in place.
    Strings linesOf(const std::string& content) {
        std::fwrite(content.data(), 1, content.size(), file_);
        // C requires a repositioning call between writing to a stream and reading from it; this
        // one also moves back to the first byte.
        std::rewind(file_);
        Strings lines;
        std::string line = "untouched";
        while (readLine(line, file_)) {
            lines.push_back(line);
        }
        // With no lines at all, the text set before the loop must still be there.
        EXPECT_EQ(line, lines.empty() ? "untouched" : lines.back());
        return lines;
    }
    std::FILE* file_ = nullptr;
};

// A returned piece holds at most 4095 characters, so 5000 come back as 4095 and 905. A caller
// can't take each successful call for a complete line.
TEST_F(ReadLineFromFile, LongLineComesBackInPieces) {
    ASSERT_NE(file_, nullptr);
    EXPECT_EQ(linesOf(std::string(5000, 'x') + "\r\n"),
              (Strings{std::string(4095, 'x'), std::string(905, 'x')}));
}

// All carriage returns before the line feed go, not just one. An empty line is returned as "" and
// doesn't end the reading, and a last line without a line feed still counts.
TEST_F(ReadLineFromFile, TrailingCarriageReturnsGo) {
    ASSERT_NE(file_, nullptr);
    EXPECT_EQ(linesOf("a\r\r\nb\r\n\nc"), (Strings{"a", "b", "", "c"}));
    std::string line = "untouched";
    EXPECT_FALSE(readLine(line, nullptr));
    EXPECT_EQ(line, "untouched");
}

// The stream overload takes its arguments in the opposite order and strips a trailing tab as well.
// At the end it leaves the line empty, whereas the file overload keeps the last one.
TEST(StringUtils, ReadLineFromStream) {
    std::istringstream stream("a\r\nb\t\nlast");
    std::string line;
    EXPECT_TRUE(readLine(stream, line));
    EXPECT_EQ(line, "a");
    EXPECT_TRUE(readLine(stream, line));
    EXPECT_EQ(line, "b");
    EXPECT_TRUE(readLine(stream, line));
    EXPECT_EQ(line, "last");
    EXPECT_FALSE(readLine(stream, line));
    EXPECT_EQ(line, "");
}

}  // namespace
