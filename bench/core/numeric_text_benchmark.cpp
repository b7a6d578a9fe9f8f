// writeNumber and readNumber against the standard conversions they wrap, on the
// same values: results the cycle typically writes, and the exponent forms. Each
// iteration converts the whole set, so the two sides of a ratio do the same work.

#include <array>
#include <benchmark/benchmark.h>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/core/summary_reporter.h"
#include "core/numeric_text.h"

namespace {

constexpr std::array kValues{
    12.666666666666666,   // 760 / 60, written 12.6666666666667
    57.99999999999993,    // three times a length read back from its text
    19.0,                 // a whole number after a pass
    0.5,                  // a half a pass keeps
    9.857142857142858,    // a mana
    18.94736842105263,    // casts per 4 hours
    -21.571428571428573,  // a mana at a negative circle level
    0.0,                  // no casts
    1e15,                 // the first value in exponent form
    5e-5,                 // a magnitude small enough for the exponent form
};

// The texts writeNumber writes for kValues; from_chars reads them as they are.
std::vector<std::string> writtenTexts()
{
    std::vector<std::string> texts;
    texts.reserve(kValues.size());
    for (const double value : kValues) {
        texts.push_back(velmora::writeNumber(value));
    }
    return texts;
}

// Runs `convert` over every input on each iteration. Both sides of every ratio go
// through this one loop, so they differ only in the conversion. The inputs' address
// escapes to the optimiser and memory is clobbered on every iteration, so the inputs
// are read afresh each time and no conversion can be folded. Google Benchmark
// 1.7.1's DoNotOptimize on a modifiable double is miscompiled by GCC 12 (the value it
// hands on is not the one it was given), so it only ever sees const results here.
template <class Inputs, class Convert>
void convertEach(benchmark::State& state, Inputs inputs, Convert convert)
{
    benchmark::DoNotOptimize(inputs.data());
    for (auto _ : state) {
        benchmark::ClobberMemory();
        for (const auto& input : inputs) {
            const auto result = convert(input);
            benchmark::DoNotOptimize(result);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(inputs.size()));
}

void writeNumber(benchmark::State& state)
{
    convertEach(state, kValues, [](double value) { return velmora::writeNumber(value); });
}

// The inline-buffer writer the cycle uses: writeNumber without its std::string, so
// the difference between the two is the allocation of texts beyond 15 characters.
void formatNumber(benchmark::State& state)
{
    convertEach(state, kValues, [](double value) { return velmora::formatNumber(value); });
}

void toChars(benchmark::State& state)
{
    std::array<char, 32> buffer{};
    convertEach(state, kValues, [&buffer](double value) {
        return std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general,
                             15)
            .ptr;
    });
}

void readNumber(benchmark::State& state)
{
    convertEach(state, writtenTexts(), [](const std::string& text) { return velmora::readNumber(text); });
}

void fromChars(benchmark::State& state)
{
    convertEach(state, writtenTexts(), [](const std::string& text) {
        double value = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    });
}

}  // namespace

BENCHMARK(writeNumber)->Name("WriteNumber")->ComputeStatistics("min", velmora::bench::fastestRepetition);
BENCHMARK(formatNumber)->Name("FormatNumber")->ComputeStatistics("min", velmora::bench::fastestRepetition);
BENCHMARK(toChars)->Name("ToChars")->ComputeStatistics("min", velmora::bench::fastestRepetition);
BENCHMARK(readNumber)->Name("ReadNumber")->ComputeStatistics("min", velmora::bench::fastestRepetition);
BENCHMARK(fromChars)->Name("FromChars")->ComputeStatistics("min", velmora::bench::fastestRepetition);
