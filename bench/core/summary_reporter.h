#pragma once
// The console report, followed by the figures the benchmarks exist for: the
// slowest and fastest calculation cycle over the rows, and how much the numeric
// text functions cost over the standard conversions they wrap.

#include <benchmark/benchmark.h>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace velmora::bench {

class SummaryReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, as the library's own console report does.
    SummaryReporter();

    void ReportRuns(const std::vector<Run>& runs) override;

    // Prints the summary of what has been reported; call after the runs.
    void printSummary(std::ostream& out) const;

private:
    struct Figure {
        double nanoseconds = 0.0;  // CPU time per iteration: the median when repeated
        std::string label;
    };

    std::map<std::string, Figure> figures_;  // by benchmark name, such as Cycle/index:11
};

}  // namespace velmora::bench
