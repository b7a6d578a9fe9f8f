// Fuzzes the reading of hostile entry texts: the characters of a text
// (characterAt, unusualKind), the text as a message quotes it (visibleText), the facts
// of a text that is not a number (invalidNumberFacts) and of a failed cycle
// (failureFacts), and the fixed texts as they are shown (shownFixedText, shownTexts).
//
// Input format: the first byte chooses the decimal mark (its lowest bit: the comma
// when set) and the catalogue row (the rest of it, modulo 48); the second byte is
// the longest quote, in characters, for visibleText; the third byte, modulo one
// more than the bytes left, is how many of them are the circle text; the rest is the
// casts text. The seeds are written so: printf '\x16(\x0220 3' > seed is row 11,
// (307) Benediction, with the point, a quote of 40 characters, circle "20" and
// casts " 3".
//
// Beyond not crashing, every text is checked against a model written from the
// rules, not from the core's code (entry_text_model.h): UTF-8 decoded by the table
// of well-formed byte sequences, a byte outside one standing for itself, and the
// unusual characters as a table of ranges. The checks:
// - characterAt gives the model's code point, size and validity at every character;
//   unusualKind gives the model's kind, or none;
// - invalidNumberFacts: an empty text is Empty, spaces only BlanksOnly; otherwise the
//   cause is UnusualCharacter exactly when the model finds an unusual character, and
//   the fact names the first of them exactly: its kind, code point, position in
//   characters from 1 (the outer spaces counted) and how many the text holds, and
//   whether the text reads as a number once they are all deleted;
// - a text that reads as a number holds no unusual character and is not empty;
// - a suggestion reads as a number with the text's decimal mark;
// - visibleText is the model's quote to the byte: every unusual character as its
//   code ("<U+0009>", an invalid byte "<0xFF>"), cut before the piece that would
//   pass the longest length, with "…" added; the quote is well-formed UTF-8 and holds
//   no control character and no unusual character at all;
// - failureFacts of a failed cycle names the field the failure blames (the circle
//   level when it blames none), with that field's text exactly; for InvalidNumber
//   that text does not read and its facts are invalidNumberFacts'; for an arithmetic
//   failure, EntryBeyondRange exactly when the text reads beyond the double range;
// - shownFixedText turns the point into the mark exactly when the text reads as a
//   number with the point, and changes nothing else; shownTexts leaves every
//   computed text as it is.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue.h"
#include "core/cycle.h"
#include "core/entry_text.h"
#include "core/failure.h"
#include "core/failure_facts.h"
#include "core/numeric_text.h"
#include "core/shown_text.h"
#include "core/spell_rule.h"
#include "fuzz/entry_text_model.h"
#include "fuzz/fuzz_report.h"

namespace {

using velmora::CharacterKind;
using velmora::FailureCause;
using velmora::FailureFacts;
using velmora::FailureKind;
using velmora::fuzz::brokenInvariant;
using velmora::fuzz::ModelCharacter;
using velmora::fuzz::modelCharacters;
using velmora::fuzz::modelFirstUnusual;
using velmora::fuzz::modelKinds;
using velmora::fuzz::ModelUnusual;
using velmora::fuzz::modelVisibleText;
using velmora::fuzz::quoted;

bool reads(std::string_view text, char separator)
{
    return !velmora::tryReadNumber(text, separator).failure.has_value();
}

std::string describe(const std::optional<velmora::UnusualCharacter>& unusual)
{
    if (!unusual) {
        return "no unusual character";
    }
    return "kind " + std::to_string(static_cast<int>(unusual->kind)) + ", U+"
           + std::to_string(static_cast<std::uint32_t>(unusual->codePoint)) + " (decimal), position "
           + std::to_string(unusual->position) + ", count " + std::to_string(unusual->count)
           + (unusual->readsWithout ? ", reads without" : ", does not read without");
}

// ---------------------------------------------------------------------------
// The checks.

void checkCharacters(std::string_view text)
{
    std::size_t at = 0;
    const std::vector<ModelCharacter> characters = modelCharacters(text);
    const std::vector<std::optional<CharacterKind>> kinds = modelKinds(characters);
    velmora::TextCharacter previous;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const ModelCharacter& expected = characters[i];
        const velmora::TextCharacter actual = velmora::characterAt(text, at);
        if (actual.codePoint != expected.codePoint || actual.size != expected.size
            || actual.valid != expected.valid) {
            brokenInvariant("characterAt decodes as the table of well-formed UTF-8 does",
                            quoted(text) + " at byte " + std::to_string(at),
                            "code point " + std::to_string(static_cast<std::uint32_t>(actual.codePoint))
                                + ", size " + std::to_string(actual.size)
                                + (actual.valid ? ", valid" : ", invalid") + "; expected "
                                + std::to_string(static_cast<std::uint32_t>(expected.codePoint)) + ", size "
                                + std::to_string(expected.size));
        }
        if (velmora::unusualKind(actual, i == 0 ? nullptr : &previous) != kinds[i]) {
            brokenInvariant("unusualKind is the table of unusual characters", quoted(text),
                            "at byte " + std::to_string(at) + ", code point "
                                + std::to_string(static_cast<std::uint32_t>(actual.codePoint)));
        }
        previous = actual;
        at += expected.size;
    }
}

