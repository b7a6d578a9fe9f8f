/*
 * Reads and writes the JSON file of characters and holds the rules for what may be kept in it.
 * Reading goes from the whole file inward: size, JSON, format, version and list can each end it
 * with a fault, while a single bad character is only counted and left out. Writing puts characters
 * through the same isKeepableCharacter and sameCharacterName rules and passes over those that
 * fail. In memory a spell is its catalogue index, in the file its menu number, and choosableSpells
 * is the table between the two.
 */
#include "core/character_file.h"

#include <algorithm>
#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "core/entry_text.h"
#include "core/spell_menu.h"

namespace velmora {
namespace {

// RapidJSON: small enough for the page's WebAssembly, where every kilobyte is a
// first visit's download. Parsed iteratively, so that a file nested a hundred
// thousand deep is refused without running out of stack.
using Json = rapidjson::Value;
// The encoding flag makes text that is not valid UTF-8 a parse error, so such a file ends as
// NotJson and none of it reaches a name or an entry.
constexpr unsigned kParseFlags = rapidjson::kParseValidateEncodingFlag | rapidjson::kParseIterativeFlag;

constexpr std::string_view kFormat = "velmora-characters";

// A view into the parsed document, good only while that lives, which is why characterFrom copies
// it. The length is passed because a JSON string may hold a zero character.
std::string_view textOf(const Json& value)
{
    return {value.GetString(), value.GetStringLength()};
}

// The member `name` of `object`, or none.
const Json* member(const Json& object, const char* name)
{
    const Json::ConstMemberIterator found = object.FindMember(name);
    return found != object.MemberEnd() ? &found->value : nullptr;
}

// The member `name` of `object` when it is a string.
const Json* stringMember(const Json& object, const char* name)
{
    const Json* found = member(object, name);
    return found != nullptr && found->IsString() ? found : nullptr;
}

// The spell number of every choosable item, as the file writes it, with its index.
struct ChoosableSpell {
    std::string_view number;
    int index;
};

// The place in this list is the spell's place in the menu, which menuPosition relies on. Spells of
// a submenu that is not shown are absent, so a character that has one cannot be kept.
std::vector<ChoosableSpell> choosableSpells()
{
    std::vector<ChoosableSpell> spells;
    for (const SpellSubmenu& submenu : spellSubmenus()) {
        if (!submenu.shown) {
            continue;
        }
        for (const SpellMenuItem& item : submenu.items) {
            spells.push_back({spellNumber(item.caption), item.index});
        }
    }
    return spells;
}

// The position of `index` in the menu, or -1 for an index no item may choose.
int menuPosition(const std::vector<ChoosableSpell>& spells, int index)
{
    const auto found = std::find_if(spells.begin(), spells.end(),
                                    [index](const ChoosableSpell& s) { return s.index == index; });
    return found == spells.end() ? -1 : static_cast<int>(found - spells.begin());
}

// An entry is refused rather than mended: if visibleText would change it at all, it is not kept.
bool isKeptEntry(std::string_view text)
{
    return text.size() <= kLongestKeptEntry && visibleText(text, kLongestKeptEntry) == text;
}

std::optional<Character> characterFrom(const Json& value, const std::vector<ChoosableSpell>& spells)
{
    if (!value.IsObject()) {
        return std::nullopt;
    }
    const Json* name = stringMember(value, "name");
    const Json* circle = stringMember(value, "circle");
    const Json* casts = stringMember(value, "casts");
    if (name == nullptr || circle == nullptr || casts == nullptr) {
        return std::nullopt;
    }
    Character character{
        std::string(textOf(*name)), std::string(textOf(*circle)), std::string(textOf(*casts)), {}};
    // A missing spellUp means no spells, but one that is no array, or that holds the number 307 in
    // place of the string "307", refuses the whole character.
    if (const Json* spellUp = member(value, "spellUp")) {
        if (!spellUp->IsArray()) {
            return std::nullopt;
        }
        for (rapidjson::SizeType i = 0; i < spellUp->Size(); ++i) {
            const Json& number = (*spellUp)[i];
            if (!number.IsString()) {
                return std::nullopt;
            }
            const auto found = std::find_if(spells.begin(), spells.end(), [&](const ChoosableSpell& s) {
                return s.number == textOf(number);
            });
            if (found == spells.end()) {
                return std::nullopt;
            }
            character.spellUp.push_back(found->index);
        }
    }
    if (!isKeepableCharacter(character)) {
        return std::nullopt;
    }
    return character;
}

char foldedAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool isCharacterName(std::string_view name)
{
    if (name.empty() || name.front() == ' ' || name.back() == ' ') {
        return false;
    }
    // The timers' label rule: a name is shown and spoken wherever a label is.
    return !labelFault(name, kLongestCharacterName).has_value();
}

bool isKeepableCharacter(const Character& character)
{
    if (!isCharacterName(character.name) || !isKeptEntry(character.circle) || !isKeptEntry(character.casts)) {
        return false;
    }
    // Each spell once, in menu order: the order the window lists them in, so that a
    // file written twice is the same file.
    const std::vector<ChoosableSpell> spells = choosableSpells();
    int previous = -1;
    for (const int index : character.spellUp) {
        const int position = menuPosition(spells, index);
        // One comparison catches three faults: an index no item may choose is -1, a repeated spell
        // equals the previous position, and a spell out of order is below it. Positions 2, 4 pass;
        // 4, 2 and 2, 2 do not.
        if (position <= previous) {
            return false;
        }
        previous = position;
    }
    return true;
}

// Folds the letters A to Z only, so Ann and ANN are one name, while É and é differ.
bool sameCharacterName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return foldedAscii(x) == foldedAscii(y); });
}

