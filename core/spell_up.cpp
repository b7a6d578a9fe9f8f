#include "core/spell_up.h"

#include <algorithm>

#include "core/catalogue.h"
#include "core/cycle.h"
#include "core/numeric_text.h"
#include "core/shown_text.h"

namespace velmora {

SpellUpRound computeSpellUp(std::span<const int> indices, std::string_view circleText,
                            std::string_view castsText, char separator)
{
    SpellUpRound round;
    std::optional<double> mana;
    for (const int index : indices) {
        const SpellRule& rule = spellRule(index);
        SpellUpSpell spell{index, std::nullopt, std::nullopt, {}};
        try {
            spell.shown =
                shownTexts(rule, runCalculationCycle(rule, circleText, castsText, separator), separator);
            spell.seconds = castSeconds(rule, circleText, castsText, separator);
            // The figure as shown, read back from its text: the round adds what the
            // user would have read for each spell alone.
            if (const NumberReading shownMana = tryReadNumber(spell.shown->mana, separator);
                !shownMana.failure) {
                mana = mana.value_or(0.0) + shownMana.value;
            }
        } catch (const CalculationFailure& failure) {
            spell.shown.reset();
            spell.failure = failureFacts(failure, circleText, castsText, separator);
        }
        round.spells.push_back(std::move(spell));
    }
    if (mana) {
        try {
            round.manaInAll = writeNumber(*mana, separator);
        } catch (const CalculationFailure&) {
            // Only a sum beyond the largest double gets here; there is no figure to say.
        }
    }
    for (std::size_t i = 0; i < round.spells.size(); ++i) {
        const SpellUpSpell& spell = round.spells[i];
        if (spell.shown && !spell.seconds.perCast.none) {
            round.endOrder.push_back(i);
        }
    }
    // Equal lengths keep the order given: the positions break the tie. (std::sort
    // with them is the order std::stable_sort gives, in a third of its code.)
    std::sort(round.endOrder.begin(), round.endOrder.end(), [&](std::size_t a, std::size_t b) {
        const long long first = round.spells[a].seconds.perCast.seconds;
        const long long second = round.spells[b].seconds.perCast.seconds;
        return first != second ? first < second : a < b;
    });
    return round;
}

}  // namespace velmora
