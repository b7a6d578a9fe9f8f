#include "cli/velmora_calc.h"

#include <variant>
#include <vector>

#include "cli/character_source.h"
#include "cli/client_timers.h"
#include "cli/failure_text.h"
#include "cli/options.h"
#include "cli/output_format.h"
#include "cli/spell_lookup.h"
#include "cli/spell_results.h"
#include "core/catalogue.h"
#include "core/character_file.h"
#include "core/entry_text.h"
#include "core/numeric_text.h"
#include "core/spell_up.h"
#include "core/timer_seconds.h"
#include "velmora/cli_version.h"
#include "words/spell_up_sentence.h"

namespace velmora::cli {
namespace {

constexpr std::string_view kProgram = "velmora-calc";

constexpr std::string_view kHelp = R"(Usage: velmora-calc [OPTION]... SPELL...
  or:  velmora-calc --list [--format=FORMAT]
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
For the client formats, tintin and mudlet:
      --label=TEXT      a target or a character, in the timers' names and
                        messages: each label has timers of its own
      --tintin-label=TEXT
                        the label as a TinTin++ variable holds it, its
                        escapes (\x7D, \;, \\) read as TinTin++ shows them
      --warn=MINUTES    one more timer, that many minutes before the end
                        (0.01 to 1000000000)
      --recast          a reminder at the end of each cast but the last
Characters, as the Velmora window and page keep them:
      --character=NAME  the circle level and casts of that character (the
                        options above still override them), and its name as
                        the timers' label
      --spell-up        the character's spell-up instead of SPELL: each spell,
                        and the round's mana in all and first end

An option may be shortened while it stays unambiguous: --circ, --form. A value
follows its option after "=" or as the next argument, and may be empty or begin
with one minus sign: --circle -5, --circle ''. A value that begins with "--"
takes the "=" (--circle=--5). "--" ends the options.

Formats:
  text    one line a spell, to read or to hear
  tsv     a header line and one tab-separated row a spell
  json    an array with one object a spell; every result a string, as shown
  tintin  TinTin++ delays, run by #script; a line the client shows for a note
  mudlet  a Lua line for Mudlet, run by loadstring, that sets the timers
A timer ends after the total time as computed, N x L with the length as
written (57.9999999999999 minutes for --circle 20 --casts 3 307), times 60, to
the nearest second. The same spell and label again replaces its timers. 'man
velmora-calc' shows client aliases.

Exit status:
  0  every spell was computed
  1  a spell could not be computed (the others were, and are printed; a client
     format also prints a line the client shows)
  2  the command line is wrong (an unknown option or spell, an ambiguous spell,
     an option without its value)

Examples:
  velmora-calc --circle 20 --casts 3 Benediction
  velmora-calc --circle 20 --casts 3 --format tintin --warn 1 --label Ann 307
  velmora-calc --list --format json
  velmora-calc --character Ann --spell-up --format tintin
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

struct EntriesRead {
    bool circle = false;
    bool casts = false;
};

EntriesRead entriesRead(const SpellRule& rule)
{
    EntriesRead read{rule.manaCap.has_value(), false};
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
    if (spellName(spell.item->caption) != spellName(rule.description)) {
        line += " (in the menu: " + std::string(spellName(spell.item->caption)) + ")";
    }
    line += ", " + submenuCaption(spell) + ", " + entriesText(entriesRead(rule));
    if (!spell.submenu->shown) {
        line += "; not in the window's menu, found by number or index only";
    }
    return line;
}

std::string truth(bool value)
{
    return value ? "true" : "false";
}

std::string listText(OutputFormat format)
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
            out += tintinShown(listLine(spell));
        }
        return out;
    case OutputFormat::Mudlet: {
        // One echo: a line break before each line would leave a blank line between them.
        std::string lines;
        for (const MenuSpell& spell : spells) {
            lines += (lines.empty() ? "" : "\n") + listLine(spell);
        }
        return mudletShown(lines);
    }
    case OutputFormat::Tsv:
        out = "number\tindex\tdescription\tmenu_name\tsubmenu\treads_circle\treads_casts\tin_menu\n";
        for (const MenuSpell& spell : spells) {
            const SpellRule& rule = spellRule(spell.item->index);
            const EntriesRead read = entriesRead(rule);
            out += std::string(spellNumber(spell.item->caption)) + '\t'
                   + writeWhole(static_cast<long long>(rule.index)) + '\t' + std::string(rule.description)
                   + '\t' + std::string(spellName(spell.item->caption)) + '\t' + submenuCaption(spell) + '\t'
                   + truth(read.circle) + '\t' + truth(read.casts) + '\t' + truth(spell.submenu->shown)
                   + '\n';
        }
        return out;
    case OutputFormat::Json:
        out = "[\n";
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
        return out + "]\n";
    }
    return out;
}

