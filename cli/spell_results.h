#pragma once
// One spell computed for velmora-calc through the window's own calculation: the
// five texts as the window shows them (or as the calculation wrote them before the
// rounding passes), or the facts of the failure.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "cli/spell_lookup.h"
#include "core/failure_facts.h"
#include "core/spell_rule.h"

namespace velmora::cli {

struct SpellResult {
    MenuSpell spell;
    ResultTexts texts;     // as printed
    std::string rawTotal;  // the total as written before its rounding pass: N x L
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

// Why a spell's total gives no timer.
enum class NoTimer : std::uint8_t {
    NotANumber,   // a fixed text that is no number
    NotPositive,  // zero or less, or less than half a second
    TooLong,      // beyond what a whole number of seconds holds
};

// The total time in whole seconds for a client's timer: the total in minutes as
// the calculation wrote it, N x L with the written length per cast, read back and
// times 60, to the nearest second. A fixed total ("1.5") is read as the catalogue
// writes it, with a point. Written with digits only, for any client.
[[nodiscard]] std::variant<std::string, NoTimer> timerSeconds(const SpellResult& result, char separator);

}  // namespace velmora::cli
