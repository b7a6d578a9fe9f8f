#include "core/numeric_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

// How doubles become text and back, one of three ways chosen by the build:
// - the standard library's from_chars and to_chars, where it has them (libstdc++);
// - the C library's strtod and snprintf("%.15g") where the C library is known to
//   convert exactly and to know no locale but "C" (Emscripten's musl, in the page's
//   WebAssembly), which keeps the conversions' code out of the module: musl's
//   conversions are exact, and a differential run holds them to libstdc++'s digits;
// - fast_float (the algorithm libstdc++'s from_chars is built on) and {fmt}
//   elsewhere (libc++ before LLVM 20 has neither function, and a desktop C library
//   reads and writes with the process's locale).
// All three give the same digits.
#if VELMORA_FLOAT_CHARCONV_FALLBACK
#include <fast_float/fast_float.h>
#ifndef FMT_HEADER_ONLY
#define FMT_HEADER_ONLY
#endif
#include <fmt/compile.h>
#elif VELMORA_FLOAT_C_LIBRARY
#include <cstdio>
#include <cstdlib>
#include <string>
#endif

namespace velmora {
namespace {

constexpr bool isDigit(char c) noexcept
{
    return c >= '0' && c <= '9';
}

// For a number that from_chars found out of range: whether it lies beyond the
// largest double rather than below the smallest subnormal. The two are hundreds of
// orders of magnitude apart, so the decimal place of the first non-zero digit plus the
// exponent tells them apart. Both are saturated: a hostile text may have any length.
bool isBeyondLargest(std::string_view number) noexcept
{
    constexpr std::int64_t kLimit = std::int64_t{1} << 40;
    // Compared as 64-bit numbers: where size_t has 32 bits (WebAssembly), the limit
    // would wrap to 0 as a size_t.
    const auto saturated = [](std::size_t n) {
        return static_cast<std::int64_t>(std::min<std::uint64_t>(n, kLimit));
    };

    const std::size_t mantissaEnd = std::min(number.find_first_of("eE"), number.size());
    std::size_t i = number.front() == '+' || number.front() == '-' ? 1 : 0;
    while (i < mantissaEnd && number[i] == '0') {
        ++i;
    }
    const std::size_t integerStart = i;
    while (i < mantissaEnd && isDigit(number[i])) {
        ++i;
    }
    // The value lies in [10^(place - 1), 10^place).
    std::int64_t place = saturated(i - integerStart);
    if (place == 0) {
        const std::size_t fractionStart = ++i;  // past the separator
        while (i < mantissaEnd && number[i] == '0') {
            ++i;
        }
        place = -saturated(i - fractionStart);
    }

    std::int64_t exponent = 0;
    if (mantissaEnd < number.size()) {
        std::size_t j = mantissaEnd + 1;
        const bool negative = number[j] == '-';
        j += number[j] == '+' || number[j] == '-' ? 1 : 0;
        for (; j < number.size(); ++j) {
            exponent = std::min(exponent * 10 + (number[j] - '0'), kLimit);
        }
        exponent = negative ? -exponent : exponent;
    }
    return place + exponent > 0;
}

// Reads the number in [first, last) with the point as its separator, as
// std::from_chars does: the value, or result_out_of_range for a number beyond the
// largest double. A number too small for the smallest subnormal reads as a signed
// zero either way (from_chars reports it out of range, and the caller gives zero).
std::from_chars_result readDouble(const char* first, const char* last, double& value) noexcept
{
#if VELMORA_FLOAT_CHARCONV_FALLBACK
    const fast_float::from_chars_result read = fast_float::from_chars(first, last, value);
    if (read.ec != std::errc{}) {
        return {read.ptr, read.ec};
    }
    // fast_float rounds a number too large to infinity and calls it in range.
    if (std::isinf(value)) {
        return {read.ptr, std::errc::result_out_of_range};
    }
    return {read.ptr, std::errc{}};
#elif VELMORA_FLOAT_C_LIBRARY
    // strtod reads what from_chars reads, and also hexadecimal ("0x1p3"); the caller
    // has already refused a leading space, "inf" and "nan". It needs a terminated text.
    const std::string number(first, last);
    if (number.find_first_of("xX") != std::string::npos) {
        return {first, std::errc::invalid_argument};
    }
    char* end = nullptr;
    value = std::strtod(number.c_str(), &end);
    const char* const stop = first + (end - number.c_str());
    if (stop == first) {
        return {first, std::errc::invalid_argument};
    }
    // Beyond the largest double strtod gives infinity; below the smallest subnormal
    // it gives a zero with the text's sign, which is what the caller makes of it.
    if (std::isinf(value)) {
        return {stop, std::errc::result_out_of_range};
    }
    return {stop, std::errc{}};
#else
    return std::from_chars(first, last, value);
#endif
}

// The general format with 15 significant digits into [first, last), the end of
// what it wrote.
char* writeGeneral15(char* first, char* last, double value)
{
#if VELMORA_FLOAT_CHARCONV_FALLBACK
    // Compiled at build time: no format string is parsed at run time, which keeps
    // {fmt}'s general formatting and its locale support out of the program.
    const auto written =
        fmt::format_to_n(first, static_cast<std::size_t>(last - first), FMT_COMPILE("{:.15g}"), value);
    return written.out;
#elif VELMORA_FLOAT_C_LIBRARY
    // The general format with a precision is defined as printf's, in the "C" locale.
    const int written = std::snprintf(first, static_cast<std::size_t>(last - first), "%.15g", value);
    return first + std::clamp(written, 0, static_cast<int>(last - first) - 1);
#else
    return std::to_chars(first, last, value, std::chars_format::general, 15).ptr;
#endif
}

}  // namespace

NumberReading tryReadNumber(std::string_view text, char separator) noexcept
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {0.0, FailureKind::InvalidNumber};
    }
    std::string_view number = text.substr(first, text.find_last_not_of(' ') + 1 - first);

    // from_chars reads exactly this grammar (digits with an optional point and
    // fraction, at least one digit, an optional exponent, a minus sign) except in
    // three ways, mended here: it takes no plus sign, it knows no separator but the
    // point, and it also reads "inf" and "nan". A number must start with a digit or
    // the separator once its sign is set aside.
    const bool plusSign = number.front() == '+';
    if (plusSign) {
        number.remove_prefix(1);
    }
    const std::size_t body = !plusSign && number.front() == '-' ? 1 : 0;
    if (number.size() == body || !(isDigit(number[body]) || number[body] == separator)) {
        return {0.0, FailureKind::InvalidNumber};
    }

    double value = 0.0;
    std::from_chars_result result{};
    if (separator == '.') {
        result = readDouble(number.data(), number.data() + number.size(), value);
    } else {
        // A point is not this separator, and from_chars would take it for one.
        if (number.find('.') != std::string_view::npos) {
            return {0.0, FailureKind::InvalidNumber};
        }
        std::string copy(number);
        if (const auto at = copy.find(separator); at != std::string::npos) {
            copy[at] = '.';
        }
        result = readDouble(copy.data(), copy.data() + copy.size(), value);
        result.ptr = number.data() + (result.ptr - copy.data());
    }

    if (result.ptr != number.data() + number.size()) {
        return {0.0, FailureKind::InvalidNumber};
    }
    if (result.ec == std::errc::result_out_of_range) {
        if (isBeyondLargest(number)) {
            return {0.0, FailureKind::ArithmeticFailure};
        }
        // Too small for even the smallest subnormal: the nearest double is zero.
        return {body == 1 ? -0.0 : 0.0, std::nullopt};
    }
    if (result.ec != std::errc{}) {
        return {0.0, FailureKind::InvalidNumber};
    }
    return {value, std::nullopt};
}

