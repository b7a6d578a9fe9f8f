#include "core/character_file.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>

#include "core/entry_text.h"
#include "core/spell_menu.h"

namespace velmora {
namespace {

// Ordered, so that a file keeps its keys in the order a reader expects them.
using Json = nlohmann::ordered_json;

constexpr std::string_view kFormat = "velmora-characters";
// A characters file nests four deep (file, list, character, spell-up); anything much
// deeper is not one, and is not worth building in memory.
constexpr int kDeepest = 8;

struct TooDeep : std::exception {};

// The spell number of every choosable item, as the file writes it, with its index.
struct ChoosableSpell {
    std::string_view number;
    int index;
};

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

bool isKeptEntry(std::string_view text)
{
    return text.size() <= kLongestKeptEntry && visibleText(text, kLongestKeptEntry) == text;
}

std::optional<Character> characterFrom(const Json& value, const std::vector<ChoosableSpell>& spells)
{
    if (!value.is_object()) {
        return std::nullopt;
    }
    const auto name = value.find("name");
    const auto circle = value.find("circle");
    const auto casts = value.find("casts");
    if (name == value.end() || !name->is_string() || circle == value.end() || !circle->is_string()
        || casts == value.end() || !casts->is_string()) {
        return std::nullopt;
    }
    Character character{name->get<std::string>(), circle->get<std::string>(), casts->get<std::string>(), {}};
    if (const auto spellUp = value.find("spellUp"); spellUp != value.end()) {
        if (!spellUp->is_array()) {
            return std::nullopt;
        }
        for (const Json& number : *spellUp) {
            if (!number.is_string()) {
                return std::nullopt;
            }
            const auto found = std::find_if(spells.begin(), spells.end(), [&](const ChoosableSpell& s) {
                return s.number == number.get_ref<const std::string&>();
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
        if (position <= previous) {
            return false;
        }
        previous = position;
    }
    return true;
}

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
    if (text.find_first_not_of(" \t\n\r") == std::string_view::npos) {
        return read;
    }
    Json file;
    try {
        file = Json::parse(text.begin(), text.end(), [](int depth, Json::parse_event_t, Json&) {
            if (depth > kDeepest) {
                throw TooDeep{};
            }
            return true;
        });
    } catch (const TooDeep&) {
        read.fault = CharacterFileFault::NotCharacters;
        return read;
    } catch (const Json::exception&) {
        read.fault = CharacterFileFault::NotJson;
        return read;
    }
    if (!file.is_object() || file.value("format", Json()) != kFormat) {
        read.fault = CharacterFileFault::NotCharacters;
        return read;
    }
    const auto version = file.find("version");
    if (version == file.end() || !version->is_number_integer() || version->get<long long>() < 1) {
        read.fault = CharacterFileFault::NotCharacters;
        return read;
    }
    if (version->get<long long>() > kCharacterFileVersion) {
        read.fault = CharacterFileFault::NewerVersion;
        return read;
    }
    const auto characters = file.find("characters");
    if (characters == file.end() || !characters->is_array()) {
        read.fault = CharacterFileFault::NotCharacters;
        return read;
    }
    const std::vector<ChoosableSpell> spells = choosableSpells();
    for (const Json& value : *characters) {
        std::optional<Character> character = characterFrom(value, spells);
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
    Json list = Json::array();
    for (const Character& character : characters) {
        const bool taken = std::any_of(list.begin(), list.end(), [&](const Json& kept) {
            return sameCharacterName(kept["name"].get_ref<const std::string&>(), character.name);
        });
        if (list.size() == kMostCharacters || taken || !isKeepableCharacter(character)) {
            continue;
        }
        Json spellUp = Json::array();
        for (const int index : character.spellUp) {
            spellUp.push_back(
                std::string(spells[static_cast<std::size_t>(menuPosition(spells, index))].number));
        }
        list.push_back(Json{{"name", character.name},
                            {"circle", character.circle},
                            {"casts", character.casts},
                            {"spellUp", std::move(spellUp)}});
    }
    const Json file{{"format", kFormat}, {"version", kCharacterFileVersion}, {"characters", std::move(list)}};
    return file.dump(2) + '\n';
}

}  // namespace velmora
