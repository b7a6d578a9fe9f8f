#pragma once
// What a front end tells the user when a choice cannot be computed: what went
// wrong, in which field, and what to do about it. The facts come from the core
// (core/failure_facts.h); this file only words them, one translatable sentence for
// each case, the same in the window and on the page.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/failure.h"
#include "core/failure_facts.h"
#include "words/text.h"

namespace velmora::words {

struct FailureWording {
    std::string text;                       // what went wrong and where, quoting the text at fault
    std::string informative;                // what to do next
    EntryField field = EntryField::Circle;  // the entry field to fix (never None)
};

// `facts` worded; `spellDescription` is the chosen spell's, such as "(613) Self Control".
[[nodiscard]] FailureWording failureWording(const FailureFacts& facts, std::string_view spellDescription,
                                            const Translate& translate);

// The wording of `failure`, thrown by runCalculationCycle for these entry texts
// (UTF-8, exactly as they were) read with `separator`.
[[nodiscard]] FailureWording failureWording(const CalculationFailure& failure, std::string_view circleText,
                                            std::string_view castsText, std::string_view spellDescription,
                                            char separator, const Translate& translate);

// An entry text as a message quotes it: without the spaces reading ignores at its
// ends, every character that would not show written as its code ("<U+0009>"), and
// cut after kLongestQuote characters with "…".
[[nodiscard]] std::string shownText(std::string_view text);

inline constexpr std::size_t kLongestQuote = 40;

// Why `label` is not taken as a label of at most `longest` characters: one sentence
// naming the character at fault.
[[nodiscard]] std::string labelFaultWording(const LabelFault& fault, std::string_view label,
                                            std::size_t longest, const Translate& translate);

}  // namespace velmora::words
