/*
 * Walks a rule's four result fields and rewrites in place those whose rule writes no number, so
 * computed texts pass through untouched.
 */
#include "core/shown_text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace velmora {

std::string shownFixedText(std::string_view text, char separator)
{
    std::string shown(text);
    // The test reads with the point whatever the target separator: under a comma "1.5" becomes
    // "1,5", while "N/A" fails to read and stays.
    if (separator != kDefaultSeparator && !tryReadNumber(text, kDefaultSeparator).failure) {
        std::replace(shown.begin(), shown.end(), kDefaultSeparator, separator);
    }
    return shown;
}

ResultTexts shownTexts(const SpellRule& rule, ResultTexts texts, char separator)
{
    const std::array<std::pair<const ResultRule*, std::string*>, 4> fields{{
        {&rule.mana, &texts.mana},
        {&rule.length, &texts.length},
        {&rule.castsPer4Hours, &texts.castsPer4Hours},
        {&rule.total, &texts.total},
    }};
    for (const auto& [result, text] : fields) {
        if (!result->writesNumber()) {
            *text = shownFixedText(*text, separator);
        }
    }
    return texts;
}

}  // namespace velmora