char separatorForDecimalPoint(std::string_view decimalPoint) noexcept
{
    if (decimalPoint.size() != 1) {
        return kDefaultSeparator;
    }
    const char c = decimalPoint.front();
    const bool usable = c > ' ' && c < '\x7f' && !isDigit(c) && c != '+' && c != '-' && c != 'e' && c != 'E';
    return usable ? c : kDefaultSeparator;
}

double readNumber(std::string_view text, char separator)
{
    const NumberReading reading = tryReadNumber(text, separator);
    if (reading.failure) {
        throw CalculationFailure(*reading.failure);
    }
    return reading.value;
}

ShortText formatNumber(double value, char separator)
{
    if (!std::isfinite(value)) {
        throw CalculationFailure(FailureKind::ArithmeticFailure);
    }
    if (value == 0.0) {
        return ShortText("0");  // never "-0"
    }
    // A whole number below 1E+15 has at most 15 digits and is written exactly, as the
    // general format below would write it; the integer conversion is many times faster,
    // and every text a rounding pass writes is such a number.
    if (std::abs(value) < 1e15 && std::trunc(value) == value) {
        return formatWhole(static_cast<long long>(value));
    }
    // The general format with 15 significant digits is exactly the form wanted:
    // trailing zeros dropped, exponent form from 1e+15 up and below 1e-04, at least
    // two exponent digits. Only the letter and the separator differ.
    ShortText text;
    char* const first = text.data();
    char* const last = writeGeneral15(first, first + ShortText::kCapacity, value);
    // The exponent, when there is one, is the text's last five characters at most
    // ("e-308"); only then is there an e to find.
    if (char* e = std::find(std::max(first, last - 5), last, 'e'); e != last) {
        *e = 'E';
    }
    if (separator != '.') {
        std::replace(first, last, '.', separator);
    }
    text.setSize(static_cast<std::size_t>(last - first));
    return text;
}

ShortText formatWhole(long long value) noexcept
{
    ShortText text;
    char* const first = text.data();
    char* const last = std::to_chars(first, first + ShortText::kCapacity, value).ptr;
    text.setSize(static_cast<std::size_t>(last - first));
    return text;
}

std::string writeNumber(double value, char separator)
{
    return formatNumber(value, separator).str();
}

std::string writeWhole(long long value)
{
    return formatWhole(value).str();
}

}  // namespace velmora
