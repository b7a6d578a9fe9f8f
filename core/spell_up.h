#pragma once
// A spell-up: one cast of each spell of a set, computed for one circle level and
// number of casts, with what the round comes to. Each spell's texts are exactly
// what choosing it alone shows; the round only adds them up and orders them.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/failure_facts.h"
#include "core/spell_rule.h"
#include "core/timer_seconds.h"

namespace velmora {

struct SpellUpSpell {
    int index = 0;                        // the catalogue row
    std::optional<ResultTexts> shown;     // as the window shows a choice of it; none when it failed
    std::optional<FailureFacts> failure;  // why it could not be computed
    CastSeconds seconds;                  // a cast's and all casts' timer seconds, when it computed
};

struct SpellUpRound {
    std::vector<SpellUpSpell> spells;  // in the order given
    // The shown mana of the spells that computed, added up and written as a whole
    // number with the separator; empty when none has a mana figure.
    std::string manaInAll;
    // The spells that computed and have a length, the soonest to run out first (a
    // cast's timer seconds; equal ones in the order given): positions in `spells`.
    std::vector<std::size_t> endOrder;
};

// The round of `indices` (catalogue rows) for these entry texts, read with `separator`.
[[nodiscard]] SpellUpRound computeSpellUp(std::span<const int> indices, std::string_view circleText,
                                          std::string_view castsText, char separator);

}  // namespace velmora
