/*
 * Answers translation requests from a table held in memory. The function made by tableTranslate
 * finds the entry through findText, asks pluralForm for an index if the entry is plural, and falls
 * back on the source text when the entry or the chosen form is missing. Nothing is cached: each
 * request searches the table from its start.
 */
#include "words/translation_table.h"

#include <algorithm>
#include <array>
#include <string>

namespace velmora::words {
namespace {

// The language without its country or script ("de" of "de_AT" or "de-AT").
std::string_view baseLanguage(std::string_view language) noexcept
{
    return language.substr(0, language.find_first_of("_-"));
}

bool isAnyOf(std::string_view language, std::span<const std::string_view> languages) noexcept
{
    return std::find(languages.begin(), languages.end(), language) != languages.end();
}

}  // namespace

std::size_t pluralForm(std::string_view language, int n) noexcept
{
    constexpr std::array<std::string_view, 8> oneForm{"ja", "zh", "ko", "vi", "th", "id", "ms", "tr"};
    constexpr std::array<std::string_view, 5> eastSlavic{"ru", "uk", "be", "sr", "hr"};
    constexpr std::array<std::string_view, 2> czech{"cs", "sk"};
    const std::string_view base = baseLanguage(language);
    // A negative n counts as 0, so the remainders below are taken from an unsigned value.
    const unsigned count = n < 0 ? 0U : static_cast<unsigned>(n);
    const unsigned last = count % 10U;
    const unsigned lastTwo = count % 100U;
    if (isAnyOf(base, oneForm)) {
        return 0;
    }
    // French and Brazilian Portuguese count 0 as singular too.
    const bool brazilian = base == "pt" && language.size() == 5 && language.substr(3) == "BR";
    if (base == "fr" || brazilian) {
        return count <= 1 ? 0 : 1;
    }
    if (isAnyOf(base, eastSlavic)) {
        if (last == 1 && lastTwo != 11) {
            return 0;
        }
        // The last digit decides except for 10 to 19: 22 gives 1, but 12 gives 2.
        return last >= 2 && last <= 4 && (lastTwo < 10 || lastTwo >= 20) ? 1 : 2;
    }
    if (base == "pl") {
        if (count == 1) {
            return 0;
        }
        // Only the count 1 itself is singular here, so 21 gives 2, where the branch above gives 0.
        return last >= 2 && last <= 4 && (lastTwo < 10 || lastTwo >= 20) ? 1 : 2;
    }
    if (isAnyOf(base, czech)) {
        if (count == 1) {
            return 0;
        }
        // The whole count decides, not its last digit: 22 gives 2, where Polish gives 1.
        return count >= 2 && count <= 4 ? 1 : 2;
    }
    return count == 1 ? 0 : 1;
}

const TranslatedText* findText(const TranslationTable& table, const Text& text) noexcept
{
    const auto find = [&](std::string_view disambiguation) -> const TranslatedText* {
        const auto found =
            std::find_if(table.texts.begin(), table.texts.end(), [&](const TranslatedText& entry) {
                return entry.source == text.source && entry.context == text.context
                       && entry.disambiguation == disambiguation;
            });
        return found == table.texts.end() ? nullptr : &*found;
    };
    const TranslatedText* found = find(text.disambiguation);
    // Without a disambiguation the second search would only repeat the first.
    if (found == nullptr && *text.disambiguation != '\0') {
        found = find({});
    }
    return found;
}

Translate tableTranslate(const TranslationTable& table)
{
    return [&table](const Text& text, int n) -> std::string {
        const TranslatedText* found = findText(table, text);
        // Ruling out an empty list here also keeps size() - 1 below from wrapping around.
        if (found == nullptr || found->forms.empty()) {
            return text.source;
        }
        std::size_t form = 0;
        if (found->plural) {
            // An entry with fewer forms than the language's rule can ask for uses its last one:
            // with two forms, index 2 becomes 1.
            form = std::min(pluralForm(table.language, n), found->forms.size() - 1);
        }
        const std::string_view translation = found->forms[form];
        return translation.empty() ? std::string(text.source) : std::string(translation);
    };
}

}  // namespace velmora::words
