#pragma once
// A model of the entry texts' characters for the entry text fuzz target to hold the
// core's against, written from the rules, not from the core's code: UTF-8 decoded by
// the table of well-formed byte sequences, a byte outside one standing for itself,
// the unusual characters as a table of ranges, and from those the quote a message
// gives of a text (every unusual character as its code) and its first unusual
// character.

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/entry_text.h"

namespace velmora::fuzz {

struct ModelCharacter {
    char32_t codePoint = 0;  // the byte itself when not valid
    std::size_t size = 1;
    bool valid = false;
};

// Byte ranges of the well-formed UTF-8 sequences: for each lead byte range, the
// ranges its continuation bytes must lie in.
struct SequenceShape {
    unsigned char leadLow;
    unsigned char leadHigh;
    std::size_t size;
    std::array<std::array<unsigned char, 2>, 3> next;
};

inline constexpr std::array<SequenceShape, 9> kShapes{{
    {0x00, 0x7F, 1, {}},
    {0xC2, 0xDF, 2, {{{0x80, 0xBF}}}},
    {0xE0, 0xE0, 3, {{{0xA0, 0xBF}, {0x80, 0xBF}}}},
    {0xE1, 0xEC, 3, {{{0x80, 0xBF}, {0x80, 0xBF}}}},
    {0xED, 0xED, 3, {{{0x80, 0x9F}, {0x80, 0xBF}}}},
    {0xEE, 0xEF, 3, {{{0x80, 0xBF}, {0x80, 0xBF}}}},
    {0xF0, 0xF0, 4, {{{0x90, 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}}}},
    {0xF1, 0xF3, 4, {{{0x80, 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}}}},
    {0xF4, 0xF4, 4, {{{0x80, 0x8F}, {0x80, 0xBF}, {0x80, 0xBF}}}},
}};

inline ModelCharacter modelCharacter(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    for (const SequenceShape& shape : kShapes) {
        if (lead < shape.leadLow || lead > shape.leadHigh) {
            continue;
        }
        if (text.size() - at < shape.size) {
            break;
        }
        // The lead byte's payload bits: 7, 5, 4 or 3 of them.
        constexpr std::array<unsigned, 5> kLeadBits{0, 0x7F, 0x1F, 0x0F, 0x07};
        char32_t value = lead & kLeadBits[shape.size];
        bool wellFormed = true;
        for (std::size_t i = 1; i < shape.size; ++i) {
            const auto byte = static_cast<unsigned char>(text[at + i]);
            wellFormed = wellFormed && byte >= shape.next[i - 1][0] && byte <= shape.next[i - 1][1];
            value = value * 64 + (byte & 0x3FU);
        }
        if (wellFormed) {
            return {value, shape.size, true};
        }
        break;
    }
    return {lead, 1, false};
}

struct KindRange {
    char32_t low;
    char32_t high;
    CharacterKind kind;
};

// The characters that do not show as themselves, by kind; the earlier row wins.
inline constexpr std::array<KindRange, 37> kUnusual{{
    {0x00, 0x00, CharacterKind::Nul},
    {0x09, 0x09, CharacterKind::Tab},
    {0x0A, 0x0D, CharacterKind::LineBreak},
    {0x85, 0x85, CharacterKind::LineBreak},
    {0x2028, 0x2029, CharacterKind::LineBreak},
    {0x01, 0x1F, CharacterKind::OtherControl},
    {0x7F, 0x9F, CharacterKind::OtherControl},
    {0xA0, 0xA0, CharacterKind::NoBreakSpace},
    {0x2007, 0x2007, CharacterKind::NoBreakSpace},
    {0x202F, 0x202F, CharacterKind::NoBreakSpace},
    {0x1680, 0x1680, CharacterKind::OtherSpace},
    {0x2000, 0x200A, CharacterKind::OtherSpace},
    {0x205F, 0x205F, CharacterKind::OtherSpace},
    {0x3000, 0x3000, CharacterKind::OtherSpace},
    {0xAD, 0xAD, CharacterKind::Format},
    {0x34F, 0x34F, CharacterKind::Format},
    {0x61C, 0x61C, CharacterKind::Format},
    {0x180E, 0x180E, CharacterKind::Format},
    {0x200B, 0x200F, CharacterKind::Format},
    {0x202A, 0x202E, CharacterKind::Format},
    {0x2060, 0x206F, CharacterKind::Format},
    {0xFEFF, 0xFEFF, CharacterKind::Format},
    {0xFFF9, 0xFFFB, CharacterKind::Format},
    {0xE0000, 0xE007F, CharacterKind::Format},
    {0x17B4, 0x17B5, CharacterKind::Format},
    {0x1BCA0, 0x1BCA3, CharacterKind::Format},
    {0x1D173, 0x1D17A, CharacterKind::Format},
    {0x115F, 0x1160, CharacterKind::BlankLooking},
    {0x2800, 0x2800, CharacterKind::BlankLooking},
    {0x3164, 0x3164, CharacterKind::BlankLooking},
    {0xFFA0, 0xFFA0, CharacterKind::BlankLooking},
    {0xFFFC, 0xFFFC, CharacterKind::BlankLooking},
    {0xE000, 0xF8FF, CharacterKind::PrivateUse},
    {0xF0000, 0x10FFFF, CharacterKind::PrivateUse},
}};

// Variation selectors: each changes how the character before it is drawn, and is
// unusual when there is none to change (the text's start, a space, an unusual
// character or another selector before it).
inline constexpr std::array<KindRange, 4> kSelectors{{
    {0x180B, 0x180D, CharacterKind::Format},
    {0x180F, 0x180F, CharacterKind::Format},
    {0xFE00, 0xFE0F, CharacterKind::Format},
    {0xE0100, 0xE01EF, CharacterKind::Format},
}};

inline bool inTable(const auto& table, char32_t c)
{
    return std::any_of(table.begin(), table.end(),
                       [c](const KindRange& range) { return c >= range.low && c <= range.high; });
}

// The kind of `character`, after `previous` (null at the start of the text).
inline std::optional<CharacterKind> modelKind(const ModelCharacter& character, const ModelCharacter* previous)
{
    if (!character.valid) {
        return CharacterKind::InvalidByte;
    }
    if (inTable(kSelectors, character.codePoint)) {
        const bool varies = previous != nullptr && previous->valid && previous->codePoint != ' '
                            && !inTable(kSelectors, previous->codePoint)
                            && !inTable(kUnusual, previous->codePoint);
        return varies ? std::nullopt : std::optional(CharacterKind::Format);
    }
    for (const KindRange& range : kUnusual) {
        if (character.codePoint >= range.low && character.codePoint <= range.high) {
            return range.kind;
        }
    }
    return std::nullopt;
}

inline std::vector<ModelCharacter> modelCharacters(std::string_view text)
{
    std::vector<ModelCharacter> characters;
    for (std::size_t at = 0; at < text.size(); at += characters.back().size) {
        characters.push_back(modelCharacter(text, at));
    }
    return characters;
}

// The kind of each character, each read after the one before it.
inline std::vector<std::optional<CharacterKind>> modelKinds(const std::vector<ModelCharacter>& characters)
{
    std::vector<std::optional<CharacterKind>> kinds;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        kinds.push_back(modelKind(characters[i], i == 0 ? nullptr : &characters[i - 1]));
    }
    return kinds;
}

