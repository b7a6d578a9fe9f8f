#pragma once
// Numeric text: the one way numbers become field text and are read back.
//
// writeNumber rounds to at most 15 significant digits, so writing a double and
// reading the text back is not the identity (12.666666666666666 is written
// 12.6666666666667). The calculation relies on exactly that: later steps read
// earlier results back from their texts.
//
// The decimal separator is always a parameter, never the process locale. It must
// not be a digit, a sign, a blank or the letter E.

#include <optional>
#include <string>
#include <string_view>

#include "core/failure.h"
#include "core/short_text.h"

namespace velmora {

inline constexpr char kDefaultSeparator = '.';

// The separator for a locale's decimal point, as the C library's localeconv() or
// QLocale gives it in UTF-8: the point itself when it is one printable ASCII
// character that cannot otherwise be part of a number (not a digit, a sign, a blank
// or the letter E), else kDefaultSeparator. A locale whose mark is, say, the Arabic
// decimal separator reads and writes with the point, which its users type as well.
[[nodiscard]] char separatorForDecimalPoint(std::string_view decimalPoint) noexcept;

// The outcome of reading a text: the value, or the kind of failure.
struct NumberReading {
    double value = 0.0;
    std::optional<FailureKind> failure;
};

// Reads blanks, an optional sign, digits with an optional separator and fraction
// (at least one digit in all), an optional exponent (E or e, optional sign, digits)
// and blanks, using the whole text. Anything else is InvalidNumber; a number beyond
// the double range is ArithmeticFailure; one too small to represent reads as 0.
[[nodiscard]] NumberReading tryReadNumber(std::string_view text, char separator = kDefaultSeparator) noexcept;

// As tryReadNumber, but a failure throws CalculationFailure.
[[nodiscard]] double readNumber(std::string_view text, char separator = kDefaultSeparator);

// At most 15 significant digits, no trailing zeros, no digit grouping, 0 for both
// zeros; exponent form (1E+15, 1E-05) from 1E+15 up and below 1E-04. A value that
// is not finite is never written: it throws CalculationFailure(ArithmeticFailure).
[[nodiscard]] std::string writeNumber(double value, char separator = kDefaultSeparator);

// Plain decimal digits with a leading minus sign when negative.
[[nodiscard]] std::string writeWhole(long long value);

// writeNumber and writeWhole into an inline buffer, for the calculation cycle, which
// writes and reads back several texts per choice and should not allocate for them.
[[nodiscard]] ShortText formatNumber(double value, char separator = kDefaultSeparator);
[[nodiscard]] ShortText formatWhole(long long value) noexcept;

}  // namespace velmora
