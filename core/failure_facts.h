#pragma once
// The facts of a failed calculation, gathered in one place for every front end:
// what went wrong, at which step, in which entry field, the entry's text, and what
// about the text or the arithmetic caused it. Each front end words the facts in its
// own language; nothing here is a sentence.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/entry_text.h"
#include "core/failure.h"

namespace velmora {

enum class FailureCause : std::uint8_t {
    // The entry text is not a number (FailureKind::InvalidNumber).
    Empty,             // not one character
    BlanksOnly,        // spaces only
    UnusualCharacter,  // holds a character that does not show as itself: see `unusual`
    DigitGrouping,     // digits grouped in threes ("1,000", "1.000.000", "1 000"): see `suggestion`
    OtherDecimalMark,  // a number written with the other decimal mark ("20.5" where it is the comma)
    NotANumber,        // anything else
    // The arithmetic failed (FailureKind::ArithmeticFailure).
    EntryBeyondRange,   // the entry is a number too far from zero for a double ("1e400", "-1e400")
    ZeroLength,         // the casts per 4 hours are 240 / L, and the length per cast is 0
    ResultBeyondRange,  // a result computed from readable entries is too far from zero
};

// The first character of the entry text that does not show as itself.
struct UnusualCharacter {
    CharacterKind kind = CharacterKind::OtherControl;
    char32_t codePoint = 0;     // the byte itself for an invalid byte
    std::size_t position = 0;   // counted in characters from 1, the outer spaces included
    std::size_t count = 0;      // how many such characters the text holds in all
    bool readsWithout = false;  // the text is a number once they are all deleted
};

struct FailureFacts {
    FailureKind kind = FailureKind::InvalidNumber;
    FailureCause cause = FailureCause::NotANumber;
    CycleStep step = CycleStep::None;
    EntryField entry = EntryField::Circle;  // the field to fix: Circle or Casts, never None
    std::string text;                       // that field's text, exactly as it was
    char separator = '.';                   // the decimal mark the text was read with
    // EntryBeyondRange and ResultBeyondRange: the entry itself lies below zero, so a
    // smaller number would only make it worse.
    bool negative = false;
    std::optional<UnusualCharacter> unusual;
    // DigitGrouping and OtherDecimalMark: the same number as this program reads it
    // ("1,000" is "1000", "20.5" under the comma is "20,5").
    std::string suggestion;
    // DigitGrouping with one group marked by the other decimal mark ("1,000" where the
    // point is the mark): the text read as a decimal instead ("1.000"); else empty.
    std::string decimalSuggestion;
};

// The facts of `failure`, thrown by runCalculationCycle for these entry texts.
[[nodiscard]] FailureFacts failureFacts(const CalculationFailure& failure, std::string_view circleText,
                                        std::string_view castsText, char separator);

// The facts about one text that tryReadNumber rejects as InvalidNumber: the cause
// and, as they apply, `unusual`, `suggestion` and `decimalSuggestion`.
[[nodiscard]] FailureFacts invalidNumberFacts(std::string_view text, char separator);

}  // namespace velmora
