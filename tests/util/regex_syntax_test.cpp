#include "util/regex_syntax.h"

#include <gtest/gtest.h>
#include <boost/regex.hpp>

#include <iterator>
#include <random>
#include <stdexcept>
#include <string>

namespace {

// Boost.Regex 1.74's parser goes round for ever on comment groups after a possessive quantifier
// with more expression after them; those expressions are judged without these comment groups,
// every other one as Boost judges it.
TEST(RegexSyntax, ValidityAlwaysReturns) {
    struct Case {
        const char* pattern;
        bool valid;
    };
    // clang-format off
    const Case cases[] = {
        {"a++(?#)b",          true},
        {"a?+(?#)b",          true},
        {"x*+(?#c)y",         true},
        {"a{2}+(?#)b",        true},
        {"a++(?#)(?#x)b",     true},
        {"(?x)a++ (?#) b",    true},
        {"a++(?#)b)",         false},  // unmatched ')' once the comment is gone
        {"a++(?#)b(",         false},
        {"a++(?#)[b",         false},
        {"[x]++(?#)\\Q(?#)",  true},
        {"a++(?#)",           true},
        {"a++(?#)*",          false},
        {"a*(?#)?",           false},  // Boost's own answer: the comment ends the quantifier
        {"a*?",               true},
        {"a(?#)*",            true},
        {"(?#)*",             false},
        {"a+b",               true},
        {"",                  true},
        {"[a-z]*\\.txt",      true},
        {"(",                 false},
        {"*",                 false},
        {"[z-a]",             false},
        {"a**",               false},
        {"(?<n>a)\\k<n>",     true},
        {"\\(?#)",            false},  // an escaped '(' opens no comment
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(isValidRegex(c.pattern), c.valid);
    }
}

// Where the parser goes round, the rest of the text is read as Boost reads it: a '[' taken by
// "\c", a group name, an x-mode comment and a "(?#" inside a group name open no set or comment.
// The expected value is Boost's for the text without the comment group after the quantifier.
TEST(RegexSyntax, LoopingExpressionsReadAsBoostReadsThem) {
    struct Case {
        const char* name;
        std::string pattern;
        bool valid;
    };
    // clang-format off
    const Case cases[] = {
        {"control character",         "\\c[++(?#)b",               true},
        {"control character, then )", "\\c[++(?#)b)",              false},
        {"set in a group name",       "(?<[>)++(?#)b",             true},
        {"group name referred to",    "(?<[>)++(?#)b\\k<[>",       true},
        {"unknown group name",        "(?<[>)++(?#)b\\k<]>",       false},
        {"x-mode comment",            "(?x)#[\na++(?#)b",          true},
        {"x-mode comment, then [",    "(?x)#[\na++(?#)b[",         false},
        {"comment in a group name",   "(?'(?#'a)a++(?#)b",         true},
        {"that name referred to",     "(?'(?#'a)a++(?#)b\\k'(?#'", true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isValidRegex(c.pattern), c.valid);
    }
}

// Boost's own answer, through its plain interface.
bool boostAccepts(const std::string& pattern) {
    try {
        const boost::regex expression(pattern);
    } catch (const std::runtime_error&) {
        return false;
    }
    return true;
}

// Each row names the text without its runs by hand; the expected answer is Boost's on that text.
// Where nothing is taken out, the text is read as Boost reads it: a "++" inside a set, a quote,
// a comment or a name is no quantifier, and x mode ends where Boost ends it.
TEST(RegexSyntax, RunsAfterPossessivesAreTakenOut) {
    struct Case {
        const char* name;
        std::string pattern;
        std::string withoutRuns;
    };
    // clang-format off
    const Case cases[] = {
        {"comment group",                   "a++(?#)b",                   "a++b"},
        {"control character",               "\\c[++(?#)b",                "\\c[++b"},
        {"set in a group name",             "(?<[>)++(?#)b",              "(?<[>)++b"},
        {"x-mode comment before",           "(?x)#[\na++(?#)b",           "(?x)#[\na++b"},
        {"comment in a group name",         "(?'(?#'a)a++(?#)b",          "(?'(?#'a)a++b"},
        {"empty quote, then ?",             "|a++\\Q\\E?",                "|a++?"},
        {"empty quote after assertions",    "$\\<$|a++\\Q\\E?",           "$\\<$|a++?"},
        {"x-mode comment, then ?",          "()(?x)|b?+#\n?",             "()(?x)|b?+?"},
        {"comment, x-mode comment",         "(?#)()(?x)|b?+#\n?",         "(?#)()(?x)|b?+?"},
        {"x-mode comment after ++",         "(?x)|b++#\n?",               "(?x)|b++?"},
        {"lazy possessive",                 "a*?+(?#)b",                  "a*?+b"},
        {"x-mode space before +",           "(?x)a* +(?#)b",              "(?x)a* +b"},
        {"mixed run",                       "(?x)a++ (?#) #c\n \\Q\\E b", "(?x)a++b"},
        {"unclosed comment group",          "a++(?#b",                    "a++"},
        {"range with white space",          "a{ 1 , 2 }+(?#)b",           "a{ 1 , 2 }+b"},
        {"after a quote",                   "\\Qa+\\E++(?#)b",            "\\Qa+\\E++b"},
        {"after a hexadecimal escape",      "\\x{2b}++(?#)b",             "\\x{2b}++b"},
        {"after a named character",         "\\N{space}++(?#)b",          "\\N{space}++b"},
        {"after a named backreference",     "(?<[>a)\\k<[>++(?#)b",       "(?<[>a)\\k<[>++b"},
        {"number before R& in a condition", "(?(0R&\\Q)\n++(?#1)|",       "(?(0R&\\Q)\n++|"},
        {"number before a condition name",  "(?<n>a)(?(1<\\Q>)a++(?#)b)", "(?<n>a)(?(1<\\Q>)a++b)"},
        {"options after P",                 "(?Px)a++ (?#)b",             "(?Px)a++b"},
        {"options after P, then ?",         "(?Px)|a++#\n?",              "(?Px)|a++?"},
        {"z quotes a group name",           "(?z[z)++(?#)b",              "(?z[z)++b"},
        {"z ends a quoted name",            "(?<[>a)\\k'[z++(?#)b",       "(?<[>a)\\k'[z++b"},
        {"group named between z's",         "a(?z+[?zd++(?#)\xff",        "a(?z+[?zd++\xff"},
        {"inline flag set",                 "(?ix-s)a++ (?#)b",           "(?ix-s)a++b"},
        {"[: at a range's end is a [",      "[!-[:x:]++(?#)b]",           "[!-[:x:]++b]"},
        {"[= at a range's end is a [",      "[!-[=x=]++(?#)b]",           "[!-[=x=]++b]"},
        {"] first, then a range",           "[]-a]++(?#)b",               "[]-a]++b"},
        {"in a set",                        "[a++(?#)b]",                 "[a++(?#)b]"},
        {"] first in a set",                "[]a++(?#)b]",                "[]a++(?#)b]"},
        {"] first in a negated set",        "[^]a++(?#)b]",               "[^]a++(?#)b]"},
        {"escaped ] in a set",              "[\\]a++(?#)b]",              "[\\]a++(?#)b]"},
        {"control ] in a set",              "[\\c]a++(?#)b]",             "[\\c]a++(?#)b]"},
        {"[. at a range's end",             "[!-[.x.]++(?#)b]",           "[!-[.x.]++(?#)b]"},
        {"class name in a set",             "[[:alpha:]a++(?#)b]",        "[[:alpha:]a++(?#)b]"},
        {"in a quote",                      "\\Qa++(?#)b",                "\\Qa++(?#)b"},
        {"in a comment group",              "(?#a++)(?#)b",               "(?#a++)(?#)b"},
        {"in an x-mode comment",            "(?x)#a++(?#)b",              "(?x)#a++(?#)b"},
        {"escaped # in x mode",             "(?x)a++\\#(?#)b",            "(?x)a++\\#(?#)b"},
        {"space outside x mode",            "a++ (?#)b",                  "a++ (?#)b"},
        {"x mode ended by (?-x)",           "(?x)(?-x)a++ (?#)b",         "(?x)(?-x)a++ (?#)b"},
        {"x mode of a (?x:) group",         "(?x:a)a++ (?#)b",            "(?x:a)a++ (?#)b"},
        {"x mode ends with its group",      "((?x)a)a++ (?#)b",           "((?x)a)a++ (?#)b"},
        {"{ as a literal",                  "a{x}+(?#)?",                 "a{x}+(?#)?"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(withoutRunsAfterPossessives(c.pattern), c.withoutRuns);
        EXPECT_EQ(isValidRegex(c.pattern), boostAccepts(c.withoutRuns));
    }
}

// Every element kind after every possessive form, at the top and inside a group, before what
// upsets Boost most: more expression, a quantifier, another run, the group's or the text's end.
TEST(RegexSyntax, EachStatelessElementAfterEachPossessive) {
    const char* const possessives[] = {"a*+", "a++", "a?+", "a{2}+", "a{1,}+", "a{1,3}+", "a*?+"};
    struct Element {
        const char* text;
        bool xMode;
    };
    const Element elements[] = {
        {"(?#c)", false}, {"(?#)", false}, {"\\Q\\E", false},
        {" \t\n", true},  {"#c\n", true},  {"#c", true},  // the last one runs to the text's end
    };
    struct Follower {
        const char* text;
        const char* withoutRun;
    };
    const Follower followers[] = {{"b", "b"}, {"?", "?"},     {"+", "+"},
                                  {"*", "*"}, {"{2}", "{2}"}, {"|b", "|b"},
                                  {"", ""},   {"(?#)b", "b"}, {"\\Q\\Eb", "b"}};
    struct Around {
        const char* before;
        const char* after;
    };
    const Around arounds[] = {{"", ""}, {"|", ""}, {"()", ""}, {"(", ")"}};
    for (const Around& around : arounds) {
        for (const Element& element : elements) {
            const std::string head = std::string(around.before) + (element.xMode ? "(?x)" : "");
            const bool toTheEnd = std::string(element.text) == "#c";
            for (const char* possessive : possessives) {
                for (const Follower& follower : followers) {
                    const std::string pattern =
                        head + possessive + element.text + follower.text + around.after;
                    const std::string withoutRuns =
                        toTheEnd ? head + possessive
                                 : head + possessive + follower.withoutRun + around.after;
                    SCOPED_TRACE(pattern);
                    EXPECT_EQ(withoutRunsAfterPossessives(pattern), withoutRuns);
                    EXPECT_EQ(isValidRegex(pattern), boostAccepts(withoutRuns));
                }
            }
        }
    }
}

}  // namespace

// Random texts of Boost's tokens, without '#', on which Boost's parser finishes (the seed is
// fixed; a text could still put an empty quote or x-mode white space after a possessive
// quantifier): on each the answer is Boost's own on the whole text.
TEST(RegexSyntax, AgreesWithBoostWhereItsParserFinishes) {
    const char* const pieces[] = {
        "a",     "b",    "(",         ")",   "?",   "+",   "++",   "*",   "{",    "}",    "{2}",
        "{1,",   ",",    "[",         "]",   "^",   "-",   "\\",   "\\c", "\\Q",  "\\E",  "(?x)",
        "(?-x)", "(?x:", "(?i)",      "(?<", "(?'", "'",   ">",    "<",   "(?P<", "(?P=", "\\k<",
        "\\g{",  "\\x{", "(?(",       "(?|", "(?:", "(?=", "(?<=", "(*",  "|",    ":",    "=",
        "\n",    " ",    "[:alpha:]", ".",   "$",   "\\1", "(?R)"};
    std::mt19937 random(16);
    for (int i = 0; i < 2000; ++i) {
        std::string pattern;
        for (unsigned count = 1 + random() % 10; count > 0; --count) {
            pattern += pieces[random() % std::size(pieces)];
        }
        ASSERT_EQ(isValidRegex(pattern), boostAccepts(pattern)) << pattern;
    }
}
