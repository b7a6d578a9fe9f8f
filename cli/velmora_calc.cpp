#include "cli/velmora_calc.h"

#include <variant>
#include <vector>

#include "cli/failure_text.h"
#include "cli/options.h"
#include "cli/output_format.h"
#include "cli/spell_lookup.h"
#include "cli/spell_results.h"
#include "core/catalogue.h"
#include "core/entry_text.h"
#include "core/numeric_text.h"
#include "velmora/cli_version.h"

namespace velmora::cli {
namespace {

constexpr std::string_view kProgram = "velmora-calc";

constexpr std::string_view kHelp = R"(Usage: velmora-calc [OPTION]... SPELL...
  or:  velmora-calc --list
Compute a spell's mana, length per cast, casts per 4 hours and total time, as
the Velmora window does, digit for digit.

SPELL is the spell's number as the Spells menu shows it (307), its name from the
menu or its description in any case, whole or by a prefix only one spell has
(Benediction, bene), or its catalogue index after a hash (#11). Several spells
give one result each, in the order given.

Options:
      --circle=TEXT     the circle level, as typed into the window (default 0)
      --casts=TEXT      the number of casts (default 0)
      --format=FORMAT   text (default), tsv, json, tintin or mudlet
      --raw             the results before the window's rounding
      --separator=MARK  the decimal mark, . or , (default: the locale's)
      --list            list every spell: number, description, entries it reads
      --help            display this help and exit
      --version         output version information and exit

A value may also follow its option as the next argument, and may be empty or
begin with a minus sign: --circle -5, --circle ''. "--" ends the options.

Formats (for --circle 20 --casts 3 307):
  text    one line a spell, to read or to hear:
(307) Benediction: mana 12, length 19 minutes, casts per 4 hours 12, total 58 minutes
  tsv     a header line and one tab-separated row a spell
  json    an array with one object a spell; every result a string, as shown
  tintin  a TinTin++ delay for the total time:
#delay {velmora 307} {#showme {(307) Benediction: the total time is up}} {3480}
  mudlet  a Mudlet (Lua) timer for the total time:
tempTimer(3480, function() echo("\n(307) Benediction: the total time is up\n") end)
  A timer's seconds are the total time as computed, N x L with the length as
  written (57.9999999999999 minutes), times 60, to the nearest second.

Exit status:
  0  every spell was computed
  1  a spell could not be computed (the others were, and are printed)
  2  the command line is wrong (an unknown option or spell, an ambiguous spell)

Examples:
  velmora-calc --circle 20 --casts 3 Benediction
  velmora-calc --circle 20 --casts 3 --format tintin 307 "Spirit Shield"
  velmora-calc --list
)";

std::string versionText()
{
    return std::string(kProgram) + " (Velmora) " + kVersion
           + "\nCopyright (c) 2026 The Velmora developers.\n"
             "License MIT: <https://opensource.org/licenses/MIT>.\n"
             "This is free software: you are free to change and redistribute it.\n"
             "There is NO WARRANTY, to the extent permitted by law.\n";
}

std::string usageError(std::string_view message)
{
    return std::string(kProgram) + ": " + std::string(message) + "\nTry '" + std::string(kProgram)
           + " --help' for more information.\n";
}

std::string entriesRead(const SpellRule& rule)
{
    bool circle = rule.manaCap.has_value();
    bool casts = false;
    for (const ResultRule* r : {&rule.mana, &rule.length, &rule.castsPer4Hours, &rule.total}) {
        // The length per cast comes from the circle level, so whatever reads L does too.
        circle = circle || r->reads(Variable::C) || (r->reads(Variable::L) && rule.length.reads(Variable::C));
        casts = casts || r->reads(Variable::N);
    }
    if (circle && casts) {
        return "reads the circle level and the casts";
    }
    if (circle) {
        return "reads the circle level";
    }
    return casts ? "reads the casts" : "reads no entry";
}

std::string listText()
{
    std::string out;
    for (const MenuSpell& spell : menuSpells()) {
        const SpellRule& rule = spellRule(spell.item->index);
        std::string submenu;
        for (const char c : spell.submenu->caption) {
            if (c != '&') {
                submenu += c;
            }
        }
        out += std::string(spellNumber(spell.item->caption)) + " (#"
               + writeWhole(static_cast<long long>(rule.index)) + "): ";
        out += std::string(rule.description);
        if (spellName(spell.item->caption) != spellName(rule.description)) {
            out += " (in the menu: " + std::string(spellName(spell.item->caption)) + ")";
        }
        out += ", " + submenu + ", " + entriesRead(rule);
        if (!spell.submenu->shown) {
            out += "; not in the window's menu, found by number or index only";
        }
        out += '\n';
    }
    return out;
}

std::string candidatesText(std::string_view query, const std::vector<MenuSpell>& candidates)
{
    std::string message = "spell '" + visibleText(query, 40) + "' is ambiguous; possibilities:";
    for (const MenuSpell& spell : candidates) {
        message += "\n  " + std::string(spellNumber(spell.item->caption)) + "  "
                   + std::string(spellRule(spell.item->index).description);
    }
    return message;
}

}  // namespace

RunOutput runVelmoraCalc(std::span<const std::string_view> arguments, std::string_view localeDecimalPoint)
{
    const auto parsed = parseArguments(arguments);
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        return {{}, usageError(error->message), kUsageError};
    }
    const auto& options = std::get<Options>(parsed);
    if (options.help) {
        return {std::string(kHelp), {}, kSuccess};
    }
    if (options.version) {
        return {versionText(), {}, kSuccess};
    }
    if (options.list) {
        return {listText(), {}, kSuccess};
    }
    if (options.spells.empty()) {
        return {{}, usageError("no spell given; 'velmora-calc --list' lists them"), kUsageError};
    }

    // Every spell is found before any is computed: a wrong name computes nothing.
    std::vector<MenuSpell> spells;
    for (const std::string& query : options.spells) {
        std::vector<MenuSpell> found = findSpells(query);
        if (found.empty()) {
            return {{},
                    usageError("unknown spell '" + visibleText(query, 40)
                               + "'; 'velmora-calc --list' lists them"),
                    kUsageError};
        }
        if (found.size() > 1) {
            return {{}, usageError(candidatesText(query, found)), kUsageError};
        }
        spells.push_back(found.front());
    }

    const char separator = options.separator.value_or(separatorForDecimalPoint(localeDecimalPoint));
    RunOutput output;
    std::vector<SpellResult> results;
    for (const MenuSpell& spell : spells) {
        auto outcome = computeSpell(spell, options.circle, options.casts, separator, options.raw);
        if (auto* result = std::get_if<SpellResult>(&outcome)) {
            results.push_back(std::move(*result));
        } else {
            const SpellFailure& failure = std::get<SpellFailure>(outcome);
            output.err += std::string(kProgram) + ": "
                          + failureText(failure.facts, spellRule(spell.item->index).description) + '\n';
            output.status = kCalculationFailed;
        }
    }
    output.out = formatResults(options.format, results, separator);
    return output;
}

}  // namespace velmora::cli
