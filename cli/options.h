#pragma once
// velmora-calc's command line, read GNU style: long options with their value as the
// next argument or after "=", unambiguous abbreviations of them, and "--" before
// arguments that are spells whatever they look like. An option's value is taken as
// it stands, also when it is empty or begins with one minus sign; a next argument
// that begins with "--" is an option, never a value (a client alias whose variable
// is empty gives "--circle --casts 3"), so such a value needs the "=".

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmora::cli {

enum class OutputFormat : std::uint8_t { Text, Tsv, Json, TinTin, Mudlet };

struct Options {
    std::string circle = "0";  // the texts the window starts with
    std::string casts = "0";
    bool circleGiven = false;  // --circle was on the command line
    bool castsGiven = false;   // --casts was on the command line
    std::vector<std::string> spells;
    OutputFormat format = OutputFormat::Text;
    std::optional<char> separator;  // none: the locale's
    bool raw = false;
    bool list = false;
    bool help = false;
    bool version = false;
    // The client formats' timers.
    std::string label;                // a target or a character; empty: none
    std::optional<std::string> warn;  // minutes before the end, as given
    bool recast = false;
    // A character of the window's and the page's: its circle level and casts, unless
    // given, and with spellUp its spell-up as the spells.
    std::optional<std::string> character;
    bool spellUp = false;
};

// What is wrong with the command line, said to the user.
struct UsageError {
    std::string message;
};

// The longest label, in characters: it is part of every timer's message.
inline constexpr std::size_t kLongestLabel = 40;

// `arguments` without the program name.
[[nodiscard]] std::variant<Options, UsageError> parseArguments(std::span<const std::string_view> arguments);

// A text from the command line as a message quotes it: every character that would
// not show, or would act on a terminal, written as its code, and cut after 40
// characters, as entry texts are.
[[nodiscard]] std::string quotedArgument(std::string_view text);

}  // namespace velmora::cli
