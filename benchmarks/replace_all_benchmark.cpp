// Cost of replaceAll on ordinary texts, where no replacement makes a new occurrence, beside a
// plain find-and-append loop and boost::replace_all_copy on the same texts. The outputs of the
// three are checked to agree first; a table of microseconds per text set and the ratios to the
// loop follows the usual output.
#include "benchmarks/side_times_reporter.h"
#include "util/string_utils.h"

#include <benchmark/benchmark.h>
#include <boost/algorithm/string/replace.hpp>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

// One or more texts with the pattern and replacement used on each of them.
struct Case {
    // Second half of the benchmark's name and key of its time in the table, so no two cases may
    // share a label.
    const char* label;
    std::vector<std::string> texts;
    std::string pattern;
    std::string replacement;
};

// Searches on from the end of each match, so inserted text is never scanned again. The pattern
// must not be empty: from moves on by its size, and with a size of 0 the loop would not end.
std::string plainLoop(const std::string& text, const std::string& pattern,
                      const std::string& replacement) {
    std::string result;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(pattern, from)) != std::string::npos;
         from = at + pattern.size()) {
        result.append(text, from, at - from);
        result += replacement;
    }
    // The rest after the last match, or the whole text when nothing matched. After a match at the
    // very end from equals the size, which append accepts and adds nothing.
    result.append(text, from, std::string::npos);
    return result;
}

std::string boostReplace(const std::string& text, const std::string& pattern,
                         const std::string& replacement) {
    return boost::replace_all_copy(text, pattern, replacement);
}

// Drawn from fixed seeds, so that every run sees the same texts.
std::string words(std::mt19937& random, std::size_t least, std::size_t most) {
    static const char* const pool[] = {"value", "10k",  "footprint", "R_0805", "net", "VCC",
                                       "GND",   "pin",  "clock",     "data",   "bus", "enable",
                                       "reset", "0.1u", "device",    "pins"};
    std::string text;
    // Both bounds are included: for 20 and 60 the remainder of 41 is 0 to 40, so 20 to 60. Whole
    // words are added until this length is reached, so the text can end up to 9 characters beyond
    // it.
    const std::size_t length = least + random() % (most - least + 1);
    while (text.size() < length) {
        if (!text.empty()) {
            text += ' ';
        }
        text += pool[random() % 16];
    }
    return text;
}

std::vector<Case> makeCases() {
    std::vector<Case> cases;
    // One generator feeds the cases in turn, so an added or dropped draw changes the texts of all
    // later cases.
    std::mt19937 random(42);

    std::string attributes;
    while (attributes.size() < 100 * 1024) {
        attributes += "R" + std::to_string(random() % 1000) + "=" + words(random, 20, 60) + "\n";
    }
    // No word of the pool holds a '%', so this measures the search and the copy alone.
    cases.push_back({"100 KB, pattern absent", {attributes}, "%ROOT%", "/opt/vysp/tools-2.1"});

    std::vector<std::string> commands;
    for (int i = 0; i < 1000; ++i) {
        const std::string n = std::to_string(random() % 1000);
        // Two matches per line, each growing from 6 to 19 characters, so a result is 26 longer
        // than its text.
        commands.push_back("%ROOT%/bin/netlister -g spice -o net_" + n +
                           ".cir %ROOT%/designs/board_" + n + ".sch");
    }
    cases.push_back({"1,000 command lines", commands, "%ROOT%", "/opt/vysp/tools-2.1"});

    std::string crlf;
    while (crlf.size() < 1024 * 1024) {
        crlf += words(random, 10, 70) + "\r\n";
    }
    cases.push_back({"1 MB, CR LF -> LF", {crlf}, "\r\n", "\n"});

    std::vector<std::string> paths;
    for (int i = 0; i < 10000; ++i) {
        std::string path = "C:\\Users\\designer\\projects";
        // The initialiser draws once, for 0 to 3 extra folders; a path thus has 5 to 8 backslashes
        // to replace, at unchanged length.
        for (unsigned depth = random() % 4; depth > 0; --depth) {
            path += "\\board_" + std::to_string(random() % 100);
        }
        paths.push_back(path + "\\symbols\\part_" + std::to_string(random() % 10000) + ".sym");
    }
    cases.push_back({"10,000 paths, \\ -> /", paths, "\\", "/"});

    std::vector<std::string> shortTexts;
    // Three of the seven entries hold the pattern, so many texts come back unchanged.
    static const char* const shortPool[] = {"REF", "U", "REFDES", "value", "R", "REF_", "pin"};
    for (int i = 0; i < 1000; ++i) {
        shortTexts.push_back(shortPool[random() % 7] + std::to_string(random() % 100));
    }
    cases.push_back({"1,000 short texts, REF", shortTexts, "REF", "ID_"});

    std::string dense;
    while (dense.size() < 100 * 1024) {
        // Numbers of one to three digits put a match at every second to fourth character.
        dense += std::to_string(random() % 1000) + ",";
    }
    cases.push_back({"100 KB dense, , -> ;", {dense}, ",", ";"});
    return cases;
}

