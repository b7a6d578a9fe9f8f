#pragma once
// A text of the program's own, written in English in the code and translated
// through translations/velmora_<language>.ts, and the one question every front end
// answers for it: what is this text in the user's language?
//
// The window answers from Qt's translators, a front end without Qt from a table
// read out of the same .ts files at build time (words/translation_tables.h). The
// wording itself (words/result_sentence.h, words/failure_wording.h) asks only
// through a Translate, so that it is written once for every front end.
//
// lupdate finds the texts by the three marking functions below: the build runs it
// with -tr-function-alias, so that it reads translatable() as QT_TRANSLATE_NOOP,
// disambiguated() as QT_TRANSLATE_NOOP3 and translatablePlural() as
// QT_TRANSLATE_N_NOOP. Their arguments must therefore be string literals, and a
// "//:" comment just before one becomes the translator's note in the .ts file.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace velmora::words {

struct Text {
    const char* context = "";         // the .ts file's <context><name>
    const char* source = "";          // the English text, the source language
    const char* disambiguation = "";  // the .ts file's <comment>: tells apart two equal sources
    bool plural = false;              // numerus: one form for each plural form of the language
};

[[nodiscard]] constexpr Text translatable(const char* context, const char* source) noexcept
{
    return {context, source, "", false};
}

[[nodiscard]] constexpr Text disambiguated(const char* context, const char* source,
                                           const char* disambiguation) noexcept
{
    return {context, source, disambiguation, false};
}

[[nodiscard]] constexpr Text translatablePlural(const char* context, const char* source) noexcept
{
    return {context, source, "", true};
}

// The text in the user's language, UTF-8: for a plural text the form for `n`
// (n >= 0; -1 for any other text), and `text.source` itself where the language has
// no translation of it. It may replace "%n" by n, as Qt's translate does; the words
// replace any "%n" left. %1, %2, ... are left for the words to fill.
using Translate = std::function<std::string(const Text& text, int n)>;

// English: every text as the code writes it.
[[nodiscard]] std::string untranslated(const Text& text, int n);

// `pattern` with each of %1 to %9 replaced by the argument of that number, in one
// pass: an argument's own "%2" is never replaced in its turn (a quoted entry text
// may hold anything). A placeholder without an argument stays as it is.
[[nodiscard]] std::string withArguments(std::string_view pattern,
                                        std::initializer_list<std::string_view> arguments);

// `text` without blanks at either end. The core and the catalogue write ASCII only,
// so the ASCII blanks are all there are: "(104) Disease Resist " loses its last.
[[nodiscard]] std::string_view trimmed(std::string_view text);

// `pattern` with every "%n" replaced by n in decimal digits.
[[nodiscard]] std::string withCount(std::string_view pattern, int n);

}  // namespace velmora::words
