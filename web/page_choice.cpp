/*
 * Turns a menu index and the typed texts into the JSON the page shows. pageChoice() refuses an
 * index that is not on offer, picks a translator, then runs the calculation and words its results.
 * A CalculationFailure thrown on the way is worded through the same translator instead.
 */
#include "web/page_choice.h"

#include <stdexcept>

#include "core/catalogue.h"
#include "core/cycle.h"
#include "core/failure.h"
#include "core/numeric_text.h"
#include "core/shown_text.h"
#include "core/spell_menu.h"
#include "web/json_text.h"
#include "words/failure_wording.h"
#include "words/result_sentence.h"
#include "words/text.h"
#include "words/translation_table.h"
#include "words/translation_tables.h"

namespace velmora::web {
namespace {

// Only what the menu offers can be chosen: the hidden submenu's spell is no choice.
bool offered(int index) noexcept
{
    // The first submenu that holds the index decides. An index found in none is refused as well,
    // so spellRule() is only asked for spells of the menu.
    for (const SpellSubmenu& submenu : spellSubmenus()) {
        for (const SpellMenuItem& item : submenu.items) {
            if (item.index == index) {
                return submenu.shown;
            }
        }
    }
    return false;
}

words::Translate translatorFor(std::string_view language)
{
    if (const words::TranslationTable* table = words::translationTableFor(language)) {
        return words::tableTranslate(*table);
    }
    return &words::untranslated;
}

// A result the spell does not have is "N/A" in the catalogue; a field shows it in
// the page's language, as the window's does.
std::string shownValue(const std::string& value, const words::Translate& translate)
{
    // Only this exact text is translated; numbers pass through. The context is the window's, so
    // that its translation is found, and -1 marks a text without a count.
    if (value == "N/A") {
        return translate(words::translatable("velmora::ui::frmSpell", "N/A"), -1);
    }
    return value;
}

}  // namespace

std::string pageChoice(int index, std::string_view circleText, std::string_view castsText, char separator,
                       std::string_view language)
{
    if (!offered(index)) {
        return R"({"ok":"0","field":""})";
    }
    const words::Translate translate = translatorFor(language);
    const SpellRule& rule = spellRule(index);
    try {
        // One separator serves both calls, so the results are written with the same decimal mark
        // the entries are read with.
        const ResultTexts shown =
            shownTexts(rule, runCalculationCycle(rule, circleText, castsText, separator), separator);
        const std::string sentence = words::resultSentence(shown, translate);
        // jsonObject() takes views, and the strings shownValue() returns live only until this full
        // expression ends, so they are made inside the call.
        return jsonObject({{"ok", "1"},
                           {"description", shown.description},
                           {"mana", shownValue(shown.mana, translate)},
                           {"length", shownValue(shown.length, translate)},
                           {"castsPer4Hours", shownValue(shown.castsPer4Hours, translate)},
                           {"total", shownValue(shown.total, translate)},
                           {"sentence", sentence}});
    } catch (const CalculationFailure& failure) {
        const words::FailureWording wording =
            words::failureWording(failure, circleText, castsText, rule.description, separator, translate);
        // The field tells the script which entry to correct; a length of 0 minutes, for one, is
        // reported against the circle level.
        return jsonObject({{"ok", "0"},
                           {"text", wording.text},
                           {"informative", wording.informative},
                           {"field", wording.field == EntryField::Casts ? "casts" : "circle"}});
    }
}

char pageSeparator(std::string_view decimalPoint) noexcept
{
    return separatorForDecimalPoint(decimalPoint);
}

}  // namespace velmora::web