const std::vector<Case>& allCases() {
    static const std::vector<Case> cases = makeCases();
    return cases;
}

using Replace = std::string (*)(const std::string&, const std::string&, const std::string&);

// One iteration covers all texts of the case, so the time is per text set and includes creating
// and destroying each result.
void replaceTexts(benchmark::State& state, const Case& c, Replace replace) {
    for (auto _ : state) {
        for (const std::string& text : c.texts) {
            benchmark::DoNotOptimize(replace(text, c.pattern, c.replacement));
        }
    }
}

struct Side {
    // First half of the benchmark's name. It must hold no '/', because the reporter splits at the
    // first one; a label may, as that of the paths does.
    const char* name;
    Replace replace;
};

const Side sides[] = {{"replaceAll", replaceAll}, {"loop", plainLoop}, {"boost", boostReplace}};

// Prints the microseconds per text set of each side and their ratios at the end.
class RatioReporter final : public SideTimesReporter {
public:
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-24s %12s %10s %10s %12s %10s\n", "text", "replaceAll us", "loop us",
                    "boost us", "ours/loop", "boost/loop");
        for (const Case& c : allCases()) {
            const double ours = seconds("replaceAll", c.label) * 1e6;
            const double loop = seconds("loop", c.label) * 1e6;
            const double boost = seconds("boost", c.label) * 1e6;
            // A benchmark left out by a filter has time 0; its row is skipped, which also avoids
            // dividing by zero.
            if (ours > 0 && loop > 0 && boost > 0) {
                std::printf("%-24s %12.1f %10.1f %10.1f %12.2f %10.2f\n", c.label, ours, loop,
                            boost, ours / loop, boost / loop);
            }
        }
    }
};

// The three sides must agree on every text, or their times compare different work.
bool outputsAgree(const Case& c) {
    // The loop is the reference, and the first difference ends the check.
    for (const std::string& text : c.texts) {
        const std::string expected = plainLoop(text, c.pattern, c.replacement);
        for (const Side& side : sides) {
            if (side.replace(text, c.pattern, c.replacement) != expected) {
                std::fprintf(stderr, "%s differs from the loop on \"%s\"\n", side.name, c.label);
                return false;
            }
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Checked before anything is registered, so a disagreement exits with 1 and no times are
    // printed.
    for (const Case& c : allCases()) {
        if (!outputsAgree(c)) {
            return 1;
        }
        for (const Side& side : sides) {
            // Finalize looks the times up by these same two strings, so the form "side/label" must
            // stay.
            benchmark::RegisterBenchmark((std::string(side.name) + "/" + c.label).c_str(),
                                         replaceTexts, c, side.replace)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
