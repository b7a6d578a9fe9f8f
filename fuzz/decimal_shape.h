#pragma once
// A second, deliberately plain reading of the numeric text grammar, for the fuzz
// targets to hold readNumber against: blanks, an optional sign, digits with an
// optional separator and fraction (at least one digit in all), an optional exponent
// (E or e, an optional sign, digits), blanks, and nothing else. It computes no
// value, only what the checks need to know about the number: its sign, whether it
// is zero, how many significant digits it has and roughly how large it is.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace velmora::fuzz {

struct DecimalShape {
    bool negative = false;
    bool zero = true;  // every digit is 0, whatever the exponent
    // From the first to the last non-zero digit of the mantissa: 0.0120 has two.
    std::int64_t significantDigits = 0;
    // A number that is not zero lies in [10^(magnitude - 1), 10^magnitude).
    std::int64_t magnitude = 0;
};

inline std::optional<DecimalShape> decimalShape(std::string_view text, char separator)
{
    // Far beyond any exponent a double can carry, and far from overflowing int64.
    constexpr std::int64_t kExponentLimit = 1'000'000'000'000;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };

    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }

    DecimalShape shape;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        shape.negative = text[i] == '-';
        ++i;
    }

    std::int64_t digits = 0;
    std::int64_t wholeDigits = 0;
    std::int64_t firstNonZero = -1;
    std::int64_t lastNonZero = -1;
    bool separatorSeen = false;
    for (; i < text.size(); ++i) {
        if (isDigit(text[i])) {
            if (text[i] != '0') {
                firstNonZero = firstNonZero < 0 ? digits : firstNonZero;
                lastNonZero = digits;
            }
            ++digits;
            wholeDigits += separatorSeen ? 0 : 1;
        } else if (text[i] == separator && !separatorSeen) {
            separatorSeen = true;
        } else {
            break;
        }
    }
    if (digits == 0) {
        return std::nullopt;
    }

    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        const std::size_t exponentStart = i;
        for (; i < text.size() && isDigit(text[i]); ++i) {
            exponent = std::min(exponent * 10 + (text[i] - '0'), kExponentLimit);
        }
        if (i == exponentStart) {
            return std::nullopt;
        }
        exponent = negativeExponent ? -exponent : exponent;
    }
    if (i != text.size()) {
        return std::nullopt;
    }

    shape.zero = firstNonZero < 0;
    if (!shape.zero) {
        shape.significantDigits = lastNonZero - firstNonZero + 1;
        shape.magnitude = wholeDigits - firstNonZero + exponent;
    }
    return shape;
}

}  // namespace velmora::fuzz
