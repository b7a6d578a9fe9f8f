#pragma once
// Finding a spell by what a user types: its number as the menu shows it ("307"),
// its catalogue index behind a hash ("#11"), or its name from the menu caption or
// the description, in any case, whole or by a prefix that only one spell has
// ("Benediction", "bene").
//
// The Sorcerer Circle (700's) is never shown in the window's menu, so (712) is not
// found by name, only by its number or index, which a user has to know already.

#include <string_view>
#include <vector>

#include "core/spell_menu.h"

namespace velmora::cli {

struct MenuSpell {
    const SpellSubmenu* submenu = nullptr;
    const SpellMenuItem* item = nullptr;
};

// Every item of the menu, in menu order, the hidden ones included.
[[nodiscard]] std::vector<MenuSpell> menuSpells();

// The spells `query` can mean: none when it means no spell, several when it is
// ambiguous (in menu order).
[[nodiscard]] std::vector<MenuSpell> findSpells(std::string_view query);

}  // namespace velmora::cli
