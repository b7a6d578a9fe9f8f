/*
 * Stores the outcome of a choice with its entry texts, and judges by comparing strings whether it
 * still stands. Results and failures differ only in failed_.
 */
#include "ui/speech/last_choice.h"

#include <utility>

namespace velmora::ui {

LastChoice::LastChoice(int spellIndex, ChoiceEntries entries, QString sentence, bool failed)
    : spellIndex_(spellIndex), entries_(std::move(entries)), sentence_(std::move(sentence)), failed_(failed)
{}

LastChoice LastChoice::result(int spellIndex, ChoiceEntries entries, QString sentence)
{
    return {spellIndex, std::move(entries), std::move(sentence), false};
}

LastChoice LastChoice::failure(int spellIndex, ChoiceEntries entries, QString sentence)
{
    return {spellIndex, std::move(entries), std::move(sentence), true};
}

LastChoice::Standing LastChoice::standing(const QString& circleText, const QString& castsText) const
{
    // This comes first because the default entries are empty and would match two empty fields.
    if (isNone()) {
        return Standing::NoneYet;
    }
    // The comparison is exact: "1.0" in place of "1" counts as a change.
    if (circleText != entries_.circle || castsText != entries_.casts) {
        return Standing::EntriesChanged;
    }
    return failed_ ? Standing::Failed : Standing::Holds;
}

bool LastChoice::withdrawnBy(const QString& circleText, const QString& castsText) const
{
    // Before any choice the standing is NoneYet, so no edit withdraws anything.
    return standing(circleText, castsText) == Standing::EntriesChanged;
}

}  // namespace velmora::ui
