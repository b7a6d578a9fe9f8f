#pragma once
// The round of a character's spell-up after its spells, in the format's own form:
// its sentence (the window's and the page's) as a line, or in JSON an object with
// the spells' list inside.

#include <string>

#include "cli/options.h"
#include "core/character_file.h"

namespace velmora::cli {

// `spellsOut`: the spells' output in `options.format`, which the round follows or,
// in JSON, holds.
[[nodiscard]] std::string withSpellUp(const std::string& spellsOut, const Options& options,
                                      const Character& character, char separator);

}  // namespace velmora::cli