void checkFacts(std::string_view text, char separator)
{
    const FailureFacts facts = velmora::invalidNumberFacts(text, separator);
    const std::string input = quoted(text) + " with the mark '" + std::string(1, separator) + "'";
    if (facts.text != text || facts.kind != FailureKind::InvalidNumber || facts.separator != separator) {
        brokenInvariant("the facts carry the text and the mark as given", input, quoted(facts.text));
    }
    const std::optional<ModelUnusual> expected = modelFirstUnusual(text);
    if (reads(text, separator) && (expected || text.empty())) {
        brokenInvariant("a text that reads as a number is not empty and holds no unusual character", input,
                        "it reads");
    }
    if (text.empty() || text.find_first_not_of(' ') == std::string_view::npos) {
        const FailureCause cause = text.empty() ? FailureCause::Empty : FailureCause::BlanksOnly;
        if (facts.cause != cause || facts.unusual) {
            brokenInvariant("an empty text is Empty, spaces only are BlanksOnly", input,
                            "cause " + std::to_string(static_cast<int>(facts.cause)));
        }
        return;
    }
    if (!expected) {
        if (facts.cause == FailureCause::UnusualCharacter || facts.unusual) {
            brokenInvariant("no unusual character is named where the text holds none", input,
                            describe(facts.unusual));
        }
    } else {
        const bool readsWithout = reads(expected->without, separator);
        if (facts.cause != FailureCause::UnusualCharacter || !facts.unusual
            || facts.unusual->kind != expected->kind || facts.unusual->codePoint != expected->codePoint
            || facts.unusual->position != expected->position || facts.unusual->count != expected->count
            || facts.unusual->readsWithout != readsWithout) {
            brokenInvariant("the fact names the first unusual character exactly: kind "
                                + std::to_string(static_cast<int>(expected->kind)) + ", U+"
                                + std::to_string(static_cast<std::uint32_t>(expected->codePoint))
                                + " (decimal), position " + std::to_string(expected->position) + ", count "
                                + std::to_string(expected->count)
                                + (readsWithout ? ", reads without" : ", does not read without"),
                            input, describe(facts.unusual));
        }
    }
    for (const std::string* suggestion : {&facts.suggestion, &facts.decimalSuggestion}) {
        if (!suggestion->empty() && !reads(*suggestion, separator)) {
            brokenInvariant("a suggestion reads as a number with the text's mark", input,
                            quoted(*suggestion));
        }
    }
    if ((facts.cause == FailureCause::DigitGrouping || facts.cause == FailureCause::OtherDecimalMark)
        && facts.suggestion.empty()) {
        brokenInvariant("a grouped number or one with the other mark comes with a suggestion", input,
                        "no suggestion");
    }
}

// std::any_of, not std::ranges::any_of, which libc++ 14 (and so Emscripten) lacks.
bool isControlOrUnusual(std::string_view text)
{
    const auto characters = modelCharacters(text);
    const auto kinds = modelKinds(characters);
    return std::any_of(kinds.begin(), kinds.end(),
                       [](const std::optional<CharacterKind>& kind) { return kind.has_value(); });
}

void checkVisibleText(std::string_view text, std::size_t longest)
{
    const std::string shown = velmora::visibleText(text, longest);
    const std::string expected = modelVisibleText(text, longest);
    const std::string input = quoted(text) + ", longest " + std::to_string(longest);
    if (shown != expected) {
        brokenInvariant("visibleText is every unusual character as its code, cut whole with \"\u2026\": "
                            + quoted(expected),
                        input, quoted(shown));
    }
    if (isControlOrUnusual(shown)) {
        brokenInvariant("a quote is well-formed UTF-8 without control or unusual characters", input,
                        quoted(shown));
    }
}

