#include "web/page_characters.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <vector>

#include "core/catalogue.h"
#include "core/character_file.h"
#include "core/spell_up.h"
#include "words/character_texts.h"
#include "words/failure_wording.h"
#include "words/spell_up_sentence.h"
#include "words/text.h"
#include "words/translation_table.h"
#include "words/translation_tables.h"

namespace velmora::web {
namespace {

using Json = nlohmann::json;

words::Translate translatorFor(std::string_view language)
{
    if (const words::TranslationTable* table = words::translationTableFor(language)) {
        return words::tableTranslate(*table);
    }
    return &words::untranslated;
}

std::string said(const words::Translate& translate, const words::Text& text, std::string_view argument)
{
    return words::withArguments(translate(text, -1), {argument});
}

// The script hands over what it parsed from the core's own JSON; anything else in
// it is dropped rather than trusted.
std::string textOf(const Json& object, const char* name)
{
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The showable text of a result the spell does not have, as the page's fields show it.
std::string shownValue(const std::string& value, const words::Translate& translate)
{
    if (value == "N/A") {
        return translate(words::translatable("velmora::ui::frmSpell", "N/A"), -1);
    }
    return value;
}

// An entry text typed in the page may hold anything; JSON takes only UTF-8.
std::string dumped(const Json& json)
{
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string pageReadCharacters(std::string_view fileText, std::string_view fileName,
                               std::string_view language)
{
    const words::Translate translate = translatorFor(language);
    const CharacterFileRead read = readCharacterFile(fileText);
    Json list = Json::array();
    for (const Character& character : read.characters) {
        list.push_back({{"name", character.name},
                        {"circle", character.circle},
                        {"casts", character.casts},
                        {"spellUp", character.spellUp}});
    }
    std::string problem;
    if (read.fault) {
        const words::Text* why = &words::kDamaged;
        switch (*read.fault) {
        case CharacterFileFault::TooLarge: why = &words::kTooLarge; break;
        case CharacterFileFault::NotJson: why = &words::kDamaged; break;
        case CharacterFileFault::NotCharacters: why = &words::kNotCharacters; break;
        case CharacterFileFault::NewerVersion: why = &words::kNewer; break;
        }
        problem = said(translate, words::kFileRefused, said(translate, *why, fileName));
    } else if (read.leftOut == 1) {
        problem = translate(words::kOneLeftOut, -1);
    } else if (read.leftOut > 1) {
        const int count = static_cast<int>(read.leftOut);
        problem = words::withCount(translate(words::kLeftOut, count), count);
    }
    return dumped(Json{{"characters", std::move(list)}, {"problem", problem}});
}

std::string pageWriteCharacters(std::string_view pageList)
{
    std::vector<Character> characters;
    const Json list = Json::parse(pageList, nullptr, false);
    if (list.is_array()) {
        for (const Json& entry : list) {
            if (!entry.is_object()) {
                continue;
            }
            Character character{textOf(entry, "name"), textOf(entry, "circle"), textOf(entry, "casts"), {}};
            if (const auto spellUp = entry.find("spellUp"); spellUp != entry.end() && spellUp->is_array()) {
                for (const Json& index : *spellUp) {
                    if (index.is_number_integer()) {
                        character.spellUp.push_back(index.get<int>());
                    }
                }
            }
            characters.push_back(std::move(character));
        }
    }
    return writeCharacterFile(characters);
}

std::string pageNameProblem(std::string_view name, std::string_view fileText, std::string_view language)
{
    const words::Translate translate = translatorFor(language);
    if (!isCharacterName(name)) {
        return said(translate, words::kNameRule, std::to_string(kLongestCharacterName));
    }
    const CharacterFileRead read = readCharacterFile(fileText);
    for (const Character& character : read.characters) {
        if (sameCharacterName(character.name, name)) {
            return said(translate, words::kNameTaken, character.name);
        }
    }
    if (read.characters.size() >= kMostCharacters) {
        return said(translate, words::kTooMany, std::to_string(kMostCharacters));
    }
    return {};
}

std::string pageSpellUp(std::string_view indices, std::string_view circleText, std::string_view castsText,
                        std::string_view character, char separator, std::string_view language)
{
    const words::Translate translate = translatorFor(language);
    std::vector<int> chosen;
    for (std::size_t at = 0; at < indices.size();) {
        const std::size_t comma = std::min(indices.find(',', at), indices.size());
        int index = 0;
        const std::string_view number = indices.substr(at, comma - at);
        if (std::from_chars(number.data(), number.data() + number.size(), index).ec == std::errc()
            && index >= 0 && static_cast<std::size_t>(index) < catalogue().size()) {
            chosen.push_back(index);
        }
        at = comma + 1;
    }
    const SpellUpRound round = computeSpellUp(chosen, circleText, castsText, separator);
    Json spells = Json::array();
    for (const SpellUpSpell& spell : round.spells) {
        const std::string_view description = spellRule(spell.index).description;
        Json row{{"index", spell.index},
                 {"description", spell.shown ? spell.shown->description : description}};
        if (spell.shown) {
            row["mana"] = shownValue(spell.shown->mana, translate);
            row["length"] = shownValue(spell.shown->length, translate);
            row["castsPer4Hours"] = shownValue(spell.shown->castsPer4Hours, translate);
        }
        if (spell.failure) {
            row["failure"] = words::failureWording(*spell.failure, description, translate).text;
        }
        spells.push_back(std::move(row));
    }
    Json endOrder = Json::array();
    for (const std::size_t position : round.endOrder) {
        endOrder.push_back(round.spells[position].index);
    }
    return dumped(Json{{"sentence", words::spellUpSentence(character, round, translate)},
                       {"manaInAll", round.manaInAll},
                       {"spells", std::move(spells)},
                       {"endOrder", std::move(endOrder)}});
}

}  // namespace velmora::web
