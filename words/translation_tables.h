#pragma once
// Every translation in translations/ as a table (words/translation_table.h),
// generated at build time from the .ts files: the languages a front end without
// Qt's translators can speak besides English.

#include <span>
#include <string_view>

#include "words/translation_table.h"

namespace velmora::words {

// One table per translations/velmora_<language>.ts, in the build's list order.
[[nodiscard]] std::span<const TranslationTable> translationTables() noexcept;

// The table for `language` as a browser or a locale names it ("de", "de-AT",
// "de_DE.UTF-8"): the table of exactly that language, else of that language
// without its country; nothing for English, the source language, or a language
// without a translation.
[[nodiscard]] const TranslationTable* translationTableFor(std::string_view language) noexcept;

}  // namespace velmora::words
