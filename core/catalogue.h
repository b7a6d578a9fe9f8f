#pragma once
// The 48 spells the program knows, as constant data, in the order of the Spells
// menu. Each row is keyed by the index of its menu item.

#include <cstddef>
#include <span>

#include "core/spell_rule.h"

namespace velmora {

inline constexpr std::size_t kSpellCount = 48;

// Every row, in menu order (not in index order).
[[nodiscard]] std::span<const SpellRule, kSpellCount> catalogue() noexcept;

// The row whose index is `index`; throws std::out_of_range for an index outside 0 to 47.
[[nodiscard]] const SpellRule& spellRule(int index);

}  // namespace velmora
