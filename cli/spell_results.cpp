#include "cli/spell_results.h"

#include <cmath>

#include "core/catalogue.h"
#include "core/cycle.h"
#include "core/numeric_text.h"
#include "core/shown_text.h"

namespace velmora::cli {
namespace {

SpellRule withoutRounding(SpellRule rule)
{
    for (ResultRule* result : {&rule.mana, &rule.length, &rule.castsPer4Hours, &rule.total}) {
        result->rounding = std::nullopt;
    }
    return rule;
}

}  // namespace

std::variant<SpellResult, SpellFailure> computeSpell(const MenuSpell& spell, std::string_view circle,
                                                     std::string_view casts, char separator, bool raw)
{
    const SpellRule& rule = spellRule(spell.item->index);
    try {
        // Fixed texts that are numbers are shown with the separator, as the window shows them.
        ResultTexts shown = shownTexts(rule, runCalculationCycle(rule, circle, casts, separator), separator);
        ResultTexts unrounded = runCalculationCycle(withoutRounding(rule), circle, casts, separator);
        std::string rawTotal = unrounded.total;
        unrounded = shownTexts(rule, std::move(unrounded), separator);
        return SpellResult{spell, raw ? std::move(unrounded) : std::move(shown), std::move(rawTotal)};
    } catch (const CalculationFailure& failure) {
        return SpellFailure{spell, failureFacts(failure, circle, casts, separator)};
    }
}

std::variant<std::string, NoTimer> timerSeconds(const SpellResult& result, char separator)
{
    const ResultRule& total = spellRule(result.spell.item->index).total;
    const NumberReading minutes = total.kind == RuleKind::FixedText
                                      ? tryReadNumber(total.text, '.')
                                      : tryReadNumber(result.rawTotal, separator);
    if (minutes.failure) {
        return NoTimer::NotANumber;
    }
    const double seconds = std::round(minutes.value * 60);
    // 2^53: every whole number of seconds up to it is a double, and far beyond any game.
    constexpr double kLongest = 9007199254740992.0;
    if (!(seconds > 0)) {
        return NoTimer::NotPositive;
    }
    if (seconds > kLongest) {
        return NoTimer::TooLong;
    }
    return writeWhole(static_cast<long long>(seconds));
}

}  // namespace velmora::cli
