/*
 * Turns what a user typed into the menu items it can mean. findSpells takes the whole menu from
 * menuSpells and tries three readings in turn: an index behind a hash, a bare number, then a name.
 * The first reading that fits the form of the query decides, with no fallback to the next when it
 * finds nothing. Only the name reading leaves out submenus the window does not show. The caller
 * tells an unknown spell from an ambiguous one by the size of the result.
 */
#include "cli/spell_lookup.h"

#include <algorithm>
#include <charconv>

#include "core/catalogue.h"

namespace velmora::cli {
namespace {

// Folds ASCII letters only, whatever the locale; other bytes, such as those of a UTF-8 sequence,
// are compared as they are.
constexpr char lower(char c) noexcept
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) noexcept
{
    // The size check must come first, because std::equal reads as many characters from the text as
    // the prefix has.
    return text.size() >= prefix.size()
           && std::equal(prefix.begin(), prefix.end(), text.begin(),
                         [](char a, char b) { return lower(a) == lower(b); });
}

bool equalIgnoringCase(std::string_view a, std::string_view b) noexcept
{
    return a.size() == b.size() && startsWithIgnoringCase(a, b);
}

bool isNumber(std::string_view text) noexcept
{
    return !text.empty()
           && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::vector<MenuSpell> menuSpells()
{
    std::vector<MenuSpell> spells;
    for (const SpellSubmenu& submenu : spellSubmenus()) {
        for (const SpellMenuItem& item : submenu.items) {
            // Stores pointers to the catalogue's own entries, not copies of them.
            spells.push_back({&submenu, &item});
        }
    }
    return spells;
}

std::vector<MenuSpell> findSpells(std::string_view query)
{
    const std::vector<MenuSpell> spells = menuSpells();
    std::vector<MenuSpell> found;
    // Appends to `found` and returns a copy of it, so the whole-name pass below can ignore the
    // return value and test `found` itself.
    const auto matching = [&](auto&& matches) {
        std::copy_if(spells.begin(), spells.end(), std::back_inserter(found), matches);
        return found;
    };

    if (query.starts_with('#')) {
        const std::string_view digits = query.substr(1);
        int index = -1;
        // At most three digits, so the value fits an int: "#011" gives 11, while "#0011" or a bare
        // "#" leaves -1.
        if (isNumber(digits) && digits.size() < 4) {
            std::from_chars(digits.data(), digits.data() + digits.size(), index);
        }
        return matching([index](const MenuSpell& spell) { return spell.item->index == index; });
    }
    if (isNumber(query)) {
        // Compared as text, so "0307" does not find 307.
        return matching(
            [query](const MenuSpell& spell) { return spellNumber(spell.item->caption) == query; });
    }

    // By name, among the spells the menu shows, from its caption or its description;
    // a query that begins with the number, "(307) Bene", also needs the number to
    // match. A spell whose whole name is typed is meant even when the name begins a
    // longer one: "Prayer" is (313), not also (303) Prayer Of Protection.
    const std::string_view name = spellName(query);
    const std::string_view number = spellNumber(query);
    // An empty prefix begins every name, so going on would match spells by their number alone, or
    // the whole shown menu.
    if (name.empty()) {
        return found;
    }
    const auto byName = [&](auto&& nameMatches) {
        return [&, nameMatches](const MenuSpell& spell) {
            const std::string_view caption = spell.item->caption;
            const std::string_view description = spellRule(spell.item->index).description;
            return spell.submenu->shown && (number.empty() || spellNumber(caption) == number)
                   && (nameMatches(spellName(caption)) || nameMatches(spellName(description)));
        };
    };
    matching(byName([name](std::string_view n) { return equalIgnoringCase(n, name); }));
    if (!found.empty()) {
        return found;
    }
    return matching(byName([name](std::string_view n) { return startsWithIgnoringCase(n, name); }));
}

}  // namespace velmora::cli
