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
// Beyond not crashing, every text is checked against a model written here from the
// rules, not from the core's code: UTF-8 decoded by the table of well-formed byte
// sequences, a byte outside one standing for itself, and the unusual characters as
// a table of ranges. The checks:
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
#include "fuzz/fuzz_report.h"

namespace {

using velmora::CharacterKind;
using velmora::FailureCause;
using velmora::FailureFacts;
using velmora::FailureKind;
using velmora::fuzz::brokenInvariant;
using velmora::fuzz::quoted;

// ---------------------------------------------------------------------------
// The model.

struct ModelCharacter {
    char32_t codePoint = 0;  // the byte itself when not valid
    std::size_t size = 1;
    bool valid = false;
};

// Byte ranges of the well-formed UTF-8 sequences: for each lead byte range, the
// ranges its continuation bytes must lie in.
struct SequenceShape {
    unsigned char leadLow;
    unsigned char leadHigh;
    std::size_t size;
    std::array<std::array<unsigned char, 2>, 3> next;
};

constexpr std::array<SequenceShape, 9> kShapes{{
    {0x00, 0x7F, 1, {}},
    {0xC2, 0xDF, 2, {{{0x80, 0xBF}}}},
    {0xE0, 0xE0, 3, {{{0xA0, 0xBF}, {0x80, 0xBF}}}},
    {0xE1, 0xEC, 3, {{{0x80, 0xBF}, {0x80, 0xBF}}}},
    {0xED, 0xED, 3, {{{0x80, 0x9F}, {0x80, 0xBF}}}},
    {0xEE, 0xEF, 3, {{{0x80, 0xBF}, {0x80, 0xBF}}}},
    {0xF0, 0xF0, 4, {{{0x90, 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}}}},
    {0xF1, 0xF3, 4, {{{0x80, 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}}}},
    {0xF4, 0xF4, 4, {{{0x80, 0x8F}, {0x80, 0xBF}, {0x80, 0xBF}}}},
}};

ModelCharacter modelCharacter(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    for (const SequenceShape& shape : kShapes) {
        if (lead < shape.leadLow || lead > shape.leadHigh) {
            continue;
        }
        if (text.size() - at < shape.size) {
            break;
        }
        // The lead byte's payload bits: 7, 5, 4 or 3 of them.
        constexpr std::array<unsigned, 5> kLeadBits{0, 0x7F, 0x1F, 0x0F, 0x07};
        char32_t value = lead & kLeadBits[shape.size];
        bool wellFormed = true;
        for (std::size_t i = 1; i < shape.size; ++i) {
            const auto byte = static_cast<unsigned char>(text[at + i]);
            wellFormed = wellFormed && byte >= shape.next[i - 1][0] && byte <= shape.next[i - 1][1];
            value = value * 64 + (byte & 0x3FU);
        }
        if (wellFormed) {
            return {value, shape.size, true};
        }
        break;
    }
    return {lead, 1, false};
}

struct KindRange {
    char32_t low;
    char32_t high;
    CharacterKind kind;
};

// The characters that do not show as themselves, by kind; the earlier row wins.
constexpr std::array<KindRange, 37> kUnusual{{
    {0x00, 0x00, CharacterKind::Nul},
    {0x09, 0x09, CharacterKind::Tab},
    {0x0A, 0x0D, CharacterKind::LineBreak},
    {0x85, 0x85, CharacterKind::LineBreak},
    {0x2028, 0x2029, CharacterKind::LineBreak},
    {0x01, 0x1F, CharacterKind::OtherControl},
    {0x7F, 0x9F, CharacterKind::OtherControl},
    {0xA0, 0xA0, CharacterKind::NoBreakSpace},
    {0x2007, 0x2007, CharacterKind::NoBreakSpace},
    {0x202F, 0x202F, CharacterKind::NoBreakSpace},
    {0x1680, 0x1680, CharacterKind::OtherSpace},
    {0x2000, 0x200A, CharacterKind::OtherSpace},
    {0x205F, 0x205F, CharacterKind::OtherSpace},
    {0x3000, 0x3000, CharacterKind::OtherSpace},
    {0xAD, 0xAD, CharacterKind::Format},
    {0x34F, 0x34F, CharacterKind::Format},
    {0x61C, 0x61C, CharacterKind::Format},
    {0x180E, 0x180E, CharacterKind::Format},
    {0x200B, 0x200F, CharacterKind::Format},
    {0x202A, 0x202E, CharacterKind::Format},
    {0x2060, 0x206F, CharacterKind::Format},
    {0xFEFF, 0xFEFF, CharacterKind::Format},
    {0xFFF9, 0xFFFB, CharacterKind::Format},
    {0xE0000, 0xE007F, CharacterKind::Format},
    {0x17B4, 0x17B5, CharacterKind::Format},
    {0x1BCA0, 0x1BCA3, CharacterKind::Format},
    {0x1D173, 0x1D17A, CharacterKind::Format},
    {0x115F, 0x1160, CharacterKind::BlankLooking},
    {0x2800, 0x2800, CharacterKind::BlankLooking},
    {0x3164, 0x3164, CharacterKind::BlankLooking},
    {0xFFA0, 0xFFA0, CharacterKind::BlankLooking},
    {0xFFFC, 0xFFFC, CharacterKind::BlankLooking},
    {0xE000, 0xF8FF, CharacterKind::PrivateUse},
    {0xF0000, 0x10FFFF, CharacterKind::PrivateUse},
}};

// Variation selectors: each changes how the character before it is drawn, and is
// unusual when there is none to change (the text's start, a space, an unusual
// character or another selector before it).
constexpr std::array<KindRange, 4> kSelectors{{
    {0x180B, 0x180D, CharacterKind::Format},
    {0x180F, 0x180F, CharacterKind::Format},
    {0xFE00, 0xFE0F, CharacterKind::Format},
    {0xE0100, 0xE01EF, CharacterKind::Format},
}};

bool inTable(const auto& table, char32_t c)
{
    return std::any_of(table.begin(), table.end(),
                       [c](const KindRange& range) { return c >= range.low && c <= range.high; });
}

// The kind of `character`, after `previous` (null at the start of the text).
std::optional<CharacterKind> modelKind(const ModelCharacter& character, const ModelCharacter* previous)
{
    if (!character.valid) {
        return CharacterKind::InvalidByte;
    }
    if (inTable(kSelectors, character.codePoint)) {
        const bool varies = previous != nullptr && previous->valid && previous->codePoint != ' '
                            && !inTable(kSelectors, previous->codePoint)
                            && !inTable(kUnusual, previous->codePoint);
        return varies ? std::nullopt : std::optional(CharacterKind::Format);
    }
    for (const KindRange& range : kUnusual) {
        if (character.codePoint >= range.low && character.codePoint <= range.high) {
            return range.kind;
        }
    }
    return std::nullopt;
}

std::vector<ModelCharacter> modelCharacters(std::string_view text)
{
    std::vector<ModelCharacter> characters;
    for (std::size_t at = 0; at < text.size(); at += characters.back().size) {
        characters.push_back(modelCharacter(text, at));
    }
    return characters;
}

// The kind of each character, each read after the one before it.
std::vector<std::optional<CharacterKind>> modelKinds(const std::vector<ModelCharacter>& characters)
{
    std::vector<std::optional<CharacterKind>> kinds;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        kinds.push_back(modelKind(characters[i], i == 0 ? nullptr : &characters[i - 1]));
    }
    return kinds;
}

