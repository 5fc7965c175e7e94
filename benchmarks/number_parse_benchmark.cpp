// Cost of the strict integer conversion on numbers and on texts that are not numbers (colour
// names reach it for every word), beside the C library's strtol on the same texts.
#include "util/numbers.h"

#include <benchmark/benchmark.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const std::vector<std::string>& texts(bool numbers) {
    static const std::vector<std::string> valid = {"0",   "42",    "+7",         "-128",
                                                   "255", "65535", "2147483647", "-2147483648"};
    static const std::vector<std::string> failing = {"red", "darkolivegreen", "",    "-", "12a",
                                                     " 42", "2147483648",     "0x10"};
    return numbers ? valid : failing;
}

// The same strict rule written over strtol: the whole text, no blanks, within int.
bool strtolParse(const std::string& text, int& value) {
    if (text.empty() || !(text[0] == '+' || text[0] == '-' || (text[0] >= '0' && text[0] <= '9'))) {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    const long parsed = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || end != text.c_str() + text.size() || parsed < INT_MIN || parsed > INT_MAX) {
        return false;
    }
    value = static_cast<int>(parsed);
    return true;
}

template <bool (*parse)(const std::string&, int&)>
void parseTexts(benchmark::State& state) {
    const std::vector<std::string>& cases = texts(state.range(0) != 0);
    for (auto _ : state) {
        for (const std::string& text : cases) {
            int value = 0;
            benchmark::DoNotOptimize(parse(text, value));
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * cases.size()));
    state.SetLabel(state.range(0) != 0 ? "valid" : "failing");
}

}  // namespace

BENCHMARK_TEMPLATE(parseTexts, tryParseInt)->Arg(1)->Arg(0);
BENCHMARK_TEMPLATE(parseTexts, strtolParse)->Arg(1)->Arg(0);

BENCHMARK_MAIN();
