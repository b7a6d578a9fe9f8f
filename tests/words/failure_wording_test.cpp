// A failure's explanation and advice for every way the cycle can fail, in English
// and in German from the table read out of translations/velmora_de.ts.

#include <array>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

#include "words/failure_wording.h"
#include "words/translation_tables.h"

namespace velmora::words {
namespace {

// For text that cannot be read as a number, such as "abc", an empty field or "1,000" with its
// digits grouped.
constexpr auto kInvalid = FailureKind::InvalidNumber;
// For text that is a number but cannot be computed with, such as "1e400", or whose result cannot
// be given, such as a length of 0 minutes at circle level 8.
constexpr auto kArithmetic = FailureKind::ArithmeticFailure;
// The entry decides which typed text is quoted and which example the advice gives: 20 for Circle
// Level, 3 for Casts.
constexpr auto kCircle = EntryField::Circle;
constexpr auto kCasts = EntryField::Casts;

// One way to fail and its wording in both languages. The first three members make up the failure,
// the next three are what failureWording gets besides it, and the four texts are what must come
// back, compared in full.
struct WordingCase {
    FailureKind kind = FailureKind::InvalidNumber;
    // Picks the sentence when a result overflows: Mana gives "The mana per cast", Length "The
    // length per cast", Total "The total time" and Rounding "A result". The step is not enough by
    // itself: with Mana, "1,7e308" blames the mana, while "1e400", which no double can hold,
    // blames the circle level itself.
    CycleStep step = CycleStep::None;
    // Also the value expected back in FailureWording::field, in English and in German.
    EntryField entry = EntryField::Circle;
    // A std::string, because one row holds a NUL: built with its length of 5, it keeps "34" after
    // the NUL, where a plain C string would end at "12". That literal is written in two pieces
    // since "\034" would be read as a single octal escape.
    std::string circle;
    // Stays "3" in the rows that blame the circle level; the rows that blame the casts keep "20"
    // as the circle instead. The entry at fault is thus the one that varies.
    std::string casts;
    // Decides how the same characters are read. With '.', "1,000" is grouped and may mean 1000 or
    // 1.000; with ',' it is "1.000" that is grouped and may mean 1000 or 1,000. It does not follow
    // the language: German rows with '.' advise writing 20.5 "mit Punkt".
    char separator = '.';
    // UTF-8, as the source file is. A character that would be invisible or break the line is
    // expected as its code: a tab as <U+0009>, a byte that is not UTF-8 as <0xFF>. Positions count
    // characters from 1, so the no-break space after "12" is character 3 although it takes two
    // bytes.
    const char* englishText = nullptr;
    // Depends on what would mend the entry. One stray character is named by its place, "Delete
    // character 1" for a tab before 12, and two are counted, "the 2 unusual characters" for a tab
    // on either side of 1. Too large a value asks for a smaller number, one below zero for a
    // number closer to zero.
    const char* englishAdvice = nullptr;
    // The quoted entry keeps the user's own characters and decimal mark, but stands between German
    // quotation marks. The spell's name, as in "(613) Self Control", stays untranslated.
    const char* germanText = nullptr;
    // Names the field by its German caption, "Zirkelstufe" or "Anzahl". Where English shows the
    // decimal mark in quotes, German says it in words, "mit Komma" or "mit Punkt", so each
    // separator needs a German sentence of its own.
    const char* germanAdvice = nullptr;
    // Not compared with anything: it labels the row in the output when an expectation fails.
    const char* why = nullptr;
};

// clang-format off
const auto kCases = std::to_array<WordingCase>({
    {kInvalid, CycleStep::Mana, kCircle, " abc ", "3", '.',
     "The circle level \"abc\" is not a number.",
     "Type a number, such as 20, into Circle Level, then choose the spell again.",
     "Die Zirkelstufe „abc“ ist keine Zahl.",
     "Geben Sie unter „Zirkelstufe“ eine Zahl wie 20 ein und wählen Sie den Zauber dann erneut.",
     "not a number, quoted without its outer spaces"},
    {kInvalid, CycleStep::Length, kCircle, "   ", "3", '.',
     "The Circle Level field holds only spaces.",
     "Type a number, such as 20, into Circle Level, then choose the spell again.",
     "Das Feld „Zirkelstufe“ enthält nur Leerzeichen.",
     "Geben Sie unter „Zirkelstufe“ eine Zahl wie 20 ein und wählen Sie den Zauber dann erneut.",
     "spaces only"},
    {kInvalid, CycleStep::Total, kCasts, "20", "", '.',
     "The Casts field is empty.",
     "Type a number, such as 3, into Casts, then choose the spell again.",
     "Das Feld „Anzahl“ ist leer.",
     "Geben Sie unter „Anzahl“ eine Zahl wie 3 ein und wählen Sie den Zauber dann erneut.",
     "empty Casts"},
    {kInvalid, CycleStep::Mana, kCircle, "20.5", "3", ',',
     "The circle level \"20.5\" is not a number.",
     "Type a number, such as 20, into Circle Level, then choose the spell again. "
     "Decimals are written with \",\" here, such as 20,5.",
     "Die Zirkelstufe „20.5“ ist keine Zahl.",
     "Geben Sie unter „Zirkelstufe“ eine Zahl wie 20 ein und wählen Sie den Zauber dann erneut. "
     "Dezimalzahlen werden hier mit Komma geschrieben, etwa 20,5.",
     "the point where the comma is the mark: German names the comma in words"},
    {kInvalid, CycleStep::Total, kCasts, "20", "20,5", '.',
     "The number of casts \"20,5\" is not a number.",
     "Type a number, such as 3, into Casts, then choose the spell again. "
     "Decimals are written with \".\" here, such as 20.5.",
     "Die Anzahl „20,5“ ist keine Zahl.",
     "Geben Sie unter „Anzahl“ eine Zahl wie 3 ein und wählen Sie den Zauber dann erneut. "
     "Dezimalzahlen werden hier mit Punkt geschrieben, etwa 20.5.",
     "the comma where the point is the mark: German names the point in words"},
    {kInvalid, CycleStep::Total, kCasts, "20", "1,000", '.',
     "The number of casts \"1,000\" is not a number: its digits are grouped.",
     "Type it as 1000 into Casts, or as 1.000 if you meant a decimal number, then choose the spell again.",
     "Die Anzahl „1,000“ ist keine Zahl, denn sie enthält Tausendertrennzeichen.",
     "Geben Sie unter „Anzahl“ 1000 oder als Dezimalzahl 1.000 mit Punkt ein und wählen Sie den Zauber "
     "dann erneut.",
     "a thousand or a decimal, the point named"},
    {kInvalid, CycleStep::Mana, kCircle, "1.000", "3", ',',
     "The circle level \"1.000\" is not a number: its digits are grouped.",
     "Type it as 1000 into Circle Level, or as 1,000 if you meant a decimal number, then choose the spell "
     "again.",
     "Die Zirkelstufe „1.000“ ist keine Zahl, denn sie enthält Tausendertrennzeichen.",
     "Geben Sie unter „Zirkelstufe“ 1000 oder als Dezimalzahl 1,000 mit Komma ein und wählen Sie den "
     "Zauber dann erneut.",
     "a thousand or a decimal: one German sentence, no comma but the decimal one"},
    {kInvalid, CycleStep::Total, kCasts, "20", "1,234,567.5", '.',
     "The number of casts \"1,234,567.5\" is not a number: its digits are grouped.",
     "Type it without grouping, as 1234567.5, into Casts, then choose the spell again.",
     "Die Anzahl „1,234,567.5“ ist keine Zahl, denn sie enthält Tausendertrennzeichen.",
     "Geben Sie die Zahl ohne Trennzeichen, also 1234567.5, unter „Anzahl“ ein und wählen Sie den Zauber "
     "dann erneut.",
     "grouped with a fraction: no decimal reading"},
    {kInvalid, CycleStep::Mana, kCircle, "\t12", "3", '.',
     "The circle level \"<U+0009>12\" is not a number: character 1 is a tab.",
     "Delete character 1 from Circle Level, then choose the spell again.",
     "Die Zirkelstufe „<U+0009>12“ ist keine Zahl: Zeichen 1 ist ein Tabulator.",
     "Löschen Sie Zeichen 1 unter „Zirkelstufe“ und wählen Sie den Zauber dann erneut.",
     "a pasted tab, shown by its code and named"},
    {kInvalid, CycleStep::Total, kCasts, "20", "\t1\t", '.',
     "The number of casts \"<U+0009>1<U+0009>\" is not a number: character 1 is a tab.",
     "Delete the 2 unusual characters from Casts, then choose the spell again.",
     "Die Anzahl „<U+0009>1<U+0009>“ ist keine Zahl: Zeichen 1 ist ein Tabulator.",
     "Löschen Sie die 2 ungewöhnlichen Zeichen unter „Anzahl“ und wählen Sie den Zauber dann erneut.",
     "two to delete: the plural form for 2"},
    {kInvalid, CycleStep::Total, kCasts, "20", "12\n", '.',
     "The number of casts \"12<U+000A>\" is not a number: character 3 is a line break.",
     "Delete character 3 from Casts, then choose the spell again.",
     "Die Anzahl „12<U+000A>“ ist keine Zahl: Zeichen 3 ist ein Zeilenumbruch.",
     "Löschen Sie Zeichen 3 unter „Anzahl“ und wählen Sie den Zauber dann erneut.",
     "a line break"},
    {kInvalid, CycleStep::Mana, kCircle, std::string("12\0" "34", 5), "3", '.',
     "The circle level \"12<U+0000>34\" is not a number: character 3 is a NUL character.",
     "Delete character 3 from Circle Level, then choose the spell again.",
     "Die Zirkelstufe „12<U+0000>34“ ist keine Zahl: Zeichen 3 ist ein NUL-Zeichen.",
     "Löschen Sie Zeichen 3 unter „Zirkelstufe“ und wählen Sie den Zauber dann erneut.",
     "a NUL, which would end the text where it stands"},
    {kInvalid, CycleStep::Mana, kCircle, "\x1b[2Jx", "3", '.',
     "The circle level \"<U+001B>[2Jx\" is not a number: character 1 is the control character U+001B.",
     "Type a number, such as 20, into Circle Level, then choose the spell again.",
     "Die Zirkelstufe „<U+001B>[2Jx“ ist keine Zahl: Zeichen 1 ist das Steuerzeichen U+001B.",
     "Geben Sie unter „Zirkelstufe“ eine Zahl wie 20 ein und wählen Sie den Zauber dann erneut.",
     "a control character, and no number without it: no advice to delete"},
    {kInvalid, CycleStep::Mana, kCircle, "12\u00A0", "3", '.',
     "The circle level \"12<U+00A0>\" is not a number: character 3 is a no-break space.",
     "Delete character 3 from Circle Level, then choose the spell again.",
     "Die Zirkelstufe „12<U+00A0>“ ist keine Zahl: Zeichen 3 ist ein geschütztes Leerzeichen.",
     "Löschen Sie Zeichen 3 unter „Zirkelstufe“ und wählen Sie den Zauber dann erneut.",
     "a no-break space"},
    {kInvalid, CycleStep::Mana, kCircle, "1\u20032", "3", '.',
     "The circle level \"1<U+2003>2\" is not a number: character 2 is the special space U+2003.",
     "Delete character 2 from Circle Level, then choose the spell again.",
     "Die Zirkelstufe „1<U+2003>2“ ist keine Zahl: Zeichen 2 ist das besondere Leerzeichen U+2003.",
     "Löschen Sie Zeichen 2 unter „Zirkelstufe“ und wählen Sie den Zauber dann erneut.",
     "another space, by its code"},
    {kInvalid, CycleStep::Mana, kCircle, "\uFEFF20", "3", '.',
     "The circle level \"<U+FEFF>20\" is not a number: character 1 is the invisible character U+FEFF.",
     "Delete character 1 from Circle Level, then choose the spell again.",
     "Die Zirkelstufe „<U+FEFF>20“ ist keine Zahl: Zeichen 1 ist das unsichtbare Zeichen U+FEFF.",
     "Löschen Sie Zeichen 1 unter „Zirkelstufe“ und wählen Sie den Zauber dann erneut.",
     "a leading byte-order mark is quoted too, not dropped"},
    {kInvalid, CycleStep::Mana, kCircle, "1\xFF", "3", '.',
     "The circle level \"1<0xFF>\" is not a number: character 2 is a broken character.",
     "Delete character 2 from Circle Level, then choose the spell again.",
     "Die Zirkelstufe „1<0xFF>“ ist keine Zahl: Zeichen 2 ist ein ungültiges Zeichen.",
     "Löschen Sie Zeichen 2 unter „Zirkelstufe“ und wählen Sie den Zauber dann erneut.",
     "a byte that is no UTF-8"},
    {kInvalid, CycleStep::Mana, kCircle, "%2%1x", "3", '.',
     "The circle level \"%2%1x\" is not a number.",
     "Type a number, such as 20, into Circle Level, then choose the spell again.",
     "Die Zirkelstufe „%2%1x“ ist keine Zahl.",
     "Geben Sie unter „Zirkelstufe“ eine Zahl wie 20 ein und wählen Sie den Zauber dann erneut.",
     "placeholders typed by the user are quoted, never filled in"},
    {kArithmetic, CycleStep::CastsPer4Hours, kCircle, "8", "3", '.',
     "(613) Self Control has no casts per 4 hours at circle level 8: its length per cast is 0 minutes.",
     "Type another circle level into Circle Level, then choose the spell again.",
     "(613) Self Control ergibt bei Zirkelstufe 8 keine Zauber pro 4 Stunden: Die Wirkdauer beträgt 0 Minuten.",
     "Geben Sie unter „Zirkelstufe“ eine andere Stufe ein und wählen Sie den Zauber dann erneut.",
     "no length per cast: the spell named, the level unquoted"},
    {kArithmetic, CycleStep::Mana, kCircle, "1e400", "3", '.',
     "The circle level \"1e400\" is too large to compute with.",
     "Type a smaller number into Circle Level, then choose the spell again.",
     "Die Zirkelstufe „1e400“ ist zu groß, um damit zu rechnen.",
     "Geben Sie unter „Zirkelstufe“ eine kleinere Zahl ein und wählen Sie den Zauber dann erneut.",
     "an entry beyond the double range"},
    {kArithmetic, CycleStep::Mana, kCircle, "-1e400", "3", '.',
     "The circle level \"-1e400\" is too far below zero to compute with.",
     "Type a number closer to zero into Circle Level, then choose the spell again.",
     "Die Zirkelstufe „-1e400“ liegt zu weit unter null, um damit zu rechnen.",
     "Geben Sie unter „Zirkelstufe“ eine Zahl näher an null ein und wählen Sie den Zauber dann erneut.",
     "below zero a smaller number would be further still"},
    {kArithmetic, CycleStep::Mana, kCircle, "1,7e308", "3", ',',
     "The mana per cast at circle level \"1,7e308\" is too large to compute.",
     "Type a smaller number into Circle Level, then choose the spell again.",
     "Die Manakosten bei Zirkelstufe „1,7e308“ sind zu groß, um sie zu berechnen.",
     "Geben Sie unter „Zirkelstufe“ eine kleinere Zahl ein und wählen Sie den Zauber dann erneut.",
     "the mana overflows"},
    {kArithmetic, CycleStep::Mana, kCircle, "-1,7e308", "3", ',',
     "The mana per cast at circle level \"-1,7e308\" is too far from zero to compute.",
     "Type a number closer to zero into Circle Level, then choose the spell again.",
     "Die Manakosten bei Zirkelstufe „-1,7e308“ liegen zu weit von null entfernt, um sie zu berechnen.",
     "Geben Sie unter „Zirkelstufe“ eine Zahl näher an null ein und wählen Sie den Zauber dann erneut.",
     "the mana overflows below zero"},
    {kArithmetic, CycleStep::Length, kCircle, "1e307", "3", '.',
     "The length per cast at circle level \"1e307\" is too large to compute.",
     "Type a smaller number into Circle Level, then choose the spell again.",
     "Die Wirkdauer bei Zirkelstufe „1e307“ ist zu groß, um sie zu berechnen.",
     "Geben Sie unter „Zirkelstufe“ eine kleinere Zahl ein und wählen Sie den Zauber dann erneut.",
     "the length overflows"},
    {kArithmetic, CycleStep::Length, kCircle, "-1e307", "3", '.',
     "The length per cast at circle level \"-1e307\" is too far from zero to compute.",
     "Type a number closer to zero into Circle Level, then choose the spell again.",
     "Die Wirkdauer bei Zirkelstufe „-1e307“ liegt zu weit von null entfernt, um sie zu berechnen.",
     "Geben Sie unter „Zirkelstufe“ eine Zahl näher an null ein und wählen Sie den Zauber dann erneut.",
     "the length overflows below zero"},
    {kArithmetic, CycleStep::Total, kCasts, "20", "1e308", '.',
     "The total time for \"1e308\" casts is too large to compute.",
     "Type a smaller number into Casts, then choose the spell again.",
     "Die Gesamtzeit für „1e308“ Zauber ist zu groß, um sie zu berechnen.",
     "Geben Sie unter „Anzahl“ eine kleinere Zahl ein und wählen Sie den Zauber dann erneut.",
     "the total overflows"},
    {kArithmetic, CycleStep::Total, kCasts, "20", "-1e308", '.',
     "The total time for \"-1e308\" casts is too far from zero to compute.",
     "Type a number closer to zero into Casts, then choose the spell again.",
     "Die Gesamtzeit für „-1e308“ Zauber liegt zu weit von null entfernt, um sie zu berechnen.",
     "Geben Sie unter „Anzahl“ eine Zahl näher an null ein und wählen Sie den Zauber dann erneut.",
     "the total overflows below zero"},
    {kArithmetic, CycleStep::Rounding, kCasts, "20", "9.2e306", '.',
     "The number of casts \"9.2e306\" is too large to compute with.",
     "Type a smaller number into Casts, then choose the spell again.",
     "Die Anzahl „9.2e306“ ist zu groß, um damit zu rechnen.",
     "Geben Sie unter „Anzahl“ eine kleinere Zahl ein und wählen Sie den Zauber dann erneut.",
     "the total rounds past the largest double: worded as the entry"},
    {kArithmetic, CycleStep::Rounding, kCircle, "1e306", "3", '.',
     "A result at circle level \"1e306\" is too large to compute.",
     "Type a smaller number into Circle Level, then choose the spell again.",
     "Ein Ergebnis bei Zirkelstufe „1e306“ ist zu groß, um es zu berechnen.",
     "Geben Sie unter „Zirkelstufe“ eine kleinere Zahl ein und wählen Sie den Zauber dann erneut.",
     "a result that rounds past the largest double"},
    {kArithmetic, CycleStep::Rounding, kCircle, "-1e306", "3", '.',
     "A result at circle level \"-1e306\" is too far from zero to compute.",
     "Type a number closer to zero into Circle Level, then choose the spell again.",
     "Ein Ergebnis bei Zirkelstufe „-1e306“ liegt zu weit von null entfernt, um es zu berechnen.",
     "Geben Sie unter „Zirkelstufe“ eine Zahl näher an null ein und wählen Sie den Zauber dann erneut.",
     "a result that rounds past the lowest double"},
});
// clang-format on

const TranslationTable& german()
{
    // The pointer is null when there is no table for the language asked for.
    const TranslationTable* table = translationTableFor("de");
    if (table == nullptr) {
        // Throwing makes GoogleTest report the missing table as a failure of the test that asked,
        // where going on would dereference null. It also works inside this function, which returns
        // a value and so cannot use the ASSERT macros.
        throw std::logic_error("no German table");
    }
    return *table;
}

// Takes the rows of kCases one by one and words the same failure twice, with only the translation
// differing. A mistake in choosing the sentence thus shows in both languages, a mistake in the
// table in German alone.
TEST(FailureWording, ExplainsAndAdvisesInEnglishAndGerman)
{
    // The English messages are themselves the source texts the table is searched by, so English
    // needs no table.
    const Translate english = untranslated;
    const Translate inGerman = tableTranslate(german());
    for (const WordingCase& c : kCases) {
        // Adds the row's label to the messages of the expectations below, which share their line
        // numbers across the rows.
        SCOPED_TRACE(c.why);
        // Built by hand and not by running the cycle, so nothing here checks that the typed text
        // really leads to this kind, step and entry. A new row has to name the ones the cycle
        // would give.
        const CalculationFailure failure(c.kind, c.step, c.entry);
        // The same spell name serves for the whole table; it appears in the expected text of one
        // row, the one without casts per 4 hours.
        const FailureWording en =
            failureWording(failure, c.circle, c.casts, "(613) Self Control", c.separator, english);
        // Compares contents, not pointers. EXPECT, unlike ASSERT, lets the remaining checks and
        // rows run after a mismatch, so one run lists the broken wordings together.
        EXPECT_EQ(en.text, c.englishText);
        EXPECT_EQ(en.informative, c.englishAdvice);
        EXPECT_EQ(en.field, c.entry);
        const FailureWording de =
            failureWording(failure, c.circle, c.casts, "(613) Self Control", c.separator, inGerman);
        // Checked against the German table with the same separator as the English text above, so a
        // row with '.' expects German with a decimal point.
        EXPECT_EQ(de.text, c.germanText);
        EXPECT_EQ(de.informative, c.germanAdvice);
        EXPECT_EQ(de.field, c.entry);
    }
}

// A pasted page must not make a message wider than the screen: the quote stops
// after 40 characters, wherever it stands.
TEST(FailureWording, QuotesALongTextByItsBeginning)
{
    // 500 letters are far over the limit, and being plain "x" they bring in neither a code nor a
    // position, which leaves the shortening as the one thing tested.
    const FailureWording wording =
        failureWording(CalculationFailure(kInvalid, CycleStep::Mana, kCircle), std::string(500, 'x'), "3",
                       "(307) Benediction", '.', untranslated);
    // 40 letters and then the ellipsis, which comes on top of the 40 and stands inside the
    // quotation marks.
    EXPECT_EQ(wording.text, "The circle level \"" + std::string(40, 'x') + "\u2026\" is not a number.");

    // Becomes 4001 characters: a 1 and a thousand groups of ",000". It counts as grouped digits,
    // whose advice repeats the number without its commas, here 3001 digits. Both the explanation
    // and the advice must therefore shorten what they quote.
    std::string grouped = "1";
    for (int i = 0; i < 1000; ++i) {
        grouped += ",000";
    }
    const FailureWording advice = failureWording(CalculationFailure(kInvalid, CycleStep::Total, kCasts), "20",
                                                 grouped, "(307) Benediction", '.', untranslated);
    // size() counts bytes, not characters, and the ellipsis takes three of them. The bound is
    // loose on purpose of wording: 40 characters and the sentence around them fit well below 200,
    // while an unshortened quote would run to thousands.
    EXPECT_LT(advice.text.size(), 200U) << advice.text;
    // The advice is limited separately from the explanation, since it is built from the ungrouped
    // number and not from the quoted text.
    EXPECT_LT(advice.informative.size(), 200U) << advice.informative;
}

// The one German plural form the window never shows (one character is worded by
// its place), as a page's table must still give it: "das 1 ungewöhnliche Zeichen".
TEST(FailureWording, GermanPluralFormsComeFromTheTable)
{
    // Asks the table directly and bypasses failureWording, which gives a single character its
    // place, as in "Delete character 3", and so does not lead to the form for 1.
    const Translate inGerman = tableTranslate(german());
    // Context and English source together are the key into the table, so this text must match the
    // message in the translation file letter for letter. The %n stays in place until withCount
    // fills it.
    const Text casts = translatablePlural(
        "FailureMessage", "Delete the %n unusual characters from Casts, then choose the spell again.");
    // The count is needed twice: the translation picks the form by it, here the singular, and
    // withCount then writes it in place of %n. The two numbers must agree, or the sentence would
    // read "das 7 ungewöhnliche Zeichen".
    EXPECT_EQ(
        withCount(inGerman(casts, 1), 1),
        "Löschen Sie das 1 ungewöhnliche Zeichen unter „Anzahl“ und wählen Sie den Zauber dann erneut.");
    // 7 takes the same plural form as the 2 in kCases, with "die" and "ungewöhnlichen". A
    // different number shows that the count is filled in and not part of the translation.
    EXPECT_EQ(
        withCount(inGerman(casts, 7), 7),
        "Löschen Sie die 7 ungewöhnlichen Zeichen unter „Anzahl“ und wählen Sie den Zauber dann erneut.");
}

}  // namespace
}  // namespace velmora::words
