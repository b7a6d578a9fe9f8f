/*
 * Decodes UTF-8 one character at a time and builds on that the judgement of which characters show
 * as themselves. The quoting of a text and the check of a label walk it the same way: decode at an
 * offset, classify with the character before, advance by the decoded size. A malformed byte
 * decodes as a character of size 1, so both walks move forward and end on whatever bytes they get.
 * No state is kept between calls.
 */
#include "core/entry_text.h"

#include <array>
#include <charconv>

#include "core/combining_marks.h"

namespace velmora {
namespace {

constexpr std::string_view kEllipsis = "\u2026";

bool isContinuation(unsigned char byte) noexcept
{
    return (byte & 0xC0U) == 0x80U;
}

std::string code(const TextCharacter& character)
{
    // Eight digits are ample: a decoded code point has at most six and an invalid byte two.
    // std::to_chars writes no terminating zero, so the string is cut at the returned end.
    std::array<char, 8> digits{};
    auto* const end = std::to_chars(digits.data(), digits.data() + digits.size(),
                                    static_cast<std::uint32_t>(character.codePoint), 16)
                          .ptr;
    std::string hex(digits.data(), end);
    for (char& c : hex) {
        c = static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
    }
    // The std::min keeps the unsigned subtraction from wrapping once the digits exceed the padded
    // width: U+9 gives "<U+0009>", U+1F600 gives "<U+1F600>".
    if (!character.valid) {
        return "<0x" + std::string(2 - std::min<std::size_t>(hex.size(), 2), '0') + hex + ">";
    }
    return "<U+" + std::string(4 - std::min<std::size_t>(hex.size(), 4), '0') + hex + ">";
}

}  // namespace

TextCharacter characterAt(std::string_view text, std::size_t at) noexcept
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80U) {
        return {lead, 1, true};
    }
    std::size_t size = 0;
    char32_t value = 0;
    // Catches overlong forms: C0 AF decodes to 0x2F, below the 0x80 that two bytes are for, and is
    // refused.
    char32_t least = 0;  // the smallest code point that needs this many bytes
    if ((lead & 0xE0U) == 0xC0U) {
        size = 2, value = lead & 0x1FU, least = 0x80;
    } else if ((lead & 0xF0U) == 0xE0U) {
        size = 3, value = lead & 0x0FU, least = 0x800;
    } else if ((lead & 0xF8U) == 0xF0U) {
        size = 4, value = lead & 0x07U, least = 0x10000;
    } else {
        return {lead, 1, false};
    }
    // Must precede the loop, which reads up to text[at + size - 1]. The subtraction cannot wrap
    // because at < text.size().
    if (text.size() - at < size) {
        return {lead, 1, false};
    }
    for (std::size_t i = 1; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!isContinuation(byte)) {
            return {lead, 1, false};
        }
        // Each continuation byte adds six low bits: C3 A9 starts as 0x03 and becomes 0xE9.
        value = (value << 6U) | (byte & 0x3FU);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if (value < least || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) {
        return {lead, 1, false};
    }
    return {value, size, true};
}

namespace {

constexpr bool isVariationSelector(char32_t c) noexcept
{
    // U+180B to U+180D and U+180F are the Mongolian ones.
    return (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF) || (c >= 0x180B && c <= 0x180D)
           || c == 0x180F;
}

// The kind of a character other than a variation selector.
std::optional<CharacterKind> kindOf(char32_t c) noexcept
{
    // Single code points come before the ranges below, since some lie inside them: tab would
    // otherwise end as OtherControl, and U+2007 as OtherSpace.
    switch (c) {
    case 0x00: return CharacterKind::Nul;
    case 0x09: return CharacterKind::Tab;
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x85:
    case 0x2028:
    case 0x2029: return CharacterKind::LineBreak;
    case 0xA0:
    case 0x2007:
    case 0x202F: return CharacterKind::NoBreakSpace;
    case 0x1680:
    case 0x205F:
    case 0x3000: return CharacterKind::OtherSpace;
    case 0xAD:
    case 0x34F:
    case 0x61C:
    case 0x17B4:
    case 0x17B5:
    case 0x180E:
    case 0xFEFF: return CharacterKind::Format;
    case 0x115F:
    case 0x1160:
    case 0x2800:
    case 0x3164:
    case 0xFFA0:
    case 0xFFFC: return CharacterKind::BlankLooking;
    default: break;
    }
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
        return CharacterKind::OtherControl;
    }
    if (c >= 0x2000 && c <= 0x200A) {
        return CharacterKind::OtherSpace;
    }
    // Zero-width characters and direction marks, the invisible operators, the
    // interlinear annotation marks, the shorthand and musical format controls, the tags.
    if ((c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F)
        || (c >= 0xFFF9 && c <= 0xFFFB) || (c >= 0x1BCA0 && c <= 0x1BCA3) || (c >= 0x1D173 && c <= 0x1D17A)
        || (c >= 0xE0000 && c <= 0xE007F)) {
        return CharacterKind::Format;
    }
    // Needs no upper bound, because characterAt yields no valid value past U+10FFFF.
    if ((c >= 0xE000 && c <= 0xF8FF) || c >= 0xF0000) {
        return CharacterKind::PrivateUse;
    }
    return std::nullopt;
}

}  // namespace

