// The page's own translation table, which holds only the texts its code and the
// shared wording mark: every text the page's core can show, asked for by every
// path that shows one, must be in it with a German translation, and nothing else
// may be (no window's, timer's or Qt's text the page never shows).

#include <array>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/catalogue.h"
#include "core/cycle.h"
#include "core/entry_text.h"
#include "core/failure.h"
#include "core/shown_text.h"
#include "core/spell_up.h"
#include "words/character_texts.h"
#include "words/failure_wording.h"
#include "words/result_sentence.h"
#include "words/spell_up_sentence.h"
#include "words/translation_tables.h"

namespace velmora::web {
namespace {

using Key = std::tuple<std::string, std::string, std::string>;
using namespace std::string_view_literals;

// The words every path of the page can ask for, each asked through `translate`.
void askEverything(const words::Translate& translate)
{
    // Entries of every kind a reader types: numbers that compute, that overflow at
    // some step, texts that are no number for each cause, and characters of every
    // kind in them.
    std::vector<std::string> entries{"1",     "20",      "3",       "-1",   "0",     "1e400", "-1e400",
                                     "1e300", "abc",     "",        "  ",   "\t1\t", "\t1",   "1,000",
                                     "1.000", "1,000.5", "1.000,5", "20,5", "20.5",  "1e-400"};
    for (const std::string_view character :
         {"\x01"sv, "\n"sv, "\0"sv, "\u00A0"sv, "\u2003"sv, "\u200B"sv, "\xFF"sv, "\t"sv, "\x7F"sv, "\r"sv,
          "\u3000"sv, "\u00AD"sv, "\u3164"sv, "\uE000"sv}) {
        entries.push_back("1" + std::string(character));
    }
    for (const char separator : {'.', ','}) {
        for (const SpellRule& rule : catalogue()) {
            for (const std::string& circle : entries) {
                for (const std::string_view casts : {"3"sv, "abc"sv, "1e400"sv, "1,000"sv, "1.000"sv}) {
                    try {
                        const ResultTexts shown =
                            shownTexts(rule, runCalculationCycle(rule, circle, casts, separator), separator);
                        (void)words::resultSentence(shown, translate);
                    } catch (const CalculationFailure& failure) {
                        (void)words::failureWording(failure, circle, casts, rule.description, separator,
                                                    translate);
                    }
                }
            }
            // The other field at fault too.
            for (const std::string& casts : entries) {
                try {
                    (void)runCalculationCycle(rule, "20", casts, separator);
                } catch (const CalculationFailure& failure) {
                    (void)words::failureWording(failure, "20", casts, rule.description, separator, translate);
                }
            }
        }
        // A failure at every step for either field, as the cycle may throw it.
        for (const CycleStep step :
             {CycleStep::None, CycleStep::Mana, CycleStep::Length, CycleStep::CastsPer4Hours,
              CycleStep::Total, CycleStep::ManaCap, CycleStep::Rounding}) {
            for (const EntryField field : {EntryField::Circle, EntryField::Casts}) {
                for (const FailureKind kind : {FailureKind::InvalidNumber, FailureKind::ArithmeticFailure}) {
                    for (const std::string_view text : {"1"sv, "-1"sv, "1e400"sv, "-1e400"sv, "abc"sv}) {
                        (void)words::failureWording(CalculationFailure(kind, step, field), text, text,
                                                    "(1) Test", separator, translate);
                    }
                }
            }
        }
        // Spell-ups: none chosen, each spell alone, twice and all together, at circle
        // levels that compute, that fail and that give a spell no length.
        std::vector<int> all;
        for (int index = 0; index < static_cast<int>(catalogue().size()); ++index) {
            all.push_back(index);
        }
        for (const std::string_view circle : {"1"sv, "20"sv, "99"sv, "abc"sv, "1e400"sv}) {
            std::vector<std::vector<int>> rounds{{}, all};
            for (const int index : all) {
                rounds.push_back({index});
                rounds.push_back({index, index});  // two that may both fail
            }
            for (const std::vector<int>& indices : rounds) {
                for (const std::string_view casts : {"3"sv, "abc"sv}) {
                    const SpellUpRound round = computeSpellUp(indices, circle, casts, separator);
                    (void)words::spellUpSentence("Ann", round, translate);
                    (void)words::spellUpEndOrder(round, translate);
                }
            }
        }
    }
    // Results of one, of several and of none, which the sentence says in words.
    for (const std::string_view value : {"1"sv, "2"sv, "N/A"sv}) {
        const std::string shown(value);
        (void)words::resultSentence({"(1) Test", shown, shown, shown, shown}, translate);
    }
    // A label's faults, each cause: the shared wording's, as velmora-calc says them.
    for (const std::string_view label :
         {"Ann\u3164"sv, "a\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301"sv, "xxxxxxxxxxx"sv}) {
        const auto fault = labelFault(label, 10);
        ASSERT_TRUE(fault.has_value()) << label;
        (void)words::labelFaultWording(*fault, label, 10, translate);
    }
    // Every text of words/character_texts.h (the page's own Character menu items
    // among them) and a result the spell does not have, which the page's code names.
    for (const words::Text& text :
         {words::kSaveFile, words::kOpenFile, words::kCancel, words::kFileRefused, words::kNotCharacters,
          words::kDamaged, words::kTooLarge, words::kNewer, words::kOneLeftOut, words::kNameRule,
          words::kNameTaken, words::kTooMany, words::translatable("velmora::ui::frmSpell", "N/A")}) {
        (void)translate(text, -1);
    }
    (void)translate(words::kLeftOut, 2);
}

TEST(PageTable, HoldsInGermanEveryTextThePageCanShowAndNoOther)
{
    std::set<Key> asked;
    const words::Translate recording = [&asked](const words::Text& text, int n) {
        asked.emplace(text.context, text.source, text.disambiguation);
        return words::untranslated(text, n);
    };
    askEverything(recording);
    ASSERT_FALSE(asked.empty());

    const words::TranslationTable* german = words::translationTableFor("de");
    ASSERT_NE(german, nullptr);
    std::set<Key> held;
    for (const words::TranslatedText& text : german->texts) {
        held.emplace(text.context, text.source, text.disambiguation);
        // Every form of a German text is German: none left empty to fall back on
        // the English.
        for (const std::string_view form : text.forms) {
            EXPECT_FALSE(form.empty()) << "an empty German form of " << text.source;
        }
        EXPECT_EQ(text.forms.size(), text.plural ? 2U : 1U) << text.source;
    }
    for (const Key& key : asked) {
        // English is the text as the code writes it; German must be in the table.
        EXPECT_FALSE(std::get<1>(key).empty());
        EXPECT_TRUE(held.contains(key)) << "no German in the page for " << std::get<0>(key) << " | "
                                        << std::get<1>(key) << " | " << std::get<2>(key);
    }
    for (const Key& key : held) {
        EXPECT_TRUE(asked.contains(key)) << "the page holds a text it never shows: " << std::get<0>(key)
                                         << " | " << std::get<1>(key) << " | " << std::get<2>(key);
    }
}

}  // namespace
}  // namespace velmora::web
