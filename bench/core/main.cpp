// velmora_bench_core: run it from a Release build (the default preset),
//
//     build/default/bench/core/velmora_bench_core
//
// It runs every benchmark nine times, the repetitions of all benchmarks shuffled
// together so that a burst of load elsewhere on the machine spreads over all of them
// instead of skewing one, and reports the medians; the command line may say
// otherwise (--benchmark_repetitions=..., --benchmark_filter=Cycle and the other
// Google Benchmark flags). It ends with a summary of the figures against the goals.

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/core/summary_reporter.h"

int main(int argc, char** argv)
{
    std::vector<char*> args(argv, argv + argc);
    const auto given = [&](std::string_view flag) {
        return std::ranges::any_of(args,
                                   [&](const char* arg) { return std::string_view(arg).starts_with(flag); });
    };
    // Medians of short repetitions, so that the spread between runs shows and the
    // whole program takes about a minute; each one only where the command line does
    // not say otherwise.
    std::array<std::string, 4> defaults{
        "--benchmark_repetitions=9", "--benchmark_enable_random_interleaving=true",
        "--benchmark_display_aggregates_only=true", "--benchmark_min_time=0.1"};
    for (std::string& flag : defaults) {
        if (!given(flag.substr(0, flag.find('=')))) {
            args.push_back(flag.data());
        }
    }
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);

    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) {
        return 1;
    }
    velmora::bench::SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printSummary(std::cout);
    benchmark::Shutdown();
    return 0;
}
