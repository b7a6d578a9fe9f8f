#pragma once
// The Spells menu as data: its ten submenus in order, each with its items in
// order. An item carries the catalogue index of its spell; its caption is the
// menu's own text, which in a few rows differs from the spell's description.
// An ampersand in a caption marks the access key, as in Qt's own captions.
//
// Plain data that both front ends read: the window builds its menu from it, and
// velmora-calc finds spells by the numbers and captions a user knows from the menu.

#include <span>
#include <string_view>

namespace velmora {

struct SpellMenuItem {
    std::string_view name;  // the QAction's objectName
    std::string_view caption;
    int index;  // the catalogue row the item computes
};

struct SpellSubmenu {
    std::string_view name;  // the QMenu's objectName
    std::string_view caption;
    bool shown;  // false: hidden and disabled, so it can never be chosen
    std::span<const SpellMenuItem> items;
};

[[nodiscard]] std::span<const SpellSubmenu> spellSubmenus() noexcept;

// The spell number an item's caption begins with: "307" of "(307) Benediction".
[[nodiscard]] std::string_view spellNumber(std::string_view caption) noexcept;

// The caption without its number and outer blanks: "Benediction".
[[nodiscard]] std::string_view spellName(std::string_view caption) noexcept;

}  // namespace velmora
