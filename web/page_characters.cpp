/*
 * Answers the page's script about characters: reads a character file into JSON, writes the
 * script's list as a file, judges a new name and computes a round of spells. Each function works
 * from its arguments alone and keeps nothing between calls, so the script passes the file text or
 * the entries every time. The JSON answers go through a streaming writer, where a key must come
 * before its value and each start needs its end.
 */
#include "web/page_characters.h"

#include <algorithm>
#include <charconv>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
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

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// The length goes along, since a string_view need not end in a null character.
void text(Writer& json, std::string_view value)
{
    json.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
}

void member(Writer& json, std::string_view name, std::string_view value)
{
    text(json, name);
    text(json, value);
}

words::Translate translatorFor(std::string_view language)
{
    if (const words::TranslationTable* table = words::translationTableFor(language)) {
        return words::tableTranslate(*table);
    }
    return &words::untranslated;
}

std::string said(const words::Translate& translate, const words::Text& text, std::string_view argument)
{
    // -1 stands for no count: an argument, even a number, is put in as text and picks no plural
    // form.
    return words::withArguments(translate(text, -1), {argument});
}

// The script hands over what it parsed from the core's own JSON; anything else in
// it is dropped rather than trusted.
std::string textOf(const rapidjson::Value& object, const char* name)
{
    const auto found = object.FindMember(name);
    return found != object.MemberEnd() && found->value.IsString()
               ? std::string(found->value.GetString(), found->value.GetStringLength())
               : std::string();
}

// The showable text of a result the spell does not have, as the page's fields show it.
std::string shownValue(const std::string& value, const words::Translate& translate)
{
    if (value == "N/A") {
        // The context is the window's class, so the page looks up the same translation as the
        // window's own tr("N/A").
        return translate(words::translatable("velmora::ui::frmSpell", "N/A"), -1);
    }
    return value;
}

}  // namespace

std::string pageReadCharacters(std::string_view fileText, std::string_view fileName,
                               std::string_view language)
{
    const words::Translate translate = translatorFor(language);
    const CharacterFileRead read = readCharacterFile(fileText);
    std::string problem;
    // A fault outranks entries left out: the two are not reported together, and problem stays
    // empty when neither occurred.
    if (read.fault) {
        const words::Text* why = &words::kDamaged;
        switch (*read.fault) {
        case CharacterFileFault::TooLarge: why = &words::kTooLarge; break;
        case CharacterFileFault::NotJson: why = &words::kDamaged; break;
        case CharacterFileFault::NotCharacters: why = &words::kNotCharacters; break;
        case CharacterFileFault::NewerVersion: why = &words::kNewer; break;
        }
        // Two fillings: the file name goes into the reason, then the finished reason into
        // kFileRefused.
        problem = said(translate, words::kFileRefused, said(translate, *why, fileName));
    } else if (read.leftOut == 1) {
        problem = translate(words::kOneLeftOut, -1);
    } else if (read.leftOut > 1) {
        // The count is used twice: with 3 left out, translate() picks the wording for 3 and
        // withCount() then puts the 3 in.
        const int count = static_cast<int>(read.leftOut);
        problem = words::withCount(translate(words::kLeftOut, count), count);
    }
    rapidjson::StringBuffer buffer;
    Writer json(buffer);
    json.StartObject();
    text(json, "characters");
    json.StartArray();
    for (const Character& character : read.characters) {
        json.StartObject();
        member(json, "name", character.name);
        member(json, "circle", character.circle);
        member(json, "casts", character.casts);
        text(json, "spellUp");
        json.StartArray();
        for (const int index : character.spellUp) {
            json.Int(index);
        }
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
    member(json, "problem", problem);
    json.EndObject();
    return {buffer.GetString(), buffer.GetSize()};
}

std::string pageWriteCharacters(std::string_view pageList)
{
    std::vector<Character> characters;
    rapidjson::Document list;
    // The iterative parser does not recurse, so deep nesting cannot use up the call stack; badly
    // encoded text is a parse error. After an error, or for anything but an array, an empty list
    // is written.
    list.Parse<rapidjson::kParseValidateEncodingFlag | rapidjson::kParseIterativeFlag>(pageList.data(),
                                                                                       pageList.size());
    if (!list.HasParseError() && list.IsArray()) {
        for (const rapidjson::Value& entry : list.GetArray()) {
            if (!entry.IsObject()) {
                continue;
            }
            // A member that is absent or not a string becomes an empty text; the entry itself is
            // kept.
            Character character{textOf(entry, "name"), textOf(entry, "circle"), textOf(entry, "casts"), {}};
            if (const auto spellUp = entry.FindMember("spellUp");
                spellUp != entry.MemberEnd() && spellUp->value.IsArray()) {
                for (const rapidjson::Value& index : spellUp->value.GetArray()) {
                    // From [3, "4", 5.5] only 3 is kept.
                    if (index.IsInt()) {
                        character.spellUp.push_back(index.GetInt());
                    }
                }
            }
            characters.push_back(std::move(character));
        }
    }
    return writeCharacterFile(characters);
}

// Returns the first problem found, or an empty string when there is none. The order decides the
// message: a name already taken is reported as such even when the list is full.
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
        // For the last number find() gives npos, which min() turns into the end of the text; at
        // then becomes size + 1 and ends the loop.
        const std::size_t comma = std::min(indices.find(',', at), indices.size());
        int index = 0;
        const std::string_view number = indices.substr(at, comma - at);
        // Pieces that are no number, too large for an int or outside the catalogue are skipped:
        // "3,,x,12" gives 3 and 12 in a catalogue of more than 12 spells.
        if (std::from_chars(number.data(), number.data() + number.size(), index).ec == std::errc()
            && index >= 0 && static_cast<std::size_t>(index) < catalogue().size()) {
            chosen.push_back(index);
        }
        at = comma + 1;
    }
    const SpellUpRound round = computeSpellUp(chosen, circleText, castsText, separator);
    rapidjson::StringBuffer buffer;
    Writer json(buffer);
    json.StartObject();
    member(json, "sentence", words::spellUpSentence(character, round, translate));
    member(json, "manaInAll", round.manaInAll);
    text(json, "spells");
    json.StartArray();
    for (const SpellUpSpell& spell : round.spells) {
        const std::string_view description = spellRule(spell.index).description;
        json.StartObject();
        text(json, "index");
        json.Int(spell.index);
        member(json, "description", spell.shown ? std::string_view(spell.shown->description) : description);
        // Without results these members are absent rather than empty, as failure is below when
        // there is none; the description is written either way, from the spell's rule if need be.
        if (spell.shown) {
            member(json, "mana", shownValue(spell.shown->mana, translate));
            member(json, "length", shownValue(spell.shown->length, translate));
            member(json, "castsPer4Hours", shownValue(spell.shown->castsPer4Hours, translate));
        }
        if (spell.failure) {
            member(json, "failure", words::failureWording(*spell.failure, description, translate).text);
        }
        json.EndObject();
    }
    json.EndArray();
    text(json, "endOrder");
    json.StartArray();
    for (const std::size_t position : round.endOrder) {
        // endOrder holds positions in round.spells, but the page gets the spells' own indices:
        // spells 12 and 3 with the order 1, 0 give [3, 12].
        json.Int(round.spells[position].index);
    }
    json.EndArray();
    json.EndObject();
    return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace velmora::web
