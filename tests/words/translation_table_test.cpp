// Asking for a text in the user's language: the placeholders filled in, a table
// looked up as Qt's translators look up a .qm file, the plural form chosen, the
// table found by a browser's or a locale's name of the language, and a German
// translation for every text the shared wording can ask for.

#include <array>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <tuple>

#include "words/failure_wording.h"
#include "words/result_sentence.h"
#include "words/translation_tables.h"

namespace velmora::words {
namespace {

TEST(WithArguments, FillsEachPlaceholderOnceInOnePass)
{
    struct Case {
        const char* pattern = nullptr;
        std::initializer_list<std::string_view> arguments;
        const char* expected = nullptr;
        const char* why = nullptr;
    };
    // clang-format off
    const std::array<Case, 6> cases{{
        {"%1: %2",       {"a", "b"},          "a: b",       "in order"},
        {"%2 before %1", {"a", "b"},          "b before a", "a translation may turn them round"},
        {"%1 and %1",    {"x"},               "x and x",    "every occurrence"},
        {"%1 %2",        {"%2", "y"},         "%2 y",       "an argument's placeholder is never filled in again"},
        {"%1 %3 100%",   {"a"},               "a %3 100%",  "no argument, or none at all: left as written"},
        {"%n %1",        {"a"},               "%n a",       "%n is the count's, not an argument's"},
    }};
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(withArguments(c.pattern, c.arguments), c.expected);
    }
}

TEST(WithCount, WritesTheCountForEveryN)
{
    EXPECT_EQ(withCount("Delete the %n characters, %n in all (%1)", 12),
              "Delete the 12 characters, 12 in all (%1)");
    EXPECT_EQ(withCount("no count", 3), "no count");
}

TEST(PluralForm, NumbersTheFormsAsQtDoes)
{
    struct Case {
        const char* language = nullptr;
        int n = 0;
        std::size_t form = 0;
    };
    // clang-format off
    const std::array<Case, 14> cases{{
        {"de", 1, 0}, {"de", 0, 1}, {"de", 2, 1}, {"de_AT", 1, 0}, {"en", 21, 1},
        {"fr", 0, 0}, {"fr", 1, 0}, {"fr", 2, 1},
        {"ru", 21, 0}, {"ru", 22, 1}, {"ru", 12, 2},
        {"pl", 22, 1}, {"cs", 5, 2},
        {"ja", 5, 0},
    }};
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.n));
        EXPECT_EQ(pluralForm(c.language, c.n), c.form);
    }
}

// A table made by hand, so that the lookup's rules are tested apart from the file.
constexpr std::array<std::string_view, 1> kPlain{"Übersetzt"};
constexpr std::array<std::string_view, 1> kWithout{"ohne Unterscheidung"};
constexpr std::array<std::string_view, 1> kWith{"mit Unterscheidung"};
constexpr std::array<std::string_view, 2> kForms{"%n Zeichen (eins)", "%n Zeichen (mehr)"};
constexpr std::array<std::string_view, 1> kEmpty{""};
constexpr std::array<TranslatedText, 5> kTexts{{
    {"Context", "Plain", "", false, kPlain},
    {"Context", "Twice", "", false, kWithout},
    {"Context", "Twice", "the other", false, kWith},
    {"Context", "%n characters", "", true, kForms},
    {"Context", "Empty", "", false, kEmpty},
}};
constexpr TranslationTable kTable{"de", kTexts};

TEST(TableTranslate, LooksUpAsQtsTranslatorsDo)
{
    const Translate translate = tableTranslate(kTable);
    struct Case {
        Text text;
        int n = -1;
        const char* expected = nullptr;
        const char* why = nullptr;
    };
    // clang-format off
    const std::array<Case, 9> cases{{
        {translatable("Context", "Plain"),                     -1, "Übersetzt",           "found"},
        {translatable("Other", "Plain"),                       -1, "Plain",               "another context: the source"},
        {translatable("Context", "Missing"),                   -1, "Missing",             "no translation: the source"},
        {translatable("Context", "Empty"),                     -1, "Empty",               "an empty translation is none"},
        {disambiguated("Context", "Twice", "the other"),       -1, "mit Unterscheidung",  "the disambiguation chooses"},
        {translatable("Context", "Twice"),                     -1, "ohne Unterscheidung", "none chooses the one without"},
        {disambiguated("Context", "Twice", "unknown"),         -1, "ohne Unterscheidung", "an unknown one falls back to none"},
        {translatablePlural("Context", "%n characters"),        1, "%n Zeichen (eins)",   "the form for one"},
        {translatablePlural("Context", "%n characters"),        5, "%n Zeichen (mehr)",   "the form for more"},
    }};
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(translate(c.text, c.n), c.expected);
    }
}

