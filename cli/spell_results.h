#pragma once
// One spell computed for velmora-calc through the window's own calculation: the
// five texts as the window shows them (or as the calculation wrote them before the
// rounding passes) and the seconds of its client timers, or the facts of the failure.

#include <string_view>
#include <variant>

#include "cli/spell_lookup.h"
#include "core/failure_facts.h"
#include "core/spell_rule.h"
#include "core/timer_seconds.h"

namespace velmora::cli {

struct SpellResult {
    MenuSpell spell;
    ResultTexts texts;    // as printed
    CastSeconds seconds;  // one cast and all of them, as the window's timers have them
};

struct SpellFailure {
    MenuSpell spell;
    FailureFacts facts;
};

// `raw`: the texts before the rounding passes. The window's choice always runs with
// the passes, so a text the passes cannot read back fails here too, raw or not.
[[nodiscard]] std::variant<SpellResult, SpellFailure> computeSpell(const MenuSpell& spell,
                                                                   std::string_view circle,
                                                                   std::string_view casts, char separator,
                                                                   bool raw);

}  // namespace velmora::cli
