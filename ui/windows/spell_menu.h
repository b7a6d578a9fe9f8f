#pragma once
// The Spells menu's data lives in the core (core/spell_menu.h), where velmora-calc
// reads it too; the window builds its QMenus from it.

#include "core/spell_menu.h"

namespace velmora::ui {

using velmora::SpellMenuItem;
using velmora::SpellSubmenu;
using velmora::spellSubmenus;

}  // namespace velmora::ui
