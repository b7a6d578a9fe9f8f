#pragma once
// velmora-calc's command line, read GNU style: long options with their value as the
// next argument or after "=", unambiguous abbreviations of them, and "--" before
// arguments that are spells whatever they look like. An option's value is taken as
// it stands, also when it is empty or begins with a minus sign.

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
    std::vector<std::string> spells;
    OutputFormat format = OutputFormat::Text;
    std::optional<char> separator;  // none: the locale's
    bool raw = false;
    bool list = false;
    bool help = false;
    bool version = false;
};

// What is wrong with the command line, said to the user.
struct UsageError {
    std::string message;
};

// `arguments` without the program name.
[[nodiscard]] std::variant<Options, UsageError> parseArguments(std::span<const std::string_view> arguments);

}  // namespace velmora::cli
