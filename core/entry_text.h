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
    Format,        // invisible: soft hyphen, zero-width characters, direction marks, the byte-order mark,
                   // format controls, and a variation selector with no character before it to vary
    BlankLooking,  // a letter or symbol that is drawn as nothing: the Hangul fillers, the blank
                   // Braille pattern, the object replacement character
    PrivateUse,    // a character of no agreed meaning (U+E000 to U+F8FF, planes 15 and 16)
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
// space included). `previous` is the character before it, null at the start of a
// text: a variation selector shows only as a change to a character before it that
// shows, and is unusual anywhere else.
[[nodiscard]] std::optional<CharacterKind> unusualKind(const TextCharacter& character,
                                                       const TextCharacter* previous) noexcept;

// The text with every unusual character written as its code, "<U+0009>" (an invalid
// byte as "<0xFF>"), cut after `longest` characters of the result with "…" added;
// no code is ever cut in two. The result is well-formed UTF-8 with no control
// character, safe to show in a window or on a terminal.
[[nodiscard]] std::string visibleText(std::string_view text, std::size_t longest);

// The most combining marks a label may put on one character. Written languages put
// at most about five on a letter (Vietnamese two, pointed Hebrew with its accents
// four or five, a Tibetan stack as many); past that, a pile of marks only paints
// over the lines around it, and two piles that differ cannot be told apart.
inline constexpr std::size_t kMostMarks = 8;

// What keeps a text from being a label, a name that shows as it is typed.
struct LabelFault {
    enum class Cause : std::uint8_t {
        TooLong,           // more than `longest` characters
        UnusualCharacter,  // a character that does not show as itself: `kind`
        MarkPile,          // more than kMostMarks combining marks on one character
    };
    Cause cause = Cause::TooLong;
    CharacterKind kind = CharacterKind::OtherControl;
    char32_t codePoint = 0;    // UnusualCharacter: the character (the byte itself for an invalid byte)
    std::size_t position = 0;  // counted in characters from 1: the unusual one, or the one marked
};

// The first fault of `text` as a label of at most `longest` characters; no value
// for a label.
[[nodiscard]] std::optional<LabelFault> labelFault(std::string_view text, std::size_t longest);

// The text without the spaces that reading a number ignores at either end.
[[nodiscard]] std::string_view withoutOuterSpaces(std::string_view text) noexcept;

}  // namespace velmora
