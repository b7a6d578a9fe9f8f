#pragma once
// The numbers of numeric text as the C library reads and writes them, for the fuzz
// targets to hold the core's own functions against, bit for bit and character for
// character. Both run in the "C" locale, whatever locale the process has, so a comma
// locale cannot change what they give:
// - reading is strtod, after the separator has become a point. A text outside the
//   grammar is InvalidNumber (DecimalShape decides, since strtod also reads "inf",
//   hexadecimal and a leading tab); strtod's overflow, HUGE_VAL with ERANGE, is
//   ArithmeticFailure; its underflow keeps the value strtod gives, a subnormal or a
//   zero with the text's sign, as readNumber reads a number too small to represent.
// - writing is "%.15G": at most 15 significant digits, no trailing zeros, E with a
//   sign and at least two digits, the exponent form when the rounded exponent is
//   below -4 or 15 and above. That is exactly the program's rule, so the program's
//   only changes to it are zero, always "0" (never "-0"), and the separator.
// - a rounding pass is its plain algorithm over these two, with the threshold the
//   caller writes.
// POSIX only (newlocale, strtod_l, uselocale): the fuzz targets and their seed replay
// are built where those exist.

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>  // NOLINT(modernize-deprecated-headers): newlocale and locale_t are POSIX
#include <string>
#include <string_view>

#include "core/numeric_text.h"
#include "fuzz/decimal_shape.h"
#include "fuzz/fuzz_report.h"

namespace velmora::fuzz {

// The "C" locale, made once and never changed.
inline locale_t cLocale()
{
    static const locale_t locale = [] {
        const locale_t made = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        if (made == static_cast<locale_t>(nullptr)) {
            std::abort();
        }
        return made;
    }();
    return locale;
}

inline NumberReading cRead(std::string_view text, char separator)
{
    if (!decimalShape(text, separator)) {
        return {0.0, FailureKind::InvalidNumber};
    }
    const std::size_t first = text.find_first_not_of(' ');
    std::string number(text.substr(first, text.find_last_not_of(' ') + 1 - first));
    std::replace(number.begin(), number.end(), separator, '.');

    errno = 0;
    char* end = nullptr;
    const double value = strtod_l(number.c_str(), &end, cLocale());
    const bool overflow = errno == ERANGE && std::isinf(value);
    if (end != number.c_str() + number.size()) {
        brokenInvariant("strtod reads the whole of a text in the grammar", quoted(text),
                        "strtod stopped after " + std::to_string(end - number.c_str()) + " characters");
    }
    if (overflow) {
        return {0.0, FailureKind::ArithmeticFailure};
    }
    return {value, std::nullopt};
}

// A finite value as "%.15G" in the "C" locale writes it, with zero as "0" and the
// point swapped for the separator.
inline std::string cWrite(double value, char separator)
{
    if (value == 0.0) {
        return "0";
    }
    std::array<char, 64> buffer{};
    const locale_t previous = uselocale(cLocale());
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): the C library's own formatting is the point
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.15G", value);
    uselocale(previous);
    std::string text(buffer.data(), static_cast<std::size_t>(std::max(length, 0)));
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

// One rounding pass over a text that reads: keep the whole part (towards minus
// infinity), go up when the fraction reaches the threshold, keep the text of an
// exact half where the pass keeps halves.
inline std::string cPass(std::string_view text, double threshold, bool keepHalves, char separator)
{
    const double x = cRead(text, separator).value;
    const double w = std::floor(x);
    const double f = x - w;
    if (f >= threshold) {
        return cWrite(w + 1, separator);
    }
    if (keepHalves && f == 0.5) {
        return std::string(text);
    }
    return cWrite(w, separator);
}

}  // namespace velmora::fuzz
