#include "ui/speech/spell_choice.h"

#include <utility>

#include "core/catalogue.h"
#include "core/cycle.h"
#include "core/failure.h"
#include "core/shown_text.h"
#include "ui/language/text_conversion.h"

namespace velmora::ui {

SpellChoice::SpellChoice(Outlets outlets) : outlets_(std::move(outlets)) {}

void SpellChoice::choose(int spellIndex, const ChoiceEntries& entries)
{
    const SpellRule& rule = spellRule(spellIndex);
    ResultTexts texts;
    try {
        texts = shownTexts(rule,
                           runCalculationCycle(rule, entries.circle.toStdString(),
                                               entries.casts.toStdString(), entries.separator),
                           entries.separator);
    } catch (const CalculationFailure& failure) {
        const FailureMessage message = failureMessage(failure, entries.circle, entries.casts,
                                                      fromUtf8(rule.description), entries.separator);
        // The box says it when it opens; the repeat key says it again.
        last_ =
            LastChoice::failure(spellIndex, entries, message.text + QLatin1Char(' ') + message.informative);
        outlets_.showFailure(message);
        return;
    }
    const ShownResults shown{fromUtf8(texts.description), fromUtf8(texts.mana), fromUtf8(texts.length),
                             fromUtf8(texts.castsPer4Hours), fromUtf8(texts.total)};
    outlets_.showResults(shown);
    // The sentence words a result the spell does not have in a phrase of its own.
    last_ = LastChoice::result(spellIndex, entries, resultSentence(shown));
    lastResult_ = last_;
    outlets_.say(last_.sentence());
}

}  // namespace velmora::ui
