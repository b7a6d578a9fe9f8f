#pragma once
// The Spells menu as data: its ten submenus in order, each with its items in
// order. An item carries the catalogue index of its spell; its caption is the
// menu's own text, which in a few rows differs from the spell's description.
// An ampersand in a caption marks the access key, as in Qt's own captions.

#include <span>
#include <string_view>

namespace velmora::ui {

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

}  // namespace velmora::ui
