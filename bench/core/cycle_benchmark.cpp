// One whole calculation cycle, passes included, for every row of the catalogue at
// the entries of the worked example: circle 20, casts 3.

#include <benchmark/benchmark.h>
#include <string>
#include <string_view>

#include "bench/core/summary_reporter.h"
#include "core/catalogue.h"
#include "core/cycle.h"

namespace {

void cycleOfRow(benchmark::State& state)
{
    const velmora::SpellRule& rule = velmora::spellRule(static_cast<int>(state.range(0)));
    state.SetLabel(std::string(rule.description));
    std::string_view circle = "20";
    std::string_view casts = "3";
    try {
        (void)velmora::runCalculationCycle(rule, circle, casts);
    } catch (const velmora::CalculationFailure& failure) {
        state.SkipWithError(failure.what());
        return;
    }
    for (auto _ : state) {
        // The entry texts are opaque to the optimiser, as the window's would be.
        benchmark::DoNotOptimize(circle);
        benchmark::DoNotOptimize(casts);
        velmora::ResultTexts texts = velmora::runCalculationCycle(rule, circle, casts);
        benchmark::DoNotOptimize(texts);
    }
}

}  // namespace

BENCHMARK(cycleOfRow)
    ->Name("Cycle")
    ->ArgName("index")
    ->DenseRange(0, velmora::kSpellCount - 1)
    ->ComputeStatistics("min", velmora::bench::fastestRepetition);
