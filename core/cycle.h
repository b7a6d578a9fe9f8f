#pragma once
// The calculation cycle: what happens when the user chooses a spell.
//
// Results live only as text. Each result is written the moment it is computed, and
// a later step that needs it reads it back from that text: the casts per 4 hours
// and the total use the length as written, with its 15 significant digits, not the
// double it came from. Each entry text is read by the step that needs it, so a row
// that never reads the casts cannot fail on them.

#include <string_view>

#include "core/failure.h"
#include "core/numeric_text.h"
#include "core/spell_rule.h"

namespace velmora {

// Description, mana, length, casts per 4 hours, total, the mana cap, then the
// rounding passes. Throws CalculationFailure at the first step that meets a text
// that is not a number or a value that is not finite; nothing is kept between calls.
[[nodiscard]] ResultTexts runCalculationCycle(const SpellRule& rule, std::string_view circleText,
                                              std::string_view castsText, char separator = kDefaultSeparator);

}  // namespace velmora
