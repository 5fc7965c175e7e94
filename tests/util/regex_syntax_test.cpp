#include "util/regex_syntax.h"
#include "util/wildcard.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(RegexSyntax, WithoutComments) {
    struct Case {
        const char* name;
        std::string pattern;
        std::string expected;
    };
    // clang-format off
    const Case cases[] = {
        {"comment",              "a(?#note)b",        "ab"},
        {"empty comment",        "a++(?#)b",          "a++b"},
        {"several",              "(?#x)a(?#y)(?#z)",  "a"},
        {"ends at first paren",  "a(?#(x)y)",         "ay)"},
        {"unclosed",             "a(?#open",          "a"},
        {"escaped paren",        "\\(?#)",            "\\(?#)"},
        {"escaped backslash",    "\\\\(?#)a",         "\\\\a"},
        {"in a set",             "[(?#)]",            "[(?#)]"},
        {"set, leading bracket", "[](?#)]x(?#)",      "[](?#)]x"},
        {"negated set",          "[^](?#)](?#)",      "[^](?#)]"},
        {"named class in set",   "[[:alpha:](?#)]",   "[[:alpha:](?#)]"},
        {"escape in set",        "[\\](?#)](?#)",     "[\\](?#)]"},
        {"quoted",               "\\Q(?#)\\E(?#)",    "\\Q(?#)\\E"},
        {"quoted to the end",    "\\Q(?#)",           "\\Q(?#)"},
        {"no comment",           "(?:a)(?=b)",        "(?:a)(?=b)"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(withoutRegexComments(c.pattern), c.expected);
    }
}

// Boost.Regex 1.74's parser goes round for ever on a possessive quantifier followed by a comment
// group; those expressions are judged without their comments, every other one as Boost judges
// it.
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

}  // namespace
