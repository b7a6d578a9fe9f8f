// A timer's seconds: minutes as the calculation wrote them, times 60, to the
// nearest second; the length and total of a spell read before the rounding passes.

#include <array>
#include <gtest/gtest.h>
#include <ostream>
#include <string_view>

#include "core/catalogue.h"
#include "core/failure.h"
#include "core/timer_seconds.h"

namespace velmora {

// Read in a failure message as seconds or as the reason for no timer.
void PrintTo(const TimerSeconds& value, std::ostream* out)
{
    // The reason is tested first because seconds is 0 in the no-timer rows and would print as a
    // plain "0 s". The cast is needed if the enumeration is scoped, as such a type has no stream
    // output of its own.
    if (value.none) {
        *out << "no timer (" << static_cast<int>(*value.none) << ")";
    } else {
        *out << value.seconds << " s";
    }
}

namespace {

// The test for a positive time comes after rounding: 0.00833333333333 minutes is above zero, but
// times 60 it is 0.4999999999998, which rounds to 0 and gives NotPositive. Text that is no number
// comes back as a reason too, not as an exception.
TEST(SecondsFromMinutes, RoundsTheWrittenMinutesToTheNearestSecond)
{
    // In an expected value, {} for the second member means no reason is set, so a timer exists.
    struct Case {
        std::string_view minutes;
        char separator;
        TimerSeconds expected;
        std::string_view why;
    };
    // clang-format off
    const auto cases = std::to_array<Case>({
        {"57.9999999999999", '.', {3480, {}},                    "three casts of 19.3333333333333: 3479.99999999999 s"},
        {"19.3333333333333", '.', {1160, {}},                    "one cast: 1159.99999999999 s"},
        {"0.05",             '.', {3, {}},                       "(1619) at circle -8: 3 s"},
        {"0,1",              ',', {6, {}},                       "the comma as separator"},
        {"0.0125",           '.', {1, {}},                       "0.75 s rounds up to 1"},
        {"0.00833333333333", '.', {0, NoTimer::NotPositive},     "half a second less a hair rounds to 0"},
        {"0.00833333333334", '.', {1, {}},                       "half a second and a hair rounds to 1"},
        {"0",                '.', {0, NoTimer::NotPositive},     "no casts"},
        {"-12",              '.', {0, NoTimer::NotPositive},     "a negative total"},
        {"1E+300",           '.', {0, NoTimer::TooLong},         "beyond 2^53 seconds"},
        {"N/A",              '.', {0, NoTimer::NotANumber},      "a word"},
        {"1.5",              ',', {0, NoTimer::NotANumber},      "the point where the comma is the separator"},
        {"1440",             '.', {86400, {}},                   "a day, whole"},
    });
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(secondsFromMinutes(c.minutes, c.separator), c.expected) << c.minutes;
    }
}

// The order matters for the result: 19.3333333333333 minutes times 60 rounds to 1160 s, while the
// shown 19 would give only 1140 s. For (1619) the shown 0 would leave no timer at all, though a
// cast lasts 3 s.
TEST(CastSeconds, ReadsLengthAndTotalBeforeTheRoundingPasses)
{
    // Circle and casts are texts, as the calculation takes them. They may be empty for row 5,
    // whose fixed result needs neither.
    struct Case {
        int index;
        std::string_view circle;
        std::string_view casts;
        char separator;
        TimerSeconds perCast;
        TimerSeconds allCasts;
        std::string_view why;
    };
    // clang-format off
    const auto cases = std::to_array<Case>({
        {11, "20", "3",   '.', {1160, {}}, {3480, {}},                "(307): 19.3333333333333 and 57.9999999999999 minutes, shown 19 and 58"},
        {43, "-8", "2",   '.', {3, {}},    {6, {}},                   "(1619): 0.05 minutes a cast, shown 0 after its half-minute pass"},
        {43, "-8", "2",   ',', {3, {}},    {6, {}},                   "(1619) with the comma"},
        { 5, "",   "",    ',', {90, {}},   {90, {}},                  "(140): fixed 1.5 read with the point whatever the separator"},
        {11, "20", "0",   '.', {1160, {}}, {0, NoTimer::NotPositive}, "no casts: a cast's length but no total"},
        {11, "20", "2.5", '.', {1160, {}}, {2900, {}},                "two and a half casts"},
    });
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const CastSeconds seconds = castSeconds(spellRule(c.index), c.circle, c.casts, c.separator);
        // The two times are checked apart because one can exist without the other: with 0 casts
        // the length still gives 1160 s and only the total has no timer.
        EXPECT_EQ(seconds.perCast, c.perCast);
        EXPECT_EQ(seconds.allCasts, c.allCasts);
    }
}

// An input the calculation can't read throws and is not turned into a NoTimer reason, so a caller
// has to handle both outcomes. Row 11 works with "20" and "3" in the table above, so each call
// here is spoiled by one input alone.
TEST(CastSeconds, FailsWhereTheCalculationFails)
{
    EXPECT_THROW((void)castSeconds(spellRule(11), "twenty", "3", '.'), CalculationFailure);
    EXPECT_THROW((void)castSeconds(spellRule(11), "20", "", '.'), CalculationFailure);
}

}  // namespace
}  // namespace velmora
