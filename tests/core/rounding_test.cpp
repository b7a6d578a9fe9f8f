// Display rounding: each pass keeps the whole part and goes up only when the
// fraction, computed on the binary double, reaches the pass's threshold.

#include <array>
#include <gtest/gtest.h>
#include <span>
#include <string>
#include <string_view>

#include "core/failure.h"
#include "core/rounding.h"
#include "tests/core/cycle_checks.h"

namespace velmora {
namespace {

struct NamedPass {
    const char* name;
    RoundingRule rule;
};

constexpr NamedPass kMana{"mana pass", kManaPass};
constexpr NamedPass kCasts{"casts pass", kCastsPass};
constexpr NamedPass kLength{"length pass", kLengthPass};
constexpr NamedPass kHalfMinute{"half-minute length pass", kHalfMinuteLengthPass};
constexpr NamedPass kTotal{"total pass", kTotalPass};

struct PassCase {
    NamedPass pass;
    std::string_view before;
    std::string_view after;
};

void expectPasses(std::span<const PassCase> cases, char separator = kDefaultSeparator)
{
    for (const PassCase& c : cases) {
        SCOPED_TRACE(std::string(c.pass.name) + ": " + checks::quoted(c.before));
        EXPECT_EQ(applyRoundingPass(c.before, c.pass.rule, separator), c.after);
    }
}

TEST(RoundingPass, RoundsUpOnlyAtTheThreshold)
{
    // clang-format off
    const auto cases = std::to_array<PassCase>({
        {kCasts,      "18.9473684210526",  "19"},
        {kLength,     "12.6666666666667",  "12"},
        {kTotal,      "57.9999999999999",  "58"},
        {kMana,       "9.85714285714286",  "9"},
        {kMana,       "3.91666666666667",  "4"},
        {kLength,     "10.75",             "11"},    // 0.75 is exact, so .75 always goes up
        {kLength,     "11.5",              "11"},    // a half goes down, not to nearest
        {kMana,       "26.5",              "26"},
        {kCasts,      "10.5",              "10"},
        {kTotal,      "1.5",               "1"},
        {kMana,       "7.9",               "8"},     // fraction 0.9000000000000004: at the threshold
        {kMana,       "16.9",              "16"},    // fraction 0.8999999999999986: just below it
        {kTotal,      "0.7",               "0"},
        {kTotal,      "0.75",              "1"},
        {kLength,     "16",                "16"},    // whole text is left as it is
        {kTotal,      "0",                 "0"},
        {kLength,     "-2.3",              "-3"},    // the whole part is taken towards minus infinity
        {kMana,       "-21.5714285714286", "-22"},
        {kHalfMinute, "1.5",               "1.5"},
        {kHalfMinute, "0.5",               "0.5"},
        {kHalfMinute, "1.35",              "1"},
        {kHalfMinute, "1.95",              "2"},
    });
    // clang-format on
    expectPasses(cases);
}

TEST(RoundingPass, OnlyTheHalfMinutePassKeepsHalves)
{
    // clang-format off
    const auto cases = std::to_array<PassCase>({
        {kHalfMinute, "2.5",   "2.5"},
        {kHalfMinute, "-0.5",  "-0.5"},   // whole part -1, fraction exactly one half
        {kHalfMinute, "1.50",  "1.50"},   // a kept half keeps its text, not a rewritten one
        {kHalfMinute, " 1.5 ", " 1.5 "},
        {kHalfMinute, "000000000000000000000000000000000000001.5", "000000000000000000000000000000000000001.5"},  // however long it is
        {kHalfMinute, "0.85",  "0"},
        {kHalfMinute, "1.9",   "1"},      // fraction 0.8999999999999999: below the 0.9 threshold
        {kHalfMinute, "0.9",   "1"},      // fraction the double 0.9 itself: at the threshold
        {kLength,     "2.5",   "2"},
        {kLength,     "-0.5",  "-1"},
        {kMana,       "0.5",   "0"},
        {kCasts,      "1.5",   "1"},
        {kTotal,      "31.5",  "31"},
    });
    // clang-format on
    expectPasses(cases);
}

TEST(RoundingPass, WritesTheWholeNumberItGoesUpTo)
{
    // clang-format off
    const auto cases = std::to_array<PassCase>({
        {kTotal,  "-1E-05",            "0"},      // up from -1 to zero, written without a sign
        {kMana,   "-0.1",              "0"},      // -0.1 - -1 is the double 0.9 itself
        {kCasts,  "-0.3",              "-1"},
        {kTotal,  "1E-05",             "0"},
        {kLength, "1E+20",             "1E+20"},  // whole, in exponent form: left as it is
        {kLength, "999999999999999.8", "1E+15"},  // reads as ...999.75: going up reaches the exponent form
    });
    // clang-format on
    expectPasses(cases);
}

TEST(RoundingPass, WritesWithTheSeparatorItReads)
{
    // clang-format off
    const auto cases = std::to_array<PassCase>({
        {kLength,     "10,75", "11"},
        {kMana,       "7,9",   "8"},
        {kHalfMinute, "1,5",   "1,5"},
        {kHalfMinute, "1,25",  "1"},
        {kTotal,      "-2,3",  "-3"},
    });
    // clang-format on
    expectPasses(cases, ',');
}

TEST(RoundingPass, FailsOnTextThatIsNotANumber)
{
    const auto texts = std::to_array<std::string_view>({"N/A", "", "abc", "1.5.", "1,5"});
    for (std::string_view text : texts) {
        SCOPED_TRACE(checks::quoted(text));
        try {
            const std::string result = applyRoundingPass(text, kTotalPass);
            ADD_FAILURE() << "returned " << result;
        } catch (const CalculationFailure& failure) {
            EXPECT_EQ(failure.kind(), FailureKind::InvalidNumber);
        }
    }
}

}  // namespace
}  // namespace velmora
