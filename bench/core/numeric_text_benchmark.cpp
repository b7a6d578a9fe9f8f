// writeNumber and readNumber against the standard conversions they wrap, on the
// same values: results the cycle typically writes, and the exponent forms. Each
// iteration converts the whole set, so the two sides of a ratio do the same work.

#include <array>
#include <benchmark/benchmark.h>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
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

// Each benchmark copies the values into an array whose address escapes to the
// optimiser, and clobbers memory on every iteration, so that the values are read
// afresh each time and no conversion can be folded. Google Benchmark 1.7.1's
// DoNotOptimize on a modifiable double is miscompiled by GCC 12 (the value it hands
// on is not the one it was given), so DoNotOptimize here only ever sees constants,
// strings and the results.

void writeNumber(benchmark::State& state)
{
    std::array values = kValues;
    benchmark::DoNotOptimize(values.data());
    for (auto _ : state) {
        benchmark::ClobberMemory();
        for (const double value : values) {
            std::string text = velmora::writeNumber(value);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

// The inline-buffer writer the cycle uses: writeNumber without its std::string, so
// the difference between the two is the allocation of texts beyond 15 characters.
void formatNumber(benchmark::State& state)
{
    std::array values = kValues;
    benchmark::DoNotOptimize(values.data());
    for (auto _ : state) {
        benchmark::ClobberMemory();
        for (const double value : values) {
            velmora::ShortText text = velmora::formatNumber(value);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

void toChars(benchmark::State& state)
{
    std::array values = kValues;
    benchmark::DoNotOptimize(values.data());
    std::array<char, 32> buffer{};
    for (auto _ : state) {
        benchmark::ClobberMemory();
        for (const double value : values) {
            const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                              std::chars_format::general, 15);
            benchmark::DoNotOptimize(result.ptr);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

void readNumber(benchmark::State& state)
{
    std::vector<std::string> texts = writtenTexts();
    benchmark::DoNotOptimize(texts.data());
    for (auto _ : state) {
        benchmark::ClobberMemory();
        for (const std::string& text : texts) {
            const double value = velmora::readNumber(text);
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}

void fromChars(benchmark::State& state)
{
    std::vector<std::string> texts = writtenTexts();
    benchmark::DoNotOptimize(texts.data());
    for (auto _ : state) {
        benchmark::ClobberMemory();
        for (const std::string& text : texts) {
            double value = 0.0;
            const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
            const double read = value;
            benchmark::DoNotOptimize(read);
            benchmark::DoNotOptimize(result.ptr);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}

}  // namespace

BENCHMARK(writeNumber)->Name("WriteNumber")->ComputeStatistics("min", velmora::bench::fastestRepetition);
BENCHMARK(formatNumber)->Name("FormatNumber")->ComputeStatistics("min", velmora::bench::fastestRepetition);
BENCHMARK(toChars)->Name("ToChars")->ComputeStatistics("min", velmora::bench::fastestRepetition);
BENCHMARK(readNumber)->Name("ReadNumber")->ComputeStatistics("min", velmora::bench::fastestRepetition);
BENCHMARK(fromChars)->Name("FromChars")->ComputeStatistics("min", velmora::bench::fastestRepetition);
