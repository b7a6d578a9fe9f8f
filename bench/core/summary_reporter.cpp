/*
 * Turns the library's stream of benchmark results into a few closing figures. As results are
 * reported they pass through to the console and are also gathered by benchmark name, in
 * nanoseconds whatever unit each was reported in. The closing summary reads only what was
 * gathered, so it has to be printed after the runs, and a benchmark that was filtered out or
 * failed is simply missing from it.
 */
#include "bench/core/summary_reporter.h"

#include <algorithm>
#include <iomanip>
#include <ios>
#include <string>
#include <unistd.h>
#include <vector>

namespace velmora::bench {
namespace {

double nanoseconds(const benchmark::BenchmarkReporter::Run& run)
{
    // The adjusted time is per iteration in the run's own unit, so dividing by that unit's
    // multiplier gives seconds: 0.25 in microseconds becomes 0.25 * 1e9 / 1e6 = 250 ns.
    return run.GetAdjustedCPUTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

}  // namespace

double fastestRepetition(const std::vector<double>& times)
{
    // The minimum of an empty range is undefined, hence the 0.0.
    return times.empty() ? 0.0 : std::ranges::min(times);
}

SummaryReporter::SummaryReporter()
    : ConsoleReporter(isatty(STDOUT_FILENO) != 0 ? OO_ColorTabular : OO_Tabular)
{}

void SummaryReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Skipped before the map lookup below, which would otherwise create an empty entry.
        if (run.error_occurred) {
            continue;
        }
        // With repetitions the aggregates arrive after the single runs and replace
        // them; a run without repetitions is its own median and fastest.
        Figure& figure = figures_[run.run_name.str()];
        figure.label = run.report_label;
        if (run.run_type == Run::RT_Iteration) {
            // Zero means not set yet, so the first repetition stands in until an aggregate
            // overwrites it.
            figure.median = figure.median == 0.0 ? nanoseconds(run) : figure.median;
            figure.fastest = figure.fastest == 0.0 ? nanoseconds(run) : figure.fastest;
        } else if (run.aggregate_name == "median") {
            figure.median = nanoseconds(run);
        } else if (run.aggregate_name == "min") {
            figure.fastest = nanoseconds(run);
        }
    }
}

void SummaryReporter::printSummary(std::ostream& out) const
{
    std::vector<Figure> cycles;
    for (const auto& [name, figure] : figures_) {
        if (name.starts_with("Cycle/")) {
            cycles.push_back(figure);
        }
    }
    const std::ios::fmtflags flags = out.flags();
    const std::streamsize precision = out.precision();
    out << std::fixed << std::setprecision(0)
        << "\nSummary: CPU time per call, the median of the repetitions [the fastest one].\n"
           "Goals: a whole cycle under 1000 ns for every row; writeNumber and readNumber\n"
           "within 1.5 times of to_chars and from_chars.\n";
    if (!cycles.empty()) {
        const auto show = [&](const Figure& figure) {
            out << figure.median << " ns [" << figure.fastest << " ns] " << figure.label;
        };
        std::ranges::sort(cycles, {}, &Figure::median);
        out << "  calculation cycle over " << cycles.size() << " rows:\n    slowest ";
        show(cycles.back());
        out << "\n    median  ";
        // With an even number of rows this is the upper of the middle two: index 2 of 4.
        show(cycles[cycles.size() / 2]);
        out << "\n    fastest ";
        show(cycles.front());
        out << '\n';
    }
    const auto ratio = [&](const std::string& ours, const std::string& bare) {
        const auto a = figures_.find(ours);
        const auto b = figures_.find(bare);
        // A filter on the command line can leave out either side, and then the ratio is not
        // printed.
        if (a != figures_.end() && b != figures_.end()) {
            out << "  " << ours << " / " << bare << ": " << std::setprecision(2)
                << a->second.median / b->second.median << " [" << a->second.fastest / b->second.fastest
                << "] (" << std::setprecision(0) << a->second.median << " ns against " << b->second.median
                << " ns for the set of values)\n";
        }
    };
    ratio("WriteNumber", "ToChars");
    ratio("FormatNumber", "ToChars");
    ratio("ReadNumber", "FromChars");
    // The caller's stream gets back the format it had before fixed and setprecision changed it.
    out.flags(flags);
    out.precision(precision);
}

}  // namespace velmora::bench
