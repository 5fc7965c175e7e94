/*
 * Checks that tclQuote and tclEscape turn a text into a single Tcl word that reads back as the
 * same bytes. A table fixes the exact spelling of chosen words. A second test then writes the
 * words for many texts into files in a temporary folder, has tclsh8.6 read them as script, list
 * and eval input, and compares the values it reports in hex. That test needs a shell that can
 * start tclsh8.6.
 */
#include "util/tcl_quote.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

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
        {"quote end-of-file byte",      tclQuote,  "a\x1a" "b",  "a\\032b"},
        {"quote it before a digit",     tclQuote,  "\x1a" "5",   "\\0325"},
        {"quote it with a blank",       tclQuote,  "a \x1a",     "a\\ \\032"},
        {"escape end-of-file byte",     tclEscape, "\x1a",       "\\032"},
    };
    // clang-format on
    for (const QuoteCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.function(c.text), c.expected);
    }
}

// Gives two lowercase digits per byte, high half first, as Tcl's binary encode hex does: 0xC4
// becomes "c4". The loop variable must be unsigned, since a negative char would index before the
// digit table.
std::string hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (const unsigned char c : bytes) {
        text += digits[c >> 4];
        text += digits[c & 15];
    }
    return text;
}

// Reads the words back three ways: as words of a sourced script file, as the elements of one
// list text and as the argument of a command run by eval. Each value is written as 'x' and its
// bytes in hex, one a line, after a line with the count.
const char* const readBack = R"tcl(
set dir [lindex $argv 0]
proc slurp {name} {
    set f [open $name r]
    fconfigure $f -translation binary
    set data [read $f]
    close $f
    return $data
}
proc report {out label values} {
    puts $out "$label [llength $values]"
    foreach v $values {
        puts $out "x[binary encode hex [encoding convertto iso8859-1 $v]]"
    }
}
set sourced {}
source -encoding iso8859-1 [file join $dir words.tcl]
set listed [slurp [file join $dir list.txt]]
set evaluated {}
foreach line [lrange [split [slurp [file join $dir lines.txt]] \n] 0 end-1] {
    if {[catch {eval "set v $line"} v]} {
        set v "error: $v"
    }
    lappend evaluated $v
}
set out [open [file join $dir results.txt] w]
fconfigure $out -translation binary
report $out sourced $sourced
report $out listed $listed
report $out evaluated $evaluated
close $out
)tcl";

// Every single byte and a few hundred random texts, mostly of the characters Tcl treats
// specially, go through the real interpreter and come back byte for byte.
TEST(TclQuoting, InterpreterReadsTheWordsBack) {
    std::vector<std::string> texts = {""};
    // The counter is an int because an unsigned char would wrap to 0 and never reach 256.
    for (int c = 0; c < 256; ++c) {
        texts.emplace_back(1, static_cast<char>(c));
    }
    std::mt19937 random(113);
    // The length is given because the text contains a NUL, at which a plain literal would end. The
    // literal is split after \0 so that the following 0 isn't taken into the octal escape. The 19
    // bytes are 16 up to \x1a, the NUL, and "0x", which could be misread after an escape.
    const std::string specials(
        "{}[]$;\\\"# \t\n\r\v\f\x1a\0"
        "0x",
        19);
    for (int i = 0; i < 400; ++i) {
        // Lengths run from 0 to 24. Each character is a special one about half the time and
        // otherwise the low byte of a random number, so bytes above 127 occur as well.
        std::string text(random() % 25, ' ');
        for (char& c : text) {
            c = random() % 2 ? specials[random() % specials.size()] : static_cast<char>(random());
        }
        texts.push_back(text);
    }
    struct Word {
        std::string name;
        std::string text;
        std::string word;
    };
    std::vector<Word> words;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        words.push_back({"tclQuote of text " + std::to_string(i), texts[i], tclQuote(texts[i])});
        // The escaped empty text is no word at all.
        if (!texts[i].empty()) {
            words.push_back(
                {"tclEscape of text " + std::to_string(i), texts[i], tclEscape(texts[i])});
        }
    }
    const TempFolder folder;
    std::string script;
    std::string list;
    std::string lines;
    // The three files use different separators, so each catches other mistakes. A word with a bare
    // line feed would split in two in lines.txt, and one with a bare blank would add an element to
    // the list.
    for (const Word& w : words) {
        script += "lappend sourced " + w.word + "\n";
        list += w.word + " ";
        lines += w.word + "\n";
    }
    folder.write("words.tcl", script);
    folder.write("list.txt", list);
    folder.write("lines.txt", lines);
    folder.write("read_back.tcl", readBack);
    // Both output streams go to log.txt, so that the interpreter's own message can be shown when
    // the run fails.
    const std::string command = "tclsh8.6 '" + folder.path("read_back.tcl") + "' '" +
                                folder.root().string() + "' > '" + folder.path("log.txt") +
                                "' 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_EQ(status, 0) << "tclsh8.6 (Debian package tcl8.6) failed or is missing:\n"
                         << folder.read("log.txt");

    std::istringstream results(folder.read("results.txt"));
    // The labels must stand in the order in which the script writes its reports, as the results
    // are read in one pass.
    for (const char* label : {"sourced", "listed", "evaluated"}) {
        SCOPED_TRACE(label);
        std::string readLabel;
        std::size_t count = 0;
        results >> readLabel >> count;
        // A wrong label means that reading is out of step, and all later comparisons would be
        // meaningless.
        ASSERT_EQ(readLabel, label);
        EXPECT_EQ(count, words.size());
        // Runs to the reported count rather than to words.size(), so that the next label is still
        // found when the counts differ; the check inside keeps the index within words.
        for (std::size_t i = 0; i < count; ++i) {
            std::string value;
            results >> value;
            if (i < words.size()) {
                // The leading x keeps an empty value visible: its line is "x", while a blank line
                // would be skipped by >> and shift all the values after it.
                EXPECT_EQ(value, "x" + hex(words[i].text))
                    << words[i].name << ", word hex " << hex(words[i].word);
            }
        }
    }
}

}  // namespace
