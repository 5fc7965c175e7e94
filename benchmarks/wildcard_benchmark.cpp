// Cost of the wildcard matcher on file-name filters, beside glibc's fnmatch called for each
// alternative of the filter until one matches; and the time and memory of one long run of stars
// that fails. A table of nanoseconds per name and their ratio follows the usual output.
#include "benchmarks/side_times_reporter.h"
#include "util/wildcard.h"

#include <benchmark/benchmark.h>
#include <fnmatch.h>
#include <malloc.h>
#include <sys/resource.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

namespace {

// Bytes held on the heap now and at most since the last reset, to weigh one call.
std::atomic<std::size_t> heapInUse{0};
std::atomic<std::size_t> heapPeak{0};

void noteAllocation(void* block) {
    const std::size_t now = heapInUse += malloc_usable_size(block);
    std::size_t peak = heapPeak.load();
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
    }
}

}  // namespace

// Not inlined, so that the compiler does not pair these with the library's own versions.
__attribute__((noinline)) void* operator new(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block) {
        throw std::bad_alloc();
    }
    noteAllocation(block);
    return block;
}

__attribute__((noinline)) void operator delete(void* block) noexcept {
    if (block) {
        heapInUse -= malloc_usable_size(block);
        std::free(block);
    }
}

void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}

namespace {

constexpr std::size_t nameCount = 10000;

// File names as a symbol folder holds them: words in mixed case, digits, a few extensions in
// either case, no folders. Drawn from a fixed seed so every run sees the same names.
const std::vector<std::string>& fileNames() {
    static const std::vector<std::string> names = [] {
        const char* words[] = {"resistor", "Cap",   "pin",  "GND",   "lm317", "OpAmp",
                               "conn",     "Diode", "ic",   "RELAY", "bus",   "vcc",
                               "Header",   "xtal",  "Fuse", "led"};
        const char* separators[] = {"", "_", "-", "_"};
        const char* extensions[] = {".sym", ".sym", ".sym", ".lib", ".lib",  ".vy",
                                    ".txt", ".SYM", ".Lib", ".bak", ".sym2", ""};
        std::mt19937 random(1234);
        std::vector<std::string> result;
        result.reserve(nameCount);
        while (result.size() < nameCount) {
            std::string name;
            const unsigned wordCount = 1 + random() % 3;
            for (unsigned w = 0; w < wordCount; ++w) {
                if (w > 0) {
                    name += separators[random() % 4];
                }
                std::string word = words[random() % 16];
                if (random() % 5 == 0) {
                    word[0] = static_cast<char>(word[0] ^ 0x20);  // the other case, for letters
                }
                name += word;
            }
            const unsigned digits = random() % 4;
            for (unsigned d = 0; d < digits; ++d) {
                name += static_cast<char>('0' + random() % 10);
            }
            name += extensions[random() % 12];
            result.push_back(name);
        }
        return result;
    }();
    return names;
}

struct Filter {
    const char* label;
    const char* pattern;
    bool caseSensitive;
};

const Filter filters[] = {
    {"one extension", "*.sym", false},
    {"three extensions", "*.sym,*.lib,*.vy", false},
    {"three, exact case", "*.sym,*.lib,*.vy", true},
    {"six extensions", "*.sym,*.lib,*.vy,*.txt,*.bak,*.dat", false},
    {"range and star", "[a-c]*.sym", false},
    {"digit before ext", "*[0-9].sym,*[0-9].lib", false},
    {"question marks", "?a*,??n*.lib", false},
    {"word inside", "*pin*.sym,*cap*", false},
};

std::vector<std::string> alternatives(const std::string& pattern) {
    std::vector<std::string> result(1);
    for (const char c : pattern) {
        if (c == ',') {
            result.emplace_back();
        } else {
            result.back() += c;
        }
    }
    return result;
}

// The matcher's case rule is that of fnmatch with FNM_CASEFOLD in the "C" locale; there is no
// escape character.
int fnmatchFlags(bool caseSensitive) {
    return FNM_NOESCAPE | (caseSensitive ? 0 : FNM_CASEFOLD);
}

void matcher(benchmark::State& state, const Filter& filter) {
    const std::vector<std::string>& names = fileNames();
    const std::string pattern = filter.pattern;
    std::size_t matches = 0;
    for (auto _ : state) {
        matches = 0;
        for (const std::string& name : names) {
            matches += matchPattern(pattern, name, filter.caseSensitive) ? 1 : 0;
        }
        benchmark::DoNotOptimize(matches);
    }
    state.counters["matches"] = static_cast<double>(matches);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * names.size()));
}

void fnmatchEach(benchmark::State& state, const Filter& filter) {
    const std::vector<std::string>& names = fileNames();
    const std::vector<std::string> parts = alternatives(filter.pattern);
    const int flags = fnmatchFlags(filter.caseSensitive);
    std::size_t matches = 0;
    for (auto _ : state) {
        matches = 0;
        for (const std::string& name : names) {
            for (const std::string& part : parts) {
                if (fnmatch(part.c_str(), name.c_str(), flags) == 0) {
                    ++matches;
                    break;
                }
            }
        }
        benchmark::DoNotOptimize(matches);
    }
    state.counters["matches"] = static_cast<double>(matches);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * names.size()));
}

std::string repeated(const std::string& piece, std::size_t count) {
    std::string result;
    for (std::size_t i = 0; i < count; ++i) {
        result += piece;
    }
    return result;
}

// One failing match of 5,000 "*a" and a last star against 10,000 'a'; with a set that holds a
// ',' the whole search over stars and positions runs. Heap peak of the call and the process's
// peak resident size afterwards.
void longStarRun(benchmark::State& state, const char* tail) {
    const std::string pattern = repeated("*a", 5000) + tail;
    const std::string text(10000, 'a');
    for (auto _ : state) {
        heapPeak = heapInUse.load();
        const std::size_t before = heapInUse;
        benchmark::DoNotOptimize(matchPattern(pattern, text, false));
        state.counters["heap_peak_MB"] = static_cast<double>(heapPeak - before) / 1e6;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["max_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1e3;
}

// Prints the nanoseconds per name of both sides and their ratio at the end.
class RatioReporter final : public SideTimesReporter {
public:
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-20s %12s %12s %8s\n", "filter", "matcher ns", "fnmatch ns", "ratio");
        for (const Filter& filter : filters) {
            const double ours = seconds("matcher", filter.label) * 1e9 / nameCount;
            const double theirs = seconds("fnmatch", filter.label) * 1e9 / nameCount;
            if (ours > 0 && theirs > 0) {
                std::printf("%-20s %12.1f %12.1f %8.2f\n", filter.label, ours, theirs,
                            ours / theirs);
            }
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    for (const Filter& filter : filters) {
        benchmark::RegisterBenchmark((std::string("matcher/") + filter.label).c_str(), matcher,
                                     filter);
        benchmark::RegisterBenchmark((std::string("fnmatch/") + filter.label).c_str(), fnmatchEach,
                                     filter);
    }
    benchmark::RegisterBenchmark("long star run/fails", longStarRun, "*b")
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("long star run/full search", longStarRun, "*b[,]")
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
