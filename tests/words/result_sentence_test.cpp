// The sentence spoken after a choice, in English and in German from the table read
// out of translations/velmora_de.ts: every kind of result the catalogue has.

#include <array>
#include <gtest/gtest.h>
#include <stdexcept>

#include "words/result_sentence.h"
#include "words/translation_tables.h"

namespace velmora::words {
namespace {

// One row of the table. The inner braces fill ResultTexts by position: name, mana, minutes a cast,
// casts in 4 hours, minutes in all. In {"(307) Benediction", "12", "19", "12", "58"} the first 12
// is therefore the mana and the second the casts; two figures exchanged by mistake would still
// compile.
struct SentenceCase {
    ResultTexts shown;
    // Compared whole, so a changed comma or blank fails the row too.
    const char* english = nullptr;
    // German puts the figure before "Mana" where English puts it after, so the rows also check
    // that a translation can move a figure. "Zauber" is the same for 1 and for 12; only "Minute"
    // and "Minuten" show which German plural form was taken.
    const char* german = nullptr;
    // Names the row in a failure's output; nothing is compared with it.
    const char* why = nullptr;
};

// clang-format off
const auto kSentences = std::to_array<SentenceCase>({
    {{"(307) Benediction", "12", "19", "12", "58"},
     "(307) Benediction: mana 12, 19 minutes a cast, 12 casts in 4 hours, 58 minutes in all",
     "(307) Benediction: 12 Mana, 19 Minuten je Zauber, 12 Zauber in 4 Stunden, 58 Minuten insgesamt",
     "every figure with its unit"},
    {{"(103) Spirit Defense", "3", "55", "N/A", "166"},
     "(103) Spirit Defense: mana 3, 55 minutes a cast, casts in 4 hours not applicable, 166 minutes in all",
     "(103) Spirit Defense: 3 Mana, 55 Minuten je Zauber, Zauber pro 4 Stunden entfallen, 166 Minuten insgesamt",
     "N/A said in words"},
    {{"(919) Wizard Shield", "19", "1", "N/A", "1"},
     "(919) Wizard Shield: mana 19, 1 minute a cast, casts in 4 hours not applicable, 1 minute in all",
     "(919) Wizard Shield: 19 Mana, 1 Minute je Zauber, Zauber pro 4 Stunden entfallen, 1 Minute insgesamt",
     "the text 1 takes the singular"},
    {{"(101) Spirit Warding I", "1", "240", "1", "0"},
     "(101) Spirit Warding I: mana 1, 240 minutes a cast, 1 cast in 4 hours, 0 minutes in all",
     "(101) Spirit Warding I: 1 Mana, 240 Minuten je Zauber, 1 Zauber in 4 Stunden, 0 Minuten insgesamt",
     "one cast in 4 hours, zero minutes plural"},
    {{"(140) Wall Of Force", "40", "1,5", "N/A", "1,5"},
     "(140) Wall Of Force: mana 40, 1,5 minutes a cast, casts in 4 hours not applicable, 1,5 minutes in all",
     "(140) Wall Of Force: 40 Mana, 1,5 Minuten je Zauber, Zauber pro 4 Stunden entfallen, 1,5 Minuten insgesamt",
     "the comma of the locale kept as shown"},
    {{"(140) Wall Of Force", "40", "1.0", "-1", "10"},
     "(140) Wall Of Force: mana 40, 1.0 minutes a cast, -1 casts in 4 hours, 10 minutes in all",
     "(140) Wall Of Force: 40 Mana, 1.0 Minuten je Zauber, -1 Zauber in 4 Stunden, 10 Minuten insgesamt",
     "1.0 and -1 are not the text 1: plural"},
    {{"(307) Benediction", "1.66666666666667E+16", "19", "0", "0"},
     "(307) Benediction: mana 1.66666666666667E+16, 19 minutes a cast, 0 casts in 4 hours, 0 minutes in all",
     "(307) Benediction: 1.66666666666667E+16 Mana, 19 Minuten je Zauber, 0 Zauber in 4 Stunden, 0 Minuten insgesamt",
     "an exponent unchanged"},
    {{"(104) Resist Disease ", "4", "30", "8", "90"},
     "(104) Resist Disease: mana 4, 30 minutes a cast, 8 casts in 4 hours, 90 minutes in all",
     "(104) Resist Disease: 4 Mana, 30 Minuten je Zauber, 8 Zauber in 4 Stunden, 90 Minuten insgesamt",
     "the catalogue's trailing blank trimmed before the colon"},
    {{"(1) Test", "N/A", "N/A", "2", "N/A"},
     "(1) Test: mana not applicable, length a cast not applicable, 2 casts in 4 hours, total time not applicable",
     "(1) Test: Mana entfällt, Wirkdauer entfällt, 2 Zauber in 4 Stunden, Gesamtzeit entfällt",
     "N/A in every place it can stand"},
    {{"(1) %2 Test", "%1", "%5", "1", "2"},
     "(1) %2 Test: mana %1, %5 minutes a cast, 1 cast in 4 hours, 2 minutes in all",
     "(1) %2 Test: %1 Mana, %5 Minuten je Zauber, 1 Zauber in 4 Stunden, 2 Minuten insgesamt",
     "placeholders inside the texts are never filled in again"},
});
// clang-format on

const TranslationTable& german()
{
    const TranslationTable* table = translationTableFor("de");
    // ASSERT_NE can't stand in a function that returns a value, so a missing table is thrown, and
    // GoogleTest reports the exception as a failure of the calling test.
    if (table == nullptr) {
        throw std::logic_error("no German table");
    }
    return *table;
}

TEST(ResultSentence, WordsEveryKindOfResultInEnglishAndGerman)
{
    const Translate english = untranslated;
    // Fetched once, before the loop: with no German table this throws, and the English sentences
    // go unchecked as well.
    const Translate inGerman = tableTranslate(german());
    // Both languages get the same figures; only the Translate handed to resultSentence differs.
    for (const SentenceCase& c : kSentences) {
        // The trace lasts to the end of this pass, so it marks both comparisons of its own row and
        // no other.
        SCOPED_TRACE(c.why);
        // EXPECT_EQ goes on after a mismatch, so one run reports every failing row.
        EXPECT_EQ(resultSentence(c.shown, english), c.english);
        EXPECT_EQ(resultSentence(c.shown, inGerman), c.german);
    }
}

}  // namespace
}  // namespace velmora::words
