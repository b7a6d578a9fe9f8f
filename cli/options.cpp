/*
 * Reads the command line from left to right into an Options. parseArguments sorts each argument
 * into spell or option and finds the option's value; findOption resolves the name against
 * kOptions, and apply checks or stores the value. The first error ends the reading and is returned
 * instead of the options gathered so far. Circle level, casts and warning time are kept as text,
 * with no check that they are numbers.
 */
#include "cli/options.h"

#include <array>

#include "cli/failure_text.h"
#include "cli/tintin_label.h"
#include "core/entry_text.h"

namespace velmora::cli {
namespace {

// A new value needs a row in kOptions to be found and a case in apply to have an effect.
enum class Option : std::uint8_t {
    Circle,
    Casts,
    Format,
    Separator,
    Raw,
    List,
    Help,
    Version,
    Label,
    TinTinLabel,
    Warn,
    Recast,
    Character,
    SpellUp
};

// takesValue decides whether the next argument is consumed and whether "=" is allowed.
struct OptionName {
    std::string_view name;
    Option option;
    bool takesValue;
};

// The size must match the rows: with one row too few the last entry would have an empty name, and
// "--=x" would match it. The order of the rows is the order of the possibilities in an ambiguity
// message.
constexpr std::array<OptionName, 14> kOptions{{
    {"circle", Option::Circle, true},
    {"casts", Option::Casts, true},
    {"format", Option::Format, true},
    {"separator", Option::Separator, true},
    {"raw", Option::Raw, false},
    {"list", Option::List, false},
    {"help", Option::Help, false},
    {"version", Option::Version, false},
    {"label", Option::Label, true},
    {"tintin-label", Option::TinTinLabel, true},
    {"warn", Option::Warn, true},
    {"recast", Option::Recast, false},
    {"character", Option::Character, true},
    {"spell-up", Option::SpellUp, false},
}};

struct FormatName {
    std::string_view name;
    OutputFormat format;
};

// Format names are matched whole, without abbreviations. The error message in apply spells them
// out by hand, so a new row has to be added there too.
constexpr std::array<FormatName, 5> kFormats{{
    {"text", OutputFormat::Text},
    {"tsv", OutputFormat::Tsv},
    {"json", OutputFormat::Json},
    {"tintin", OutputFormat::TinTin},
    {"mudlet", OutputFormat::Mudlet},
}};

// The option a name stands for: the one it spells out, else the only one it begins.
std::variant<const OptionName*, UsageError> findOption(std::string_view name, std::string_view argument)
{
    // Holds the latest match and is used only when there was exactly one. "ca" begins only casts,
    // but "c" begins circle, casts and character, so it is ambiguous and all three are listed.
    const OptionName* found = nullptr;
    std::string candidates;
    int matches = 0;
    for (const OptionName& option : kOptions) {
        if (option.name == name) {
            return &option;
        }
        // Every name begins with the empty text, so without the first test "--=5" would be called
        // ambiguous among all the options instead of unrecognized.
        if (!name.empty() && option.name.starts_with(name)) {
            found = &option;
            ++matches;
            candidates += " '--" + std::string(option.name) + "'";
        }
    }
    if (matches > 1) {
        return UsageError{"option '" + quotedArgument(argument)
                          + "' is ambiguous; possibilities:" + candidates};
    }
    if (found == nullptr) {
        return UsageError{"unrecognized option '" + quotedArgument(argument) + "'"};
    }
    // Points into kOptions, which lives as long as the program.
    return found;
}

// A label is shown in the client as it is, so it holds only characters that show
// as themselves.
std::optional<UsageError> takeLabel(Options& options, std::string_view label)
{
    if (const auto fault = labelFault(label, kLongestLabel)) {
        return UsageError{"invalid label '" + quotedArgument(label) + "'; a label is at most "
                          + std::to_string(kLongestLabel) + " characters that all show as themselves: "
                          + labelFaultText(*fault, kLongestLabel)};
    }
    // Both label options write this one field, so the later of them on the command line wins.
    options.label = std::string(label);
    return std::nullopt;
}

// Returns nothing on success. For an option without a value, `value` is empty and is not looked
// at. Repeating an option overwrites what it stored before, so the last one counts.
std::optional<UsageError> apply(Options& options, const OptionName& option, std::string_view value)
{
    switch (option.option) {
    case Option::Circle:
        options.circle = std::string(value);
        // The default text is "0" as well, so the text alone could not tell a typed 0 from no
        // option at all.
        options.circleGiven = true;
        break;
    case Option::Casts:
        options.casts = std::string(value);
        options.castsGiven = true;
        break;
    case Option::Format: {
        for (const FormatName& format : kFormats) {
            if (format.name == value) {
                options.format = format.format;
                return std::nullopt;
            }
        }
        return UsageError{"invalid format '" + quotedArgument(value)
                          + "'; valid formats are text, tsv, json, tintin and mudlet"};
    }
    case Option::Separator:
        // This also turns away an empty value, which front() below relies on.
        if (value != "." && value != ",") {
            return UsageError{"invalid separator '" + quotedArgument(value) + "'; it is '.' or ','"};
        }
        options.separator = value.front();
        break;
    case Option::Raw: options.raw = true; break;
    case Option::List: options.list = true; break;
    case Option::Help: options.help = true; break;
    case Option::Version: options.version = true; break;
    case Option::Label: return takeLabel(options, value);
    // TinTin++ hands its variable over with its escapes: the label is what it shows.
    case Option::TinTinLabel: return takeLabel(options, tintinUnescaped(value));
    case Option::Warn: options.warn = std::string(value); break;
    case Option::Recast: options.recast = true; break;
    case Option::Character: options.character = std::string(value); break;
    case Option::SpellUp: options.spellUp = true; break;
    }
    return std::nullopt;
}

}  // namespace

// Outer spaces are kept, unlike in failureText's quotes, so an argument is shown with the spaces
// it was typed with.
std::string quotedArgument(std::string_view text)
{
    constexpr std::size_t kLongestQuote = 40;
    return visibleText(text, kLongestQuote);
}

std::variant<Options, UsageError> parseArguments(std::span<const std::string_view> arguments)
{
    Options options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // optionsEnded is tested first, so after "--" even "--raw" is a spell, and so is a second
        // "--".
        if (optionsEnded || !argument.starts_with("--")) {
            // A lone "-" or "-5" is no option here: velmora-calc has no short options.
            options.spells.emplace_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        const std::string_view body = argument.substr(2);
        const auto equals = body.find('=');
        // Only the first "=" splits: "--label=a=b" gives the name "label" and the value "a=b".
        // Without any "=", find gives npos and substr takes the whole body.
        const std::string_view name = body.substr(0, equals);
        // Named in a message as typed, value and all, as getopt does.
        auto found = findOption(name, argument);
        if (auto* error = std::get_if<UsageError>(&found)) {
            return *error;
        }
        const OptionName& option = *std::get<const OptionName*>(found);
        std::string_view value;
        if (equals != std::string_view::npos) {
            if (!option.takesValue) {
                return UsageError{"option '--" + std::string(option.name) + "' doesn't allow an argument"};
            }
            // Can be empty: "--circle=" stores an empty text, not the default "0".
            value = body.substr(equals + 1);
        } else if (option.takesValue) {
            if (i + 1 == arguments.size()) {
                return UsageError{"option '--" + std::string(option.name) + "' requires an argument"};
            }
            const std::string_view next = arguments[i + 1];
            if (next.starts_with("--")) {
                return UsageError{"option '--" + std::string(option.name) + "' requires an argument, and '"
                                  + quotedArgument(next)
                                  + "' after it is taken as an option; give a value that begins with"
                                  + " '--' as --" + std::string(option.name) + "=VALUE"};
            }
            value = next;
            // Steps over the value, or the loop would take it for a spell: in "--casts 3 307" only
            // 307 is one.
            ++i;
        }
        if (auto error = apply(options, option, value)) {
            return *error;
        }
    }
    // How options go together is not checked here: --spell-up without --character comes through as
    // given.
    return options;
}

}  // namespace velmora::cli
