#include "bench/core/summary_reporter.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace velmora::bench {
namespace {

double nanoseconds(const benchmark::BenchmarkReporter::Run& run)
{
    return run.GetAdjustedCPUTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

}  // namespace

SummaryReporter::SummaryReporter() : ConsoleReporter(isatty(STDOUT_FILENO) != 0 ? OO_ColorTabular : OO_Tabular) {}

void SummaryReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred) {
            continue;
        }
        // With repetitions the median arrives after the single runs and replaces
        // them; a run without repetitions is its own figure.
        if (run.run_type == Run::RT_Aggregate ? run.aggregate_name == "median"
                                              : !figures_.contains(run.run_name.str())) {
            figures_[run.run_name.str()] = Figure{nanoseconds(run), run.report_label};
        }
    }
}

void SummaryReporter::printSummary(std::ostream& out) const
{
    std::vector<std::pair<std::string, Figure>> cycles;
    for (const auto& [name, figure] : figures_) {
        if (name.starts_with("Cycle/")) {
            cycles.emplace_back(name, figure);
        }
    }
    std::array<char, 256> line{};
    out << "\nSummary: CPU time per call, the median of the repetitions. Goals: a whole cycle\n"
           "under 1000 ns for every row; writeNumber and readNumber within 1.5 times of\n"
           "to_chars and from_chars.\n";
    if (!cycles.empty()) {
        std::sort(cycles.begin(), cycles.end(),
                  [](const auto& a, const auto& b) { return a.second.nanoseconds < b.second.nanoseconds; });
        const auto& fastest = cycles.front();
        const auto& slowest = cycles.back();
        const auto& middle = cycles[cycles.size() / 2];
        std::snprintf(line.data(), line.size(),
                      "  calculation cycle over %zu rows: fastest %.0f ns (%s), median %.0f ns, "
                      "slowest %.0f ns (%s)\n",
                      cycles.size(), fastest.second.nanoseconds, fastest.second.label.c_str(),
                      middle.second.nanoseconds, slowest.second.nanoseconds, slowest.second.label.c_str());
        out << line.data();
    }
    const auto ratio = [&](const char* ours, const char* bare) {
        const auto a = figures_.find(ours);
        const auto b = figures_.find(bare);
        if (a == figures_.end() || b == figures_.end()) {
            return;
        }
        std::snprintf(line.data(), line.size(), "  %s / %s: %.2f (%.1f ns against %.1f ns a set of values)\n",
                      ours, bare, a->second.nanoseconds / b->second.nanoseconds, a->second.nanoseconds,
                      b->second.nanoseconds);
        out << line.data();
    };
    ratio("WriteNumber", "ToChars");
    ratio("FormatNumber", "ToChars");
    ratio("ReadNumber", "FromChars");
}

}  // namespace velmora::bench
