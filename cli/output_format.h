#pragma once
// What velmora-calc prints on standard output for the spells it computed, in each
// of its formats. Every text is printed as the calculation wrote it, so no digit
// changes on the way; the client formats also quote them safely for their syntax.

#include <span>
#include <string>
#include <string_view>

#include "cli/options.h"
#include "cli/spell_results.h"

namespace velmora::cli {

// The whole of standard output for these results in the text, tsv and json formats,
// in call order (the client formats are client_timers.h's).
[[nodiscard]] std::string formatResults(OutputFormat format, std::span<const SpellResult> results);

// One result in the text format: "(307) Benediction: mana 12, length 19 minutes,
// casts per 4 hours 12, total 58 minutes".
[[nodiscard]] std::string textLine(const SpellResult& result);

// A text inside a TinTin++ brace argument, shown as it is: braces as hex escapes
// (\x7B, \x7D), a backslash before the characters that would split it into commands,
// substitute a variable or start a colour code, line breaks as spaces.
[[nodiscard]] std::string tintinEscaped(std::string_view text);

// A Lua string literal, quotes included, that reads back as `text`.
[[nodiscard]] std::string luaQuoted(std::string_view text);

// A JSON string literal, quotes included.
[[nodiscard]] std::string jsonQuoted(std::string_view text);

}  // namespace velmora::cli
