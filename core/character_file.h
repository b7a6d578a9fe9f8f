#pragma once
// The characters a player keeps: each with a name, the circle level and casts last
// computed for it, and the spells of its spell-up, in the one JSON file that the
// window, the page and velmora-calc all read and write.
//
// The file comes from outside (another version of Velmora, a hand edit, a copy from
// the page), so reading takes nothing on trust: a text that is not such a file is
// refused whole, a character that breaks a rule is left out and counted, and no
// limit is ever passed. Writing gives exactly what reading accepts.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct Character {
    std::string name;          // UTF-8, showable, at most kLongestCharacterName characters
    std::string circle = "0";  // the entry texts as typed, which computed without failure
    std::string casts = "0";
    std::vector<int> spellUp;  // catalogue indices of choosable spells, in menu order, each once

    friend bool operator==(const Character&, const Character&) = default;
};

// The version this Velmora writes; it reads every version up to it.
inline constexpr int kCharacterFileVersion = 1;
inline constexpr std::size_t kLongestCharacterName = 40;
inline constexpr std::size_t kMostCharacters = 200;
// Entry texts longer than this never compute, so a file need not keep them.
inline constexpr std::size_t kLongestKeptEntry = 100;
// Far more than kMostCharacters characters with every spell take.
inline constexpr std::size_t kLargestCharacterFile = std::size_t{512} * 1024;

// Why a whole file is refused.
enum class CharacterFileFault : std::uint8_t {
    TooLarge,       // over kLargestCharacterFile bytes
    NotJson,        // not well-formed JSON, or not UTF-8
    NotCharacters,  // JSON, but not a characters file (no format mark, no list)
    NewerVersion,   // written by a later Velmora, in a form this one does not know
};

struct CharacterFileRead {
    std::vector<Character> characters;  // in the file's order
    std::size_t leftOut = 0;            // characters that broke a rule and were not taken
    std::optional<CharacterFileFault> fault;
};

// The characters of `text`, a file's whole content. An empty text is an empty list,
// not a fault: a file cut short before anything was written holds no character.
[[nodiscard]] CharacterFileRead readCharacterFile(std::string_view text);

// `characters` as a file, which readCharacterFile reads back unchanged. Only
// characters that pass isKeepableCharacter are written.
[[nodiscard]] std::string writeCharacterFile(const std::vector<Character>& characters);

// Whether `name` may name a character: one to kLongestCharacterName characters, each
// of which shows as itself, not blank at either end.
[[nodiscard]] bool isCharacterName(std::string_view name);

// Whether `character` may be kept in a file as it is.
[[nodiscard]] bool isKeepableCharacter(const Character& character);

// Names are told apart as the user sees them: "Ann" and "ann" are one character.
[[nodiscard]] bool sameCharacterName(std::string_view a, std::string_view b);

}  // namespace velmora
