#pragma once
// How velmora-calc words the facts of a failed spell on standard error: one line
// that names the spell, the option to fix, its text as it was given (shortened,
// with what would not show, or would act on the terminal, written as its code),
// and what to give instead.

#include <string>
#include <string_view>

#include "core/failure_facts.h"

namespace velmora::cli {

// Without the program name: "(307) Benediction: the circle level "abc" is not a
// number; give a number, such as --circle 20".
[[nodiscard]] std::string failureText(const FailureFacts& facts, std::string_view description);

// What keeps a text from being a label of at most `longest` characters: "character 4
// is the blank-looking character U+115F".
[[nodiscard]] std::string labelFaultText(const LabelFault& fault, std::size_t longest);

}  // namespace velmora::cli
