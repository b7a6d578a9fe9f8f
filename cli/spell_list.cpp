/*
 * Writes the list of spells in the format asked for, in the order menuSpells gives them. The text
 * and client formats share listLine's sentence, while tsv and json write the same eight fields, so
 * a change to one of these two usually belongs in the other. What a spell reads is worked out from
 * its formulas by entriesRead, so the list follows the rules without a table of its own.
 */
#include "cli/spell_list.h"

#include <vector>

#include "cli/client_timers.h"
#include "cli/output_format.h"
#include "cli/spell_lookup.h"
#include "core/catalogue.h"
#include "core/numeric_text.h"
#include "core/spell_menu.h"

namespace velmora::cli {
namespace {

// Whether a spell's results depend on each of the two entries.
struct EntriesRead {
    bool circle = false;
    bool casts = false;
};

EntriesRead entriesRead(const SpellRule& rule)
{
    // A mana cap counts as reading the circle level by itself, even if no formula names C.
    EntriesRead read{rule.manaCap.has_value(), false};
    // One of the four formulas is enough to set a flag, and nothing clears it again.
    for (const ResultRule* r : {&rule.mana, &rule.length, &rule.castsPer4Hours, &rule.total}) {
        // The length per cast comes from the circle level, so whatever reads L does too.
        read.circle =
            read.circle || r->reads(Variable::C) || (r->reads(Variable::L) && rule.length.reads(Variable::C));
        read.casts = read.casts || r->reads(Variable::N);
    }
    return read;
}

std::string entriesText(EntriesRead read)
{
    if (read.circle && read.casts) {
        return "reads the circle level and the casts";
    }
    if (read.circle) {
        return "reads the circle level";
    }
    return read.casts ? "reads the casts" : "reads no entry";
}

// In a menu caption "&" marks the keyboard letter and is not part of the name, so "&Heal" would be
// listed as "Heal". Each "&" is dropped, a doubled one too.
std::string submenuCaption(const MenuSpell& spell)
{
    std::string submenu;
    for (const char c : spell.submenu->caption) {
        if (c != '&') {
            submenu += c;
        }
    }
    return submenu;
}

std::string listLine(const MenuSpell& spell)
{
    const SpellRule& rule = spellRule(spell.item->index);
    std::string line = std::string(spellNumber(spell.item->caption)) + " (#"
                       + writeWhole(static_cast<long long>(rule.index))
                       + "): " + std::string(rule.description);
    // Both sides go through spellName, so the menu's wording is added only where the names
    // themselves differ.
    if (spellName(spell.item->caption) != spellName(rule.description)) {
        line += " (in the menu: " + std::string(spellName(spell.item->caption)) + ")";
    }
    line += ", " + submenuCaption(spell) + ", " + entriesText(entriesRead(rule));
    if (!spell.submenu->shown) {
        line += "; not in the window's menu, found by number or index only";
    }
    return line;
}

// The words are also JSON's own literals, so the json format writes them without quotes.
std::string truth(bool value)
{
    return value ? "true" : "false";
}

}  // namespace

std::string spellListText(OutputFormat format)
{
    std::string out;
    const std::vector<MenuSpell> spells = menuSpells();
    switch (format) {
    case OutputFormat::Text:
        for (const MenuSpell& spell : spells) {
            out += listLine(spell) + '\n';
        }
        return out;
    case OutputFormat::TinTin:
        for (const MenuSpell& spell : spells) {
            // No line break is added here, unlike in the text format: what tintinShown returns for
            // a line goes out as it is.
            out += tintinShown(listLine(spell));
        }
        return out;
    case OutputFormat::Mudlet: {
        // One echo: a line break before each line would leave a blank line between them.
        std::string lines;
        for (const MenuSpell& spell : spells) {
            // The break goes before each line but the first, so three lines get two breaks and
            // none at the end.
            lines += (lines.empty() ? "" : "\n") + listLine(spell);
        }
        return mudletShown(lines);
    }
    case OutputFormat::Tsv:
        out = "number\tindex\tdescription\tmenu_name\tsubmenu\treads_circle\treads_casts\tin_menu\n";
        for (const MenuSpell& spell : spells) {
            const SpellRule& rule = spellRule(spell.item->index);
            const EntriesRead read = entriesRead(rule);
            // Fields are written without escapes, so the catalogue's texts must hold no tab or
            // line break, or the columns would shift.
            out += std::string(spellNumber(spell.item->caption)) + '\t'
                   + writeWhole(static_cast<long long>(rule.index)) + '\t' + std::string(rule.description)
                   + '\t' + std::string(spellName(spell.item->caption)) + '\t' + submenuCaption(spell) + '\t'
                   + truth(read.circle) + '\t' + truth(read.casts) + '\t' + truth(spell.submenu->shown)
                   + '\n';
        }
        return out;
    case OutputFormat::Json:
        out = "[\n";
        // Has to stay a reference: the last element is recognized by its address below, and a copy
        // would never match, which would leave a comma before the closing bracket.
        for (const MenuSpell& spell : spells) {
            const SpellRule& rule = spellRule(spell.item->index);
            const EntriesRead read = entriesRead(rule);
            out += R"(  {"number": )" + jsonQuoted(spellNumber(spell.item->caption)) + R"(, "index": )"
                   + writeWhole(static_cast<long long>(rule.index)) + R"(, "description": )"
                   + jsonQuoted(rule.description) + R"(, "menu_name": )"
                   + jsonQuoted(spellName(spell.item->caption)) + R"(, "submenu": )"
                   + jsonQuoted(submenuCaption(spell)) + R"(, "reads_circle": )" + truth(read.circle)
                   + R"(, "reads_casts": )" + truth(read.casts) + R"(, "in_menu": )"
                   + truth(spell.submenu->shown) + (&spell == &spells.back() ? "}\n" : "},\n");
        }
        // With no spells this gives an opening and a closing bracket on two lines, still a valid
        // empty array.
        return out + "]\n";
    }
    // Reached only by a value outside the enum, and then `out` is still empty.
    return out;
}

}  // namespace velmora::cli
