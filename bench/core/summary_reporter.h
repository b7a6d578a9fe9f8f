#pragma once
// The console report, followed by the figures the benchmarks exist for: the
// slowest and fastest calculation cycle over the rows, and how much the numeric
// text functions cost over the standard conversions they wrap. Each figure is given
// twice: the median of the repetitions, and the fastest repetition, which a burst
// of load elsewhere on the machine can only slow down and so shows the cost of the
// code itself most steadily.

#include <benchmark/benchmark.h>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace velmora::bench {

// The statistic each benchmark adds, so that the summary can show the fastest
// repetition: ->ComputeStatistics("min", fastestRepetition).
double fastestRepetition(const std::vector<double>& times);

class SummaryReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, as the library's own console report does.
    SummaryReporter();

    void ReportRuns(const std::vector<Run>& runs) override;

    // Prints the summary of what has been reported; call after the runs.
    void printSummary(std::ostream& out) const;

private:
    struct Figure {
        // CPU time per iteration; a run without repetitions is both.
        double median = 0.0;
        double fastest = 0.0;
        std::string label;
    };

    std::map<std::string, Figure> figures_;  // by benchmark name, such as Cycle/index:11
};

}  // namespace velmora::bench
