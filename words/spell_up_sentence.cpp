#include "words/spell_up_sentence.h"

#include "core/catalogue.h"
#include "words/failure_wording.h"

namespace velmora::words {
namespace {

//: Spoken for a spell-up with no spell chosen; %1 is the character's name.
constexpr Text kEmpty = translatable("SpellUpSentence", "Spell-up for %1: no spells chosen");
//: The start of a spell-up's sentence: %1 the character, %n the number of spells,
//: %2 the mana of one cast of each, added up.
constexpr Text kRound = translatablePlural("SpellUpSentence", "Spell-up for %1: %n spells, mana %2 in all");
//: As "Spell-up for %1: %n spells, mana %2 in all", where no spell has a mana figure.
constexpr Text kRoundNoMana = translatablePlural("SpellUpSentence", "Spell-up for %1: %n spells");
//: "Spell-up for %1: %n spells, mana %2 in all" for a spell-up of one spell.
constexpr Text kRoundOfOne = translatable("SpellUpSentence", "Spell-up for %1: 1 spell, mana %2 in all");
//: "Spell-up for %1: %n spells" for a spell-up of one spell.
constexpr Text kRoundOfOneNoMana = translatable("SpellUpSentence", "Spell-up for %1: 1 spell");
//: Follows the spell-up's mana: %1 the spell that runs out first, %2 its length.
constexpr Text kFirstToEnd = translatable("SpellUpSentence", "; first to end %1 in %2");
constexpr Text kMinute = translatable("SpellUpSentence", "%1 minute");
constexpr Text kMinutes = translatable("SpellUpSentence", "%1 minutes");
//: A spell of the spell-up that cannot be computed: %1 the spell, %2 what went wrong.
constexpr Text kFailed = translatable("SpellUpSentence", "; %1 cannot be computed: %2");

//: Lists a spell-up's spells in the order they run out; %1 is the list.
constexpr Text kEndOrder = translatable("SpellUpSentence", "Order of ends: %1");
//: One spell of the order of ends: %1 the spell, %2 its length.
constexpr Text kEndsIn = translatable("SpellUpSentence", "%1 in %2");
//: Between two spells of the order of ends.
constexpr Text kEndsBetween = translatable("SpellUpSentence", ", ");

// A computed spell's length as shown, in minutes: "19 minutes".
std::string lengthInMinutes(const SpellUpSpell& spell, const Translate& translate)
{
    const std::string_view length = trimmed(spell.shown->length);
    return withArguments(translate(length == "1" ? kMinute : kMinutes, -1), {length});
}

}  // namespace

std::string spellUpSentence(std::string_view character, const SpellUpRound& round, const Translate& translate)
{
    if (round.spells.empty()) {
        return withArguments(translate(kEmpty, -1), {character});
    }
    const int count = static_cast<int>(round.spells.size());
    const bool mana = !round.manaInAll.empty();
    // English has no plural forms of its own here (it is the source language), so a
    // round of one has texts of its own.
    const Text& start =
        count == 1 ? (mana ? kRoundOfOne : kRoundOfOneNoMana) : (mana ? kRound : kRoundNoMana);
    std::string sentence = withArguments(withCount(translate(start, count == 1 ? -1 : count), count),
                                         {character, round.manaInAll});
    if (!round.endOrder.empty()) {
        const SpellUpSpell& first = round.spells[round.endOrder.front()];
        const std::string_view length = trimmed(first.shown->length);
        sentence +=
            withArguments(translate(kFirstToEnd, -1),
                          {trimmed(first.shown->description),
                           withArguments(translate(length == "1" ? kMinute : kMinutes, -1), {length})});
    }
    for (const SpellUpSpell& spell : round.spells) {
        if (spell.failure) {
            const std::string_view description = spellRule(spell.index).description;
            sentence += withArguments(
                translate(kFailed, -1),
                {trimmed(description), failureWording(*spell.failure, description, translate).text});
        }
    }
    return sentence;
}

std::string spellUpEndOrder(const SpellUpRound& round, const Translate& translate)
{
    if (round.endOrder.empty()) {
        return {};
    }
    std::string list;
    for (const std::size_t i : round.endOrder) {
        const SpellUpSpell& spell = round.spells[i];
        list += (list.empty() ? "" : translate(kEndsBetween, -1))
                + withArguments(translate(kEndsIn, -1),
                                {trimmed(spell.shown->description), lengthInMinutes(spell, translate)});
    }
    return withArguments(translate(kEndOrder, -1), {list});
}

}  // namespace velmora::words
