#pragma once
// A label as TinTin++ holds it in a variable, read as the text TinTin++ shows for it.
//
// TinTin++ keeps a trigger's argument with its special characters escaped (a "}" of
// game text is "\x7D" in the variable, a ";" is "\;", a backslash "\\") and turns
// the escapes back into characters only when the text leaves the client. An alias
// that hands its variable to velmora-calc therefore hands over the escapes: this
// reads them as TinTin++ would show them, so that the label is the game's text.
//
// Escapes read: "\x" with two hex digits (a byte), "\u" with four, "\U" with six
// and "\u{...}" (a character), "\a", "\e", "\f", "\n", "\r", "\t", "\v", "\c" with a
// character (its control character); a backslash before anything else stands for
// that character, and a backslash at the end for nothing.

#include <string>
#include <string_view>

namespace velmora::cli {

[[nodiscard]] std::string tintinUnescaped(std::string_view text);

}  // namespace velmora::cli
