#pragma once
// The character --character names, found in the characters file the window and the
// page write, or the usage error that says why it cannot be: no file, a file that
// cannot be read, or no character of that name in it.

#include <string_view>
#include <variant>

#include "cli/character_source.h"
#include "cli/options.h"
#include "core/character_file.h"

namespace velmora::cli {

[[nodiscard]] std::variant<Character, UsageError> findCharacter(std::string_view name,
                                                                const CallEnvironment& environment);

}  // namespace velmora::cli
