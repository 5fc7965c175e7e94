#include "util/tcl_quote.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct QuoteCase {
    const char* name;
    std::string (*function)(const std::string&);
    std::string text;
    std::string expected;
};

TEST(TclQuoting, Table) {
    // clang-format off
    const QuoteCase cases[] = {
        {"quote empty",                 tclQuote,  "",           "{}"},
        {"quote plain",                 tclQuote,  "abc",        "abc"},
        {"quote closing bracket",       tclQuote,  "a]b",        "a]b"},
        {"quote blank",                 tclQuote,  "a b",        "{a b}"},
        {"quote dollar",                tclQuote,  "a$b",        "{a$b}"},
        {"quote semicolon",             tclQuote,  "a;b",        "{a;b}"},
        {"quote brackets",              tclQuote,  "a[b]",       "{a[b]}"},
        {"quote tab",                   tclQuote,  "a\tb",       "{a\tb}"},
        {"quote vertical tab",          tclQuote,  "a\vb",       "{a\vb}"},
        {"quote form feed",             tclQuote,  "a\fb",       "{a\fb}"},
        {"quote brace",                 tclQuote,  "a{b",        "a\\{b"},
        {"quote brace and blank",       tclQuote,  "a b{",       "a\\ b\\{"},
        {"quote line feed",             tclQuote,  "x\ny",       "x\\ny"},
        {"quote carriage return",       tclQuote,  "x\ry",       "x\\ry"},
        {"quote backslash",             tclQuote,  "a\\b",       "a\\\\b"},
        {"quote leading hash",          tclQuote,  "#x",         "\\#x"},
        {"quote inner hash",            tclQuote,  "x#",         "x#"},
        {"quote quote marks",           tclQuote,  "\"a\"",      "\\\"a\""},
        {"quote leading hash, blank",   tclQuote,  "#a b",       "\\#a\\ b"},
        {"quote closing brace",         tclQuote,  "}",          "\\}"},
        {"escape closing bracket",      tclEscape, "a]b",        "a]b"},
        {"escape specials",             tclEscape, "\t $;[\\{}", "\\\t\\ \\$\\;\\[\\\\\\{\\}"},
        {"escape line ends",            tclEscape, "a\r\nb",     "a\\r\\nb"},
        {"escape other control",        tclEscape, "a\x01" "b",  "a\x01" "b"},
        {"escape hash and quote inside",tclEscape, "x#\"",       "x#\""},
        {"escape leading quote",        tclEscape, "\"x",        "\\\"x"},
        {"escape empty",                tclEscape, "",           ""},
    };
    // clang-format on
    for (const QuoteCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.function(c.text), c.expected);
    }
}

}  // namespace