CharacterFileRead readCharacterFile(std::string_view text)
{
    CharacterFileRead read;
    if (text.size() > kLargestCharacterFile) {
        read.fault = CharacterFileFault::TooLarge;
        return read;
    }
    // An empty or blank file is a list with no characters, not a fault, though the parser would
    // refuse it.
    if (text.find_first_not_of(" \t\n\r") == std::string_view::npos) {
        return read;
    }
    rapidjson::Document file;
    file.Parse<kParseFlags>(text.data(), text.size());
    if (file.HasParseError()) {
        read.fault = CharacterFileFault::NotJson;
        return read;
    }
    const Json& root = file;
    const Json* format = root.IsObject() ? stringMember(root, "format") : nullptr;
    if (format == nullptr || textOf(*format) != kFormat) {
        read.fault = CharacterFileFault::NotCharacters;
        return read;
    }
    const Json* version = member(root, "version");
    // A version written as 1.0 is not an integer to RapidJSON and is refused like a missing one.
    if (version == nullptr || !version->IsInt64() || version->GetInt64() < 1) {
        read.fault = CharacterFileFault::NotCharacters;
        return read;
    }
    if (version->GetInt64() > kCharacterFileVersion) {
        read.fault = CharacterFileFault::NewerVersion;
        return read;
    }
    const Json* characters = member(root, "characters");
    if (characters == nullptr || !characters->IsArray()) {
        read.fault = CharacterFileFault::NotCharacters;
        return read;
    }
    const std::vector<ChoosableSpell> spells = choosableSpells();
    for (rapidjson::SizeType i = 0; i < characters->Size(); ++i) {
        std::optional<Character> character = characterFrom((*characters)[i], spells);
        // The first of two characters with the same name stays. An entry that could not be read
        // has no name to compare, hence the test of character before it is used.
        const bool taken =
            std::any_of(read.characters.begin(), read.characters.end(), [&](const Character& c) {
                return character && sameCharacterName(c.name, character->name);
            });
        if (!character || taken || read.characters.size() == kMostCharacters) {
            ++read.leftOut;
            continue;
        }
        read.characters.push_back(std::move(*character));
    }
    return read;
}

std::string writeCharacterFile(const std::vector<Character>& characters)
{
    const std::vector<ChoosableSpell> spells = choosableSpells();
    rapidjson::StringBuffer out;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> file(out);
    file.SetIndent(' ', 2);
    const auto text = [&file](std::string_view value) {
        file.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
    };
    file.StartObject();
    file.Key("format");
    text(kFormat);
    file.Key("version");
    file.Int(kCharacterFileVersion);
    file.Key("characters");
    file.StartArray();
    std::vector<const Character*> written;
    for (const Character& character : characters) {
        const bool taken = std::any_of(written.begin(), written.end(), [&](const Character* kept) {
            return sameCharacterName(kept->name, character.name);
        });
        // The checks come before StartObject, as nothing can be taken back from the writer once
        // written. The caller is not told which characters were passed over.
        if (written.size() == kMostCharacters || taken || !isKeepableCharacter(character)) {
            continue;
        }
        written.push_back(&character);
        file.StartObject();
        file.Key("name");
        text(character.name);
        file.Key("circle");
        text(character.circle);
        file.Key("casts");
        text(character.casts);
        file.Key("spellUp");
        file.StartArray();
        for (const int index : character.spellUp) {
            // menuPosition cannot give -1 here, because isKeepableCharacter has found each spell
            // among the same choosable ones; without that the cast would make a huge index.
            text(spells[static_cast<std::size_t>(menuPosition(spells, index))].number);
        }
        file.EndArray();
        file.EndObject();
    }
    file.EndArray();
    file.EndObject();
    return std::string(out.GetString(), out.GetSize()) + '\n';
}

}  // namespace velmora
