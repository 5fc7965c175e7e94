#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// A console reporter that also keeps the real time of every benchmark named "side/case", in
// seconds, so that a program can print the ratios of its sides at the end. With repetitions
// the median stands for them; without, the one run.
class SideTimesReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if ((run.run_type == Run::RT_Aggregate && !median) || run.iterations == 0) {
                continue;
            }
            const std::string name = run.run_name.str();
            const std::size_t slash = name.find('/');
            if (slash != std::string::npos) {
                seconds_[name.substr(0, slash)][name.substr(slash + 1)] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            }
        }
    }

protected:
    // The seconds of one side on one case; 0 when that benchmark did not run.
    double seconds(const std::string& side, const std::string& caseName) const {
        const auto s = seconds_.find(side);
        if (s == seconds_.end()) {
            return 0;
        }
        const auto c = s->second.find(caseName);
        return c == s->second.end() ? 0 : c->second;
    }

private:
    std::map<std::string, std::map<std::string, double>> seconds_;
};