TEST(TranslationTableFor, FindsALanguageByAnyOfItsNames)
{
    const TranslationTable* german = translationTableFor("de");
    ASSERT_NE(german, nullptr);
    EXPECT_EQ(german->language, "de");
    for (const char* name : {"de", "DE", "de-DE", "de-AT", "de_CH", "de_DE.UTF-8", "de_DE@euro"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(translationTableFor(name), german);
    }
    for (const char* name : {"", "en", "en-US", "fr", "d", "deu"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(translationTableFor(name), nullptr);
    }
}

// Every text the wording can ask for, asked for: the German table must answer each
// with a translation of its own, or a German user would read English in the middle.
TEST(GermanTable, TranslatesEveryTextTheWordingAsksFor)
{
    using Key = std::tuple<std::string, std::string, std::string>;
    std::set<Key> asked;
    const Translate recording = [&asked](const Text& text, int n) {
        asked.emplace(text.context, text.source, text.disambiguation);
        return untranslated(text, n);
    };
    using namespace std::string_view_literals;
    // Texts that are no number, each of another cause, and characters of every kind.
    const std::array<std::string_view, 11> invalid{"abc"sv,     ""sv,      "  "sv,    "\t1\t"sv,
                                                   "\t1"sv,     "1,000"sv, "1.000"sv, "1,000.5"sv,
                                                   "1.000,5"sv, "20,5"sv,  "20.5"sv};
    const std::array<std::string_view, 14> characters{
        "\x01"sv, "\n"sv,   "\0"sv, "\u00A0"sv, "\u2003"sv, "\u200B"sv, "\xFF"sv,
        "\t"sv,   "\x7F"sv, "\r"sv, "\u3000"sv, "\u00AD"sv, "\u3164"sv, "\uE000"sv};
    // Numbers that read, and that do not, on either side of zero, at every step that
    // can overflow.
    const std::array<std::string_view, 4> numbers{"1"sv, "-1"sv, "1e400"sv, "-1e400"sv};
    const std::array<CycleStep, 4> steps{CycleStep::Mana, CycleStep::Length, CycleStep::Total,
                                         CycleStep::Rounding};
    for (const char separator : {'.', ','}) {
        for (const EntryField entry : {EntryField::Circle, EntryField::Casts}) {
            const auto word = [&](FailureKind kind, CycleStep step, std::string_view text) {
                (void)failureWording(CalculationFailure(kind, step, entry), text, text, "(1) Test", separator,
                                     recording);
            };
            for (const std::string_view text : invalid) {
                word(FailureKind::InvalidNumber, CycleStep::Mana, text);
            }
            for (const std::string_view character : characters) {
                std::string text = "1";
                text += character;
                word(FailureKind::InvalidNumber, CycleStep::Mana, text);
            }
            for (const CycleStep step : steps) {
                for (const std::string_view text : numbers) {
                    word(FailureKind::ArithmeticFailure, step, text);
                }
            }
        }
        (void)failureWording(
            CalculationFailure(FailureKind::ArithmeticFailure, CycleStep::CastsPer4Hours, EntryField::Circle),
            "8", "3", "(613) Self Control", separator, recording);
    }
    // A label's faults: each cause.
    for (const std::string_view label :
         {"Ann\u3164"sv, "a\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301"sv, "xxxxxxxxxxx"sv}) {
        const auto fault = labelFault(label, 10);
        ASSERT_TRUE(fault.has_value()) << label;
        (void)labelFaultWording(*fault, label, 10, recording);
    }
    (void)resultSentence({"(1) Test", "1", "1", "1", "1"}, recording);
    (void)resultSentence({"(1) Test", "2", "2", "2", "2"}, recording);
    (void)resultSentence({"(1) Test", "N/A", "N/A", "N/A", "N/A"}, recording);

    const TranslationTable* german = translationTableFor("de");
    ASSERT_NE(german, nullptr);
    std::set<Key> translated;
    for (const TranslatedText& text : german->texts) {
        if (text.context == "FailureMessage" || text.context == "ResultSentence") {
            translated.emplace(text.context, text.source, text.disambiguation);
        }
    }
    // Each text asked for has its German, and each German text of the wording's
    // contexts is reached: none is left over from wording that is gone.
    for (const Key& key : asked) {
        EXPECT_TRUE(translated.contains(key))
            << "no German for " << std::get<1>(key) << " | " << std::get<2>(key);
    }
    for (const Key& key : translated) {
        EXPECT_TRUE(asked.contains(key))
            << "never asked for " << std::get<1>(key) << " | " << std::get<2>(key);
    }
}

}  // namespace
}  // namespace velmora::words
