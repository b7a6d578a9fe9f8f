#pragma once
// An entry text as it was typed or pasted, looked at character by character: which
// characters would not show in a message (or would act on a terminal), and the text
// as a message can quote it.
//
// Texts are UTF-8. A byte that is not part of a well-formed UTF-8 sequence counts as
// one character of its own, so that any text, valid or not, can be shown.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// Characters that do not show as themselves, or not as what they are.
enum class CharacterKind : std::uint8_t {
    Tab,           // U+0009
    LineBreak,     // line feed, vertical tab, form feed, carriage return, U+0085, U+2028, U+2029
    Nul,           // U+0000
    OtherControl,  // the rest of C0, DEL and C1 (the escape that starts a terminal sequence among them)
    NoBreakSpace,  // U+00A0, the figure space U+2007 and the narrow one U+202F
    OtherSpace,    // a blank other than the space: U+1680, U+2000 to U+200A, U+205F, U+3000
    Format,        // invisible: soft hyphen, zero-width characters, direction marks, the byte-order mark
    InvalidByte,   // a byte that is not part of well-formed UTF-8
};

// One character of a UTF-8 text: its code point (the byte itself for an invalid
// byte) and the bytes it takes.
struct TextCharacter {
    char32_t codePoint = 0;
    std::size_t size = 0;
    bool valid = true;
};

// The character that starts at text[at] (at < text.size()).
[[nodiscard]] TextCharacter characterAt(std::string_view text, std::size_t at) noexcept;

// The kind of an unusual character; no value for one that shows as itself (the
// space included).
[[nodiscard]] std::optional<CharacterKind> unusualKind(const TextCharacter& character) noexcept;

// The text with every unusual character written as its code, "<U+0009>" (an invalid
// byte as "<0xFF>"), cut after `longest` characters of the result with "…" added;
// no code is ever cut in two. The result is well-formed UTF-8 with no control
// character, safe to show in a window or on a terminal.
[[nodiscard]] std::string visibleText(std::string_view text, std::size_t longest);

// The text without the spaces that reading a number ignores at either end.
[[nodiscard]] std::string_view withoutOuterSpaces(std::string_view text) noexcept;

}  // namespace velmora
