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

}  // namespace

// Without a '#' there is no comment group and Boost's parser always finishes: on such texts the
// answer is Boost's own, however the parser walks them.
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
        bool accepted = true;
        try {
            const boost::regex expression(pattern);
        } catch (const std::runtime_error&) {
            accepted = false;
        }
        ASSERT_EQ(isValidRegex(pattern), accepted) << pattern;
    }
}
