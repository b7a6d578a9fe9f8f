#include "core/numeric_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace velmora {
namespace {

constexpr bool isDigit(char c) noexcept
{
    return c >= '0' && c <= '9';
}

// What the grammar check learned about a text that is a number.
struct NumberShape {
    std::string_view number;  // the text without the blanks around it
    bool plusSign = false;    // from_chars takes a minus sign but not a plus
    bool hasSeparator = false;
    // The decimal position of the first non-zero digit plus the exponent, saturated:
    // positive for numbers of magnitude 1 and above. It tells an overflow from an
    // underflow when from_chars reports the value out of range.
    std::int64_t magnitude = 0;
};

constexpr std::int64_t kSaturated = std::int64_t{1} << 40;

// Checks the grammar; returns false for anything that is not a number.
bool parseShape(std::string_view text, char separator, NumberShape& shape) noexcept
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return false;
    }
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    shape.number = text;

    std::size_t i = 0;
    const std::size_t n = text.size();
    if (text[i] == '+' || text[i] == '-') {
        shape.plusSign = text[i] == '+';
        ++i;
    }

    std::size_t digits = 0;
    std::int64_t position = 0;  // of the first non-zero digit, as a power of ten plus one
    bool seenNonZero = false;
    for (; i < n && isDigit(text[i]); ++i, ++digits) {
        if (seenNonZero || text[i] != '0') {
            seenNonZero = true;
            position = std::min(position + 1, kSaturated);
        }
    }
    if (i < n && text[i] == separator) {
        shape.hasSeparator = true;
        for (++i; i < n && isDigit(text[i]); ++i, ++digits) {
            if (!seenNonZero) {
                if (text[i] != '0') {
                    seenNonZero = true;
                } else {
                    position = std::max(position - 1, -kSaturated);
                }
            }
        }
    }
    if (digits == 0) {
        return false;
    }

    std::int64_t exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negative = text[i] == '-';
            ++i;
        }
        if (i == n || !isDigit(text[i])) {
            return false;
        }
        for (; i < n && isDigit(text[i]); ++i) {
            exponent = std::min(exponent * 10 + (text[i] - '0'), kSaturated);
        }
        if (negative) {
            exponent = -exponent;
        }
    }
    shape.magnitude = position + exponent;
    return i == n;
}

}  // namespace

NumberReading tryReadNumber(std::string_view text, char separator) noexcept
{
    NumberShape shape;
    if (!parseShape(text, separator, shape)) {
        return {0.0, FailureKind::InvalidNumber};
    }

    std::string_view number = shape.number;
    if (shape.plusSign) {
        number.remove_prefix(1);
    }

    double value = 0.0;
    std::from_chars_result result{};
    if (shape.hasSeparator && separator != '.') {
        // from_chars knows only the point. The grammar has been checked, so the
        // separator is the one character to change; a point cannot occur here.
        std::string copy(number);
        copy[copy.find(separator)] = '.';
        result = std::from_chars(copy.data(), copy.data() + copy.size(), value);
        result.ptr = number.data() + (result.ptr - copy.data());
    } else {
        result = std::from_chars(number.data(), number.data() + number.size(), value);
    }

    if (result.ec == std::errc::result_out_of_range) {
        if (shape.magnitude > 0) {
            return {0.0, FailureKind::ArithmeticFailure};
        }
        // Too small for even the smallest subnormal: the nearest double is zero.
        return {number.front() == '-' ? -0.0 : 0.0, std::nullopt};
    }
    if (result.ec != std::errc{} || result.ptr != number.data() + number.size()) {
        return {0.0, FailureKind::InvalidNumber};
    }
    return {value, std::nullopt};
}

double readNumber(std::string_view text, char separator)
{
    const NumberReading reading = tryReadNumber(text, separator);
    if (reading.failure) {
        throw CalculationFailure(*reading.failure);
    }
    return reading.value;
}

std::string writeNumber(double value, char separator)
{
    if (!std::isfinite(value)) {
        throw CalculationFailure(FailureKind::ArithmeticFailure);
    }
    if (value == 0.0) {
        return "0";  // never "-0"
    }
    // The general format with 15 significant digits is exactly the form wanted:
    // trailing zeros dropped, exponent form from 1e+15 up and below 1e-04, at least
    // two exponent digits. Only the letter and the separator differ.
    std::array<char, 32> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 15);
    std::string text(buffer.data(), result.ptr);
    for (char& c : text) {
        if (c == 'e') {
            c = 'E';
        } else if (c == '.') {
            c = separator;
        }
    }
    return text;
}

std::string writeWhole(long long value)
{
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace velmora