std::optional<CharacterKind> unusualKind(const TextCharacter& character,
                                         const TextCharacter* previous) noexcept
{
    if (!character.valid) {
        return CharacterKind::InvalidByte;
    }
    if (!isVariationSelector(character.codePoint)) {
        return kindOf(character.codePoint);
    }
    // The character before must itself be usual, so of two selectors in a row after a letter the
    // first passes and the second is Format.
    const bool varies = previous != nullptr && previous->valid && previous->codePoint != ' '
                        && !isVariationSelector(previous->codePoint) && !kindOf(previous->codePoint);
    return varies ? std::nullopt : std::optional(CharacterKind::Format);
}

std::string visibleText(std::string_view text, std::size_t longest)
{
    std::string shown;
    std::size_t characters = 0;
    TextCharacter previous;
    for (std::size_t at = 0; at < text.size();) {
        const TextCharacter character = characterAt(text, at);
        const bool unusual = unusualKind(character, at == 0 ? nullptr : &previous).has_value();
        previous = character;
        const std::string written = unusual ? code(character) : std::string(text.substr(at, character.size));
        // A code is pure ASCII, so its byte count is its character count; a usual character counts
        // as one however many bytes it takes.
        const std::size_t length = unusual ? written.size() : 1;
        // Tested before appending, so a code goes in whole or not at all. With `longest` 10, "abc"
        // and a tab need 3 + 8 = 11, which gives "abc…"; the ellipsis comes on top of the limit.
        if (characters + length > longest) {
            shown += kEllipsis;
            return shown;
        }
        shown += written;
        characters += length;
        at += character.size;
    }
    return shown;
}

std::optional<LabelFault> labelFault(std::string_view text, std::size_t longest)
{
    std::size_t position = 0;
    std::size_t marks = 0;  // on the character before them
    TextCharacter previous;
    // The step uses previous.size, so any path that continues the loop must first set `previous`
    // to the current character.
    for (std::size_t at = 0; at < text.size(); at += previous.size) {
        const TextCharacter character = characterAt(text, at);
        ++position;
        if (const auto kind = unusualKind(character, at == 0 ? nullptr : &previous)) {
            return LabelFault{LabelFault::Cause::UnusualCharacter, *kind, character.codePoint, position};
        }
        marks = isCombiningMark(character.codePoint) ? marks + 1 : 0;
        // A letter with nine marks fails at position 10 with marks 9, which names position 1, the
        // letter. Nine marks opening the text give 0, raised to 1.
        if (marks > kMostMarks) {
            // Named by the character they are on, or by the first mark when they begin the text.
            const std::size_t marked = position - marks;
            return LabelFault{LabelFault::Cause::MarkPile, CharacterKind::OtherControl, 0,
                              marked == 0 ? 1 : marked};
        }
        previous = character;
    }
    // Length is judged only after the whole scan, so an unusual character or a mark pile is
    // reported first, even beyond the limit. The position given is that of the first character too
    // many.
    if (position > longest) {
        return LabelFault{LabelFault::Cause::TooLong, CharacterKind::OtherControl, 0, longest + 1};
    }
    return std::nullopt;
}

std::string_view withoutOuterSpaces(std::string_view text) noexcept
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    // A character other than a space exists here, so find_last_not_of cannot return npos. The
    // result is a view into the caller's text and lives no longer than it.
    return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

}  // namespace velmora
