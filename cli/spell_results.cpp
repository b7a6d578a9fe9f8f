#include "cli/spell_results.h"

#include "core/catalogue.h"
#include "core/cycle.h"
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
        ResultTexts texts = raw ? runCalculationCycle(withoutRounding(rule), circle, casts, separator)
                                : runCalculationCycle(rule, circle, casts, separator);
        texts = shownTexts(rule, std::move(texts), separator);
        // The window's choice runs with the passes: a text they cannot read back fails
        // here too, raw or not.
        if (raw) {
            static_cast<void>(runCalculationCycle(rule, circle, casts, separator));
        }
        return SpellResult{spell, std::move(texts), castSeconds(rule, circle, casts, separator)};
    } catch (const CalculationFailure& failure) {
        return SpellFailure{spell, failureFacts(failure, circle, casts, separator)};
    }
}

}  // namespace velmora::cli
