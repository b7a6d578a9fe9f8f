#pragma once
// The result texts as a front end shows them.
//
// The catalogue writes its fixed texts once, with the point: (140) Wall Of Force's
// total is the text "1.5". The cycle returns a fixed text unchanged, since nothing
// ever reads it back as a number. Shown beside a length that the cycle wrote as
// "1,5" with a comma separator, the same number would read two ways, so a fixed
// text that is a number is shown with the separator the other results were written
// with. Any other fixed text ("N/A") is shown as it is, and so is every computed
// text, which already carries the separator.

#include <string>
#include <string_view>

#include "core/numeric_text.h"
#include "core/spell_rule.h"

namespace velmora {

// `text` with its point turned into `separator` when it is a number written with
// the point; otherwise `text` unchanged.
[[nodiscard]] std::string shownFixedText(std::string_view text, char separator = kDefaultSeparator);

// `texts`, computed for `rule` with `separator`, with each of the rule's fixed texts
// as shownFixedText gives it.
[[nodiscard]] ResultTexts shownTexts(const SpellRule& rule, ResultTexts texts,
                                     char separator = kDefaultSeparator);

}  // namespace velmora
