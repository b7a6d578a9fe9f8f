#include "words/translation_tables.h"

#include <algorithm>

namespace velmora::words {
namespace {

// "de_DE" for "de-DE" or "de_DE.UTF-8@euro": the form .ts files name a language by.
std::string_view withoutEncoding(std::string_view language) noexcept
{
    return language.substr(0, language.find_first_of(".@"));
}

// The language without its country ("de" of "de_DE").
std::string_view baseLanguage(std::string_view language) noexcept
{
    return language.substr(0, language.find_first_of("_-"));
}

char folded(char c) noexcept
{
    if (c == '-') {
        return '_';
    }
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Equal but for case and "-" against "_": "de-AT" is "de_at".
bool sameLanguage(std::string_view a, std::string_view b) noexcept
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return folded(x) == folded(y); });
}

}  // namespace

const TranslationTable* translationTableFor(std::string_view language) noexcept
{
    const std::string_view wanted = withoutEncoding(language);
    const std::span<const TranslationTable> tables = translationTables();
    const auto find = [&](auto matches) -> const TranslationTable* {
        const auto found = std::find_if(tables.begin(), tables.end(), matches);
        return found == tables.end() ? nullptr : &*found;
    };
    if (wanted.empty()) {
        return nullptr;
    }
    if (const TranslationTable* exact =
            find([&](const TranslationTable& table) { return sameLanguage(table.language, wanted); })) {
        return exact;
    }
    return find([&](const TranslationTable& table) {
        return sameLanguage(baseLanguage(table.language), baseLanguage(wanted));
    });
}

}  // namespace velmora::words
