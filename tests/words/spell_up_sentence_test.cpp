// The spell-up's sentence: the round computed for real, then worded in English (and
// in German from the table read out of translations/velmora_de.ts).

#include <array>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

#include "core/spell_up.h"
#include "words/spell_up_sentence.h"
#include "words/translation_tables.h"

namespace velmora::words {
namespace {

// One spell-up and the sentence it must give. The circle level and casts are text as a user types
// it, so reading them is tested along with the wording.
struct RoundCase {
    std::vector<int> spells;  // catalogue indices
    const char* circle;
    const char* casts;
    // Decides both how the entries are read and how lengths are written, whatever the language:
    // with ',' the entry "20,5" computes, and the English sentence too says "1,5 minutes".
    char separator;
    const char* english;
    // Null where only the English is checked.
    const char* german;
    const char* why;
};

// clang-format off
const auto kRounds = std::to_array<RoundCase>({
    {{0, 5, 11, 30}, "20", "3", '.',
     "Spell-up for Ann: 4 spells, mana 72 in all; first to end (919) Wizard Shield in 1 minute",
     "Spell-up für Ann: 4 Zauber, insgesamt 72 Mana; zuerst endet (919) Wizard Shield in 1 Minute",
     "the shortest cast first, one minute in the singular"},
    {{11}, "20", "3", '.',
     "Spell-up for Ann: 1 spell, mana 12 in all; first to end (307) Benediction in 19 minutes",
     "Spell-up für Ann: 1 Zauber, insgesamt 12 Mana; zuerst endet (307) Benediction in 19 Minuten",
     "one spell"},
    {{0, 11}, "-20", "3", '.',
     "Spell-up for Ann: 2 spells, mana 1 in all; first to end (307) Benediction in 6 minutes; "
     "(101) Spirit Warding I cannot be computed: (101) Spirit Warding I has no casts per 4 hours at circle level -20: "
     "its length per cast is 0 minutes.",
     nullptr,
     "a failure in its own words, the rest computed"},
    {{5}, "20,5", "3", ',',
     "Spell-up for Ann: 1 spell, mana 40 in all; first to end (140) Wall Of Force in 1,5 minutes",
     "Spell-up für Ann: 1 Zauber, insgesamt 40 Mana; zuerst endet (140) Wall Of Force in 1,5 Minuten",
     "the length as shown, with its separator"},
    {{}, "20", "3", '.',
     "Spell-up for Ann: no spells chosen",
     "Spell-up für Ann: keine Zauber gewählt",
     "an empty spell-up"},
});
// clang-format on

TEST(SpellUpSentence, SaysTheRoundsFiguresInEnglishAndGerman)
{
    const TranslationTable* german = translationTableFor("de");
    // Has to stop the test here, since the table is dereferenced below.
    ASSERT_NE(german, nullptr);
    const Translate english = untranslated;
    const Translate inGerman = tableTranslate(*german);
    for (const RoundCase& c : kRounds) {
        SCOPED_TRACE(c.why);
        // Computed once and worded twice, so both languages are checked against the same figures.
        const SpellUpRound round = computeSpellUp(c.spells, c.circle, c.casts, c.separator);
        EXPECT_EQ(spellUpSentence("Ann", round, english), c.english);
        if (c.german != nullptr) {
            EXPECT_EQ(spellUpSentence("Ann", round, inGerman), c.german);
        }
    }
}

// The name here looks like placeholders itself. If it were put in before the other values, or the
// filled sentence were scanned again, its %n would turn into the count, 1.
TEST(SpellUpSentence, ANameIsNeverFilledInAgain)
{
    const std::array spells{11};
    EXPECT_EQ(spellUpSentence("%2 %n", computeSpellUp(spells, "20", "3", '.'), untranslated),
              "Spell-up for %2 %n: 1 spell, mana 12 in all; first to end (307) Benediction in 19 minutes");
}

TEST(SpellUpEndOrder, ListsTheSpellsThatRunOutSoonestFirst)
{
    // The indices run in exactly the reverse of the expected order: 43 ends first at 0 minutes and
    // 0 last at 40. A list left in the order chosen would therefore fail.
    const std::array spells{0, 5, 11, 30, 43};
    EXPECT_EQ(spellUpEndOrder(computeSpellUp(spells, "20", "3", '.'), untranslated),
              "Order of ends: (1619) Faith Shield in 0 minutes, (919) Wizard Shield in 1 minute, (140) Wall "
              "Of Force in "
              "1.5 minutes, (307) Benediction in 19 minutes, (101) Spirit Warding I in 40 minutes");
    // At circle level -20 this spell has a length of 0 minutes per cast and fails to compute. With
    // no other spell in the round nothing has an end, so the text is empty, without even its
    // "Order of ends" opening.
    const std::array failing{0};
    EXPECT_EQ(spellUpEndOrder(computeSpellUp(failing, "-20", "3", '.'), untranslated), "");
}

}  // namespace
}  // namespace velmora::words