std::string candidatesText(std::string_view query, const std::vector<MenuSpell>& candidates)
{
    std::string message = "spell '" + quotedArgument(query) + "' is ambiguous; possibilities:";
    for (const MenuSpell& spell : candidates) {
        message += "\n  " + std::string(spellNumber(spell.item->caption)) + "  "
                   + std::string(spellRule(spell.item->index).description);
    }
    return message;
}

// The round of a character's spell-up after its spells, in the format's own form:
// its sentence (the window's and the page's) as a line, or in JSON an object with
// the spells' list inside.
std::string withSpellUp(const std::string& spellsOut, const Options& options, const Character& character,
                        char separator)
{
    const SpellUpRound round = computeSpellUp(character.spellUp, options.circle, options.casts, separator);
    const std::string sentence = words::spellUpSentence(character.name, round, words::untranslated);
    switch (options.format) {
    case OutputFormat::Text: return spellsOut + sentence + '\n';
    case OutputFormat::TinTin: return spellsOut + tintinShown(sentence);
    case OutputFormat::Mudlet: return spellsOut + mudletShown(sentence);
    case OutputFormat::Tsv: return spellsOut;
    case OutputFormat::Json: break;
    }
    std::string endOrder;
    for (const std::size_t i : round.endOrder) {
        const std::string_view description = spellRule(round.spells[i].index).description;
        endOrder += (endOrder.empty() ? "" : ", ") + jsonQuoted(spellNumber(description));
    }
    return R"({"character": )" + jsonQuoted(character.name) + R"(, "circle": )" + jsonQuoted(options.circle)
           + R"(, "casts": )" + jsonQuoted(options.casts) + R"(, "mana_in_all": )"
           + (round.manaInAll.empty() ? std::string("null") : jsonQuoted(round.manaInAll))
           + R"(, "end_order": [)" + endOrder + R"(], "sentence": )" + jsonQuoted(sentence)
           + ",\n \"spells\": " + spellsOut + "}\n";
}

std::string nameList(const std::vector<Character>& characters)
{
    std::string names;
    for (const Character& character : characters) {
        names += (names.empty() ? "" : ", ") + quotedArgument(character.name);
    }
    return names.empty() ? "none" : names;
}

// The character --character names, from the file the window and the page write.
std::variant<Character, UsageError> findCharacter(std::string_view name, const CallEnvironment& environment)
{
    const std::optional<std::string> path = charactersPath(environment);
    if (!path) {
        return UsageError{"cannot find the characters file: neither XDG_CONFIG_HOME nor HOME is set"};
    }
    const std::string where = "the characters file '" + visibleText(*path, 4096) + "'";
    const auto text = readCharactersText(*path);
    if (const auto* problem = std::get_if<FileProblem>(&text)) {
        return UsageError{"cannot read " + where + ": " + problem->reason
                          + "; characters are made in the Velmora window or page"};
    }
    const CharacterFileRead read = readCharacterFile(std::get<FileText>(text).text);
    if (read.fault) {
        switch (*read.fault) {
        case CharacterFileFault::TooLarge: return UsageError{"cannot read " + where + ": it is too large"};
        case CharacterFileFault::NotJson:
            return UsageError{"cannot read " + where + ": it is damaged (not well-formed JSON in UTF-8)"};
        case CharacterFileFault::NotCharacters:
            return UsageError{"cannot read " + where + ": it is not a Velmora characters file"};
        case CharacterFileFault::NewerVersion:
            return UsageError{"cannot read " + where + ": a later version of Velmora wrote it"};
        }
    }
    for (const Character& character : read.characters) {
        if (sameCharacterName(character.name, name)) {
            return character;
        }
    }
    return UsageError{"no character '" + quotedArgument(name) + "' in " + where
                      + "; its characters: " + nameList(read.characters)};
}

}  // namespace

