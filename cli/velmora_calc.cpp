/*
 * Runs one command line from arguments to finished texts, without printing. Options are parsed and
 * checked first, then a named character fills in what was not typed, then the decimal mark, the
 * warning and the spell names are settled, and the calculation starts only after that. A wrong
 * command line therefore returns early with empty standard output, while a spell that fails to
 * compute is noted and the loop goes on. Results gather in one of two lists, by format, and become
 * text at the end.
 */
#include "cli/velmora_calc.h"

#include <variant>
#include <vector>

#include "cli/character_source.h"
#include "cli/client_timers.h"
#include "cli/failure_text.h"
#include "cli/named_character.h"
#include "cli/options.h"
#include "cli/output_format.h"
#include "cli/spell_list.h"
#include "cli/spell_lookup.h"
#include "cli/spell_results.h"
#include "cli/spell_up_output.h"
#include "cli/usage_text.h"
#include "core/catalogue.h"
#include "core/character_file.h"
#include "core/numeric_text.h"
#include "core/timer_seconds.h"

namespace velmora::cli {
namespace {

// Ends without a line break, because usageError adds one before its line about --help.
std::string candidatesText(std::string_view query, const std::vector<MenuSpell>& candidates)
{
    std::string message = "spell '" + quotedArgument(query) + "' is ambiguous; possibilities:";
    for (const MenuSpell& spell : candidates) {
        message += "\n  " + std::string(spellNumber(spell.item->caption)) + "  "
                   + std::string(spellRule(spell.item->index).description);
    }
    return message;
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
    // Help comes before version, and both before the checks below, so --help answers even beside
    // options that do not go together. Arguments that cannot be parsed have already been refused.
    if (options.help) {
        return {std::string(helpText()), {}, kSuccess};
    }
    if (options.version) {
        return {versionText(), {}, kSuccess};
    }
    const bool client = options.format == OutputFormat::TinTin || options.format == OutputFormat::Mudlet;
    // Checked before --list and before a character's name becomes the label, so only a label the
    // user gave can be refused here.
    if (!client && (!options.label.empty() || options.warn || options.recast)) {
        return {{},
                usageError("--label, --warn and --recast are for the timers of --format tintin or mudlet"),
                kUsageError};
    }
    if (options.list) {
        return {spellListText(options.format), {}, kSuccess};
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
        // The flags tell a typed value from a default: --circle 0 stays 0 even when the
        // character's circle is 20.
        if (!options.circleGiven) {
            options.circle = character->circle;
        }
        // Casts from a character count as given from here on, and the timer request below carries
        // that flag.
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
            // Index 11 becomes the query #11, so the spell-up passes through the same lookup and
            // loop as typed spells. No typed spell can be among them, as that was refused above.
            for (const int index : character->spellUp) {
                // Appended, not "#" + a temporary, of which g++ 12 warns falsely (-Wrestrict).
                options.spells.push_back(std::string("#").append(writeWhole(index)));
            }
        }
    }
    if (options.spells.empty()) {
        return {{}, usageError("no spell given; 'velmora-calc --list' lists them"), kUsageError};
    }

    // Settled before --warn is read, because the mark decides how its number is read: with a
    // comma, half a minute is 0,5.
    const char separator = options.separator.value_or(separatorForDecimalPoint(localeDecimalPoint));
    TimerRequest request{options.label, std::nullopt, options.recast, options.castsGiven};
    if (options.warn) {
        // From a second (0.01 minutes is 0.6 s, counted as 1) to about 1900 years: a
        // warning beyond a spell's total time is said to be so, one beyond this is a slip.
        constexpr double kLeastWarn = 0.01;
        constexpr double kMostWarn = 1e9;
        const NumberReading minutes = tryReadNumber(*options.warn, separator);
        const TimerSeconds warn = secondsFromMinutes(*options.warn, separator);
        // Written as a negated range so that a value that is not a number, for which both
        // comparisons are false, is refused too.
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
    // Only one of the two lists fills: results for text, TSV and JSON, outcomes for the client
    // formats, where a failure also keeps its place between the spells around it.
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
            // Nothing sets the status back, so one failure decides it even when later spells
            // succeed.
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
    // The character is present here, since --spell-up without --character was refused. The round
    // is added even after a failed spell.
    if (options.spellUp) {
        output.out = withSpellUp(output.out, options, *character, separator);
    }
    return output;
}

}  // namespace velmora::cli
