#pragma once
// The translations of one language as a table in the program, for a front end
// without Qt's translators: read out of translations/velmora_<language>.ts at build
// time (words/ts_table.py) and looked up as Qt's translators look up a .qm file.

#include <cstddef>
#include <span>
#include <string_view>

#include "words/text.h"

namespace velmora::words {

// One message of a .ts file that has a translation.
struct TranslatedText {
    std::string_view context;
    std::string_view source;
    std::string_view disambiguation;          // "" for none
    bool plural = false;                      // numerus="yes"
    std::span<const std::string_view> forms;  // one, or a plural text's forms in the .ts file's order
};

struct TranslationTable {
    std::string_view language;  // the .ts file's language attribute, such as "de"
    std::span<const TranslatedText> texts;
};

// Which of a language's plural forms stands for the count n, as Qt's lrelease
// numbers them: German and English have "one" (0) and "other" (1).
[[nodiscard]] std::size_t pluralForm(std::string_view language, int n) noexcept;

// The translation of `text` in `table`, or nothing. Like Qt's translators, a text
// whose disambiguation the table lacks is looked up without one.
[[nodiscard]] const TranslatedText* findText(const TranslationTable& table, const Text& text) noexcept;

// A Translate that answers from `table`, which must outlive it: the translation,
// or the source where the table has none or an empty one.
[[nodiscard]] Translate tableTranslate(const TranslationTable& table);

}  // namespace velmora::words
