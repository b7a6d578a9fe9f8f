/*
 * Turns the minutes a calculation wrote into whole seconds. castSeconds runs the cycle on a rule
 * stripped of its rounding passes, then secondsFromMinutes converts the length and total texts,
 * each into a count or a reason for none.
 */
#include "core/timer_seconds.h"

#include <cmath>

#include "core/cycle.h"
#include "core/numeric_text.h"

namespace velmora {
namespace {

// Works on its own copy, so the caller's rule keeps its passes.
SpellRule withoutRounding(SpellRule rule)
{
    for (ResultRule* result : {&rule.mana, &rule.length, &rule.castsPer4Hours, &rule.total}) {
        result->rounding = std::nullopt;
    }
    return rule;
}

TimerSeconds secondsOf(const ResultRule& rule, std::string_view written, char separator) noexcept
{
    // A fixed text keeps its point even when the separator is a comma, which would not read "1.5".
    return rule.kind == RuleKind::FixedText ? secondsFromMinutes(rule.text, kDefaultSeparator)
                                            : secondsFromMinutes(written, separator);
}

}  // namespace

TimerSeconds secondsFromMinutes(std::string_view minutesText, char separator) noexcept
{
    const NumberReading minutes = tryReadNumber(minutesText, separator);
    if (minutes.failure) {
        return {0, NoTimer::NotANumber};
    }
    const double seconds = std::round(minutes.value * 60);
    // 2^53: every whole number of seconds up to it is a double, and far beyond any game.
    constexpr double kLongest = 9007199254740992.0;
    // Tested after rounding: 0.008 minutes is 0.48 seconds, which rounds to 0. The negated form
    // also catches NaN.
    if (!(seconds > 0)) {
        return {0, NoTimer::NotPositive};
    }
    // Must precede the cast, which is undefined for a double outside long long's range; an
    // infinite product stops here too.
    if (seconds > kLongest) {
        return {0, NoTimer::TooLong};
    }
    return {static_cast<long long>(seconds), std::nullopt};
}

CastSeconds castSeconds(const SpellRule& rule, std::string_view circleText, std::string_view castsText,
                        char separator)
{
    const ResultTexts written = runCalculationCycle(withoutRounding(rule), circleText, castsText, separator);
    return {secondsOf(rule.length, written.length, separator),
            secondsOf(rule.total, written.total, separator)};
}

}  // namespace velmora