RunOutput runVelmoraCalc(std::span<const std::string_view> arguments, std::string_view localeDecimalPoint,
                         const CallEnvironment& environment)
{
    const auto parsed = parseArguments(arguments);
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        return {{}, usageError(error->message), kUsageError};
    }
    auto options = std::get<Options>(parsed);
    if (options.help) {
        return {std::string(kHelp), {}, kSuccess};
    }
    if (options.version) {
        return {versionText(), {}, kSuccess};
    }
    const bool client = options.format == OutputFormat::TinTin || options.format == OutputFormat::Mudlet;
    if (!client && (!options.label.empty() || options.warn || options.recast)) {
        return {{},
                usageError("--label, --warn and --recast are for the timers of --format tintin or mudlet"),
                kUsageError};
    }
    if (options.list) {
        return {listText(options.format), {}, kSuccess};
    }
    std::optional<Character> character;
    if (options.spellUp && !options.character) {
        return {{}, usageError("--spell-up is a character's: give --character NAME with it"), kUsageError};
    }
    if (options.spellUp && !options.spells.empty()) {
        return {{},
                usageError("--spell-up computes the character's spell-up; give no spell with it"),
                kUsageError};
    }
    if (options.character) {
        auto found = findCharacter(*options.character, environment);
        if (const auto* error = std::get_if<UsageError>(&found)) {
            return {{}, usageError(error->message), kUsageError};
        }
        character = std::get<Character>(std::move(found));
        if (!options.circleGiven) {
            options.circle = character->circle;
        }
        if (!options.castsGiven) {
            options.casts = character->casts;
            options.castsGiven = true;
        }
        if (client && options.label.empty()) {
            options.label = character->name;
        }
        if (options.spellUp) {
            if (character->spellUp.empty()) {
                return {{},
                        usageError("character '" + quotedArgument(character->name)
                                   + "' has no spell-up; choose its spells in the Velmora window or page"),
                        kUsageError};
            }
            for (const int index : character->spellUp) {
                options.spells.push_back("#" + writeWhole(index));
            }
        }
    }
    if (options.spells.empty()) {
        return {{}, usageError("no spell given; 'velmora-calc --list' lists them"), kUsageError};
    }

    const char separator = options.separator.value_or(separatorForDecimalPoint(localeDecimalPoint));
    TimerRequest request{options.label, std::nullopt, options.recast, options.castsGiven};
    if (options.warn) {
        // From a second (0.01 minutes is 0.6 s, counted as 1) to about 1900 years: a
        // warning beyond a spell's total time is said to be so, one beyond this is a slip.
        constexpr double kLeastWarn = 0.01;
        constexpr double kMostWarn = 1e9;
        const NumberReading minutes = tryReadNumber(*options.warn, separator);
        const TimerSeconds warn = secondsFromMinutes(*options.warn, separator);
        if (minutes.failure || !(minutes.value >= kLeastWarn && minutes.value <= kMostWarn) || warn.none) {
            return {{},
                    usageError("invalid --warn '" + quotedArgument(*options.warn)
                               + "'; give the minutes before the end, a number from 0" + separator
                               + "01 to 1000000000 such as --warn 1"),
                    kUsageError};
        }
        request.warnSeconds = warn.seconds;
    }

    // Every spell is found before any is computed: a wrong name computes nothing.
    std::vector<MenuSpell> spells;
    for (const std::string& query : options.spells) {
        std::vector<MenuSpell> found = findSpells(query);
        if (found.empty()) {
            return {
                {},
                usageError("unknown spell '" + quotedArgument(query) + "'; 'velmora-calc --list' lists them"),
                kUsageError};
        }
        if (found.size() > 1) {
            return {{}, usageError(candidatesText(query, found)), kUsageError};
        }
        spells.push_back(found.front());
    }

    RunOutput output;
    std::vector<SpellResult> results;
    std::vector<ClientOutcome> outcomes;
    for (const MenuSpell& spell : spells) {
        auto outcome = computeSpell(spell, options.circle, options.casts, separator, options.raw);
        if (auto* result = std::get_if<SpellResult>(&outcome)) {
            (client ? outcomes.emplace_back(*result) : results.emplace_back(*result));
        } else {
            const SpellFailure& failure = std::get<SpellFailure>(outcome);
            const std::string line = std::string(kProgram) + ": "
                                     + failureText(failure.facts, spellRule(spell.item->index).description);
            output.err += line + '\n';
            output.status = kCalculationFailed;
            // A client shows what its command printed, and nothing of standard error.
            if (client) {
                outcomes.emplace_back(line);
            }
        }
    }
    switch (options.format) {
    case OutputFormat::TinTin: output.out = tintinLines(outcomes, request); break;
    case OutputFormat::Mudlet: output.out = mudletLines(outcomes, request); break;
    default: output.out = formatResults(options.format, results); break;
    }
    if (options.spellUp) {
        output.out = withSpellUp(output.out, options, *character, separator);
    }
    return output;
}

}  // namespace velmora::cli
