#pragma once
// velmora-calc's own texts: its --help and --version, and the message of a command
// line it cannot run, which ends in the line that points to --help.

#include <string>
#include <string_view>

namespace velmora::cli {

// The program's name, as its messages begin with it.
inline constexpr std::string_view kProgram = "velmora-calc";

[[nodiscard]] std::string_view helpText();
[[nodiscard]] std::string versionText();

// "velmora-calc: MESSAGE" and the line that points to --help.
[[nodiscard]] std::string usageError(std::string_view message);

}  // namespace velmora::cli