std::string modelCode(const ModelCharacter& character)
{
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string digits;
    for (char32_t value = character.codePoint; value != 0; value /= 16) {
        digits.insert(digits.begin(), kHex[value % 16]);
    }
    const std::size_t width = character.valid ? 4 : 2;
    while (digits.size() < width) {
        digits.insert(digits.begin(), '0');
    }
    return (character.valid ? "<U+" : "<0x") + digits + ">";
}

std::string modelVisibleText(std::string_view text, std::size_t longest)
{
    std::string shown;
    std::size_t length = 0;
    std::size_t at = 0;
    const std::vector<ModelCharacter> characters = modelCharacters(text);
    const std::vector<std::optional<CharacterKind>> kinds = modelKinds(characters);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const ModelCharacter& character = characters[i];
        std::string piece = kinds[i] ? modelCode(character) : std::string(text.substr(at, character.size));
        const std::size_t pieceLength = kinds[i] ? piece.size() : 1;
        if (length + pieceLength > longest) {
            return shown + "\u2026";
        }
        shown += piece;
        length += pieceLength;
        at += character.size;
    }
    return shown;
}

struct ModelUnusual {
    CharacterKind kind;
    char32_t codePoint;
    std::size_t position;
    std::size_t count;
    std::string without;  // the text with every unusual character deleted
};

std::optional<ModelUnusual> modelFirstUnusual(std::string_view text)
{
    std::optional<ModelUnusual> first;
    std::size_t count = 0;
    std::string without;
    std::size_t at = 0;
    const std::vector<ModelCharacter> characters = modelCharacters(text);
    const std::vector<std::optional<CharacterKind>> kinds = modelKinds(characters);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (const auto kind = kinds[i]) {
            if (!first) {
                first = ModelUnusual{*kind, characters[i].codePoint, i + 1, 0, {}};
            }
            ++count;
        } else {
            without += text.substr(at, characters[i].size);
        }
        at += characters[i].size;
    }
    if (first) {
        first->count = count;
        first->without = without;
    }
    return first;
}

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