void checkCycleFailure(const velmora::SpellRule& rule, std::string_view circle, std::string_view casts,
                       char separator)
{
    const std::string input = "row " + std::to_string(rule.index) + ", circle " + quoted(circle) + ", casts "
                              + quoted(casts) + ", mark '" + std::string(1, separator) + "'";
    try {
        const velmora::ResultTexts texts = velmora::runCalculationCycle(rule, circle, casts, separator);
        const velmora::ResultTexts shown = velmora::shownTexts(rule, texts, separator);
        const std::array<std::array<const std::string*, 2>, 4> fields{{
            {&texts.mana, &shown.mana},
            {&texts.length, &shown.length},
            {&texts.castsPer4Hours, &shown.castsPer4Hours},
            {&texts.total, &shown.total},
        }};
        const std::array<const velmora::ResultRule*, 4> rules{&rule.mana, &rule.length, &rule.castsPer4Hours,
                                                              &rule.total};
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const std::string expected =
                rules[i]->writesNumber() ? *fields[i][0] : velmora::shownFixedText(*fields[i][0], separator);
            if (*fields[i][1] != expected) {
                brokenInvariant("shownTexts changes only the fixed texts, as shownFixedText does", input,
                                quoted(*fields[i][1]));
            }
        }
    } catch (const velmora::CalculationFailure& failure) {
        const FailureFacts facts = velmora::failureFacts(failure, circle, casts, separator);
        const bool blamesCasts = failure.entry() == velmora::EntryField::Casts;
        const std::string_view text = blamesCasts ? casts : circle;
        if (facts.entry != (blamesCasts ? velmora::EntryField::Casts : velmora::EntryField::Circle)
            || facts.text != text || facts.kind != failure.kind() || facts.step != failure.step()) {
            brokenInvariant("failureFacts names the blamed field with its text, kind and step", input,
                            "field text " + quoted(facts.text));
        }
        const velmora::NumberReading reading = velmora::tryReadNumber(text, separator);
        if (failure.kind() == FailureKind::InvalidNumber) {
            const FailureFacts plain = velmora::invalidNumberFacts(text, separator);
            if (reading.failure != FailureKind::InvalidNumber || facts.cause != plain.cause
                || describe(facts.unusual) != describe(plain.unusual)
                || facts.suggestion != plain.suggestion) {
                brokenInvariant("an InvalidNumber failure blames a text that does not read, with its facts",
                                input, "cause " + std::to_string(static_cast<int>(facts.cause)));
            }
        } else if ((facts.cause == FailureCause::EntryBeyondRange)
                   != (reading.failure == FailureKind::ArithmeticFailure)) {
            brokenInvariant("EntryBeyondRange exactly when the blamed text reads beyond the double range",
                            input, "cause " + std::to_string(static_cast<int>(facts.cause)));
        }
    }
}

void checkShownFixedText(std::string_view text, char separator)
{
    const std::string shown = velmora::shownFixedText(text, separator);
    std::string expected(text);
    if (reads(text, '.')) {
        for (char& c : expected) {
            c = c == '.' ? separator : c;
        }
    }
    if (shown != expected) {
        brokenInvariant("shownFixedText turns the point into the mark in a number only: " + quoted(expected),
                        quoted(text) + " with '" + std::string(1, separator) + "'", quoted(shown));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3) {
        return 0;
    }
    const char separator = (data[0] & 1U) != 0 ? ',' : '.';
    const velmora::SpellRule& rule =
        velmora::spellRule(static_cast<int>((data[0] >> 1U) % velmora::kSpellCount));
    const std::size_t longest = data[1];
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): libFuzzer's bytes as text
    const std::string_view rest(reinterpret_cast<const char*>(data + 3), size - 3);
    const std::size_t split = data[2] % (rest.size() + 1);
    const std::string_view circle = rest.substr(0, split);
    const std::string_view casts = rest.substr(split);

    for (const std::string_view text : {circle, casts}) {
        checkCharacters(text);
        checkFacts(text, separator);
        checkVisibleText(text, longest);
        checkShownFixedText(text, separator);
    }
    checkVisibleText(rest, longest);
    checkCycleFailure(rule, circle, casts, separator);
    return 0;
}