inline std::string modelCode(const ModelCharacter& character)
{
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string digits;
    for (char32_t value = character.codePoint; value != 0; value /= 16) {
        digits.insert(digits.begin(), kHex[value % 16]);
    }
    const std::size_t width = character.valid ? 4 : 2;
    while (digits.size() < width) {
        digits.insert(digits.begin(), '0');
    }
    return (character.valid ? "<U+" : "<0x") + digits + ">";
}

inline std::string modelVisibleText(std::string_view text, std::size_t longest)
{
    std::string shown;
    std::size_t length = 0;
    std::size_t at = 0;
    const std::vector<ModelCharacter> characters = modelCharacters(text);
    const std::vector<std::optional<CharacterKind>> kinds = modelKinds(characters);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const ModelCharacter& character = characters[i];
        std::string piece = kinds[i] ? modelCode(character) : std::string(text.substr(at, character.size));
        const std::size_t pieceLength = kinds[i] ? piece.size() : 1;
        if (length + pieceLength > longest) {
            return shown + "\u2026";
        }
        shown += piece;
        length += pieceLength;
        at += character.size;
    }
    return shown;
}

struct ModelUnusual {
    CharacterKind kind;
    char32_t codePoint;
    std::size_t position;
    std::size_t count;
    std::string without;  // the text with every unusual character deleted
};

inline std::optional<ModelUnusual> modelFirstUnusual(std::string_view text)
{
    std::optional<ModelUnusual> first;
    std::size_t count = 0;
    std::string without;
    std::size_t at = 0;
    const std::vector<ModelCharacter> characters = modelCharacters(text);
    const std::vector<std::optional<CharacterKind>> kinds = modelKinds(characters);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (const auto kind = kinds[i]) {
            if (!first) {
                first = ModelUnusual{*kind, characters[i].codePoint, i + 1, 0, {}};
            }
            ++count;
        } else {
            without += text.substr(at, characters[i].size);
        }
        at += characters[i].size;
    }
    if (first) {
        first->count = count;
        first->without = without;
    }
    return first;
}

}  // namespace velmora::fuzz
