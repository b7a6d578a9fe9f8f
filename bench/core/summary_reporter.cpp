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
    return run.GetAdjustedCPUTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

}  // namespace

SummaryReporter::SummaryReporter()
    : ConsoleReporter(isatty(STDOUT_FILENO) != 0 ? OO_ColorTabular : OO_Tabular)
{}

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
    std::vector<Figure> cycles;
    for (const auto& [name, figure] : figures_) {
        if (name.starts_with("Cycle/")) {
            cycles.push_back(figure);
        }
    }
    const std::ios::fmtflags flags = out.flags();
    const std::streamsize precision = out.precision();
    out << std::fixed
        << "\nSummary: CPU time per call, the median of the repetitions. Goals: a whole cycle\n"
           "under 1000 ns for every row; writeNumber and readNumber within 1.5 times of\n"
           "to_chars and from_chars.\n";
    if (!cycles.empty()) {
        std::ranges::sort(cycles, {}, &Figure::nanoseconds);
        const Figure& fastest = cycles.front();
        const Figure& slowest = cycles.back();
        out << std::setprecision(0) << "  calculation cycle over " << cycles.size() << " rows: fastest "
            << fastest.nanoseconds << " ns (" << fastest.label << "), median "
            << cycles[cycles.size() / 2].nanoseconds << " ns, slowest " << slowest.nanoseconds << " ns ("
            << slowest.label << ")\n";
    }
    const auto ratio = [&](const std::string& ours, const std::string& bare) {
        const auto a = figures_.find(ours);
        const auto b = figures_.find(bare);
        if (a != figures_.end() && b != figures_.end()) {
            out << "  " << ours << " / " << bare << ": " << std::setprecision(2)
                << a->second.nanoseconds / b->second.nanoseconds << " (" << std::setprecision(1)
                << a->second.nanoseconds << " ns against " << b->second.nanoseconds
                << " ns a set of values)\n";
        }
    };
    ratio("WriteNumber", "ToChars");
    ratio("FormatNumber", "ToChars");
    ratio("ReadNumber", "FromChars");
    out.flags(flags);
    out.precision(precision);
}

}  // namespace velmora::bench
