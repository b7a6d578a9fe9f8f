// Numeric text: how doubles become field text and how field text is read back.

#include <array>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/failure.h"
#include "core/numeric_text.h"
#include "tests/core/cycle_checks.h"

namespace velmora {
namespace {

using namespace std::string_view_literals;

// Joins the copies end to end, so a count of 0 or less gives an empty string. With "1234567890"
// and 50 it supplies 500 fraction digits, far more than a double can hold.
std::string repeated(std::string_view part, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += part;
    }
    return text;
}

// The failure kind readNumber throws for a text, or none when it reads.
std::optional<FailureKind> readFailure(std::string_view text, char separator = kDefaultSeparator)
{
    // Only CalculationFailure is turned into a kind. An exception of another type leaves this
    // helper and fails the calling test.
    try {
        (void)readNumber(text, separator);
    } catch (const CalculationFailure& failure) {
        return failure.kind();
    }
    // An empty optional never equals a FailureKind, so a text that unexpectedly reads fails the
    // caller's EXPECT_EQ without a separate check.
    return std::nullopt;
}

// The rows pin both limits of the plain form. A value is rounded to 15 significant digits first
// and the form is chosen from the result: 999999999999999.4 rounds down and stays plain, while
// 999999999999999.5 rounds to 1000000000000000, which needs 16 digits and becomes 1E+15. At the
// small end 0.0001 is plain and 0.00001 is 1E-05, with at least two exponent digits.
TEST(WriteNumber, WritesAtMostFifteenSignificantDigits)
{
    struct Case {
        double value;
        std::string_view expected;
    };
    // clang-format off
    const auto cases = std::to_array<Case>({
        {760.0 / 60,             "12.6666666666667"},
        {10 / 3.5 + 7,           "9.85714285714286"},
        {960.0 / 60,             "16"},
        {645.0 / 60,             "10.75"},
        {1.0 / 3,                "0.333333333333333"},
        {2.0 / 3,                "0.666666666666667"},
        {0.1 + 0.2,              "0.3"},                    // 0.30000000000000004: the 17th digit is dropped
        {0.5,                    "0.5"},                    // a leading 0 below 1
        {-0.25,                  "-0.25"},
        {-12.5,                  "-12.5"},
        {-21.571428571428573,    "-21.5714285714286"},
        {0.0,                    "0"},
        {-0.0,                   "0"},                      // zero never carries a sign
        {100.0,                  "100"},                    // whole: no separator, no trailing zeros
        {1e14,                   "100000000000000"},
        {999999999999999.0,      "999999999999999"},        // the largest whole number written in full
        {999999999999999.4,      "999999999999999"},
        {999999999999999.5,      "1E+15"},                  // rounding to 15 digits carries into a 16th
        {1e15,                   "1E+15"},
        {-1e15,                  "-1E+15"},
        {123456789012345678.0,   "1.23456789012346E+17"},
        {1e100,                  "1E+100"},
        {1.7976931348623157e308, "1.79769313486232E+308"},
        {0.0001,                 "0.0001"},                 // the smallest magnitude still written plainly
        {0.00012345,             "0.00012345"},
        {0.00001,                "1E-05"},
        {-0.00001,               "-1E-05"},
        {1.5e-7,                 "1.5E-07"},
        {5e-324,                 "4.94065645841247E-324"},  // the smallest subnormal
    });
    // clang-format on
    for (const Case& c : cases) {
        // Names the row in a failure message, since the expectation below is the same source line
        // for the whole table.
        SCOPED_TRACE(std::string(c.expected));
        EXPECT_EQ(writeNumber(c.value), c.expected);
    }
}

// Infinity and NaN have no form in the number grammar, so writeNumber has to throw instead of
// returning a word such as "inf", which readNumber would reject later.
TEST(WriteNumber, RefusesValuesThatAreNotFinite)
{
    const auto values = std::to_array<double>({std::numeric_limits<double>::infinity(),
                                               -std::numeric_limits<double>::infinity(),
                                               std::numeric_limits<double>::quiet_NaN()});
    for (double value : values) {
        SCOPED_TRACE(value);
        try {
            // Reaching the line after this call means nothing was thrown. ADD_FAILURE records that
            // without leaving the loop, so the remaining values are still tried.
            const std::string text = writeNumber(value);
            ADD_FAILURE() << "wrote " << text;
        } catch (const CalculationFailure& failure) {
            EXPECT_EQ(failure.kind(), FailureKind::ArithmeticFailure);
        }
    }
}

// The smallest long long has no positive counterpart in its type, so code that negates first and
// then writes digits would overflow on the last row.
TEST(WriteWhole, WritesPlainDigits)
{
    EXPECT_EQ(writeWhole(8), "8");
    EXPECT_EQ(writeWhole(40), "40");
    EXPECT_EQ(writeWhole(0), "0");
    EXPECT_EQ(writeWhole(-3), "-3");
    EXPECT_EQ(writeWhole(std::numeric_limits<long long>::min()), "-9223372036854775808");
}

// Writing loses digits: 12.666666666666666 becomes "12.6666666666667", about 3.3e-14 higher, which
// is some 19 steps between neighbouring doubles at this size. A calculation that passes a value
// through text can therefore differ from one that keeps the double.
TEST(NumericText, ReadingBackWhatWasWrittenIsNotTheIdentity)
{
    const double length = 760.0 / 60;
    // The comparisons below mean something only for this exact double, so a mismatch here ends the
    // test.
    ASSERT_EQ(length, 12.666666666666666);
    const double readBack = readNumber(writeNumber(length));
    EXPECT_EQ(readBack, 12.6666666666667);
    EXPECT_NE(readBack, length);
}

// Each text goes through both readers, the throwing readNumber and the reporting tryReadNumber,
// which have to agree. The long rows rule out a fixed-size buffer or a limit on digits: 400
// leading zeros before a 5 still read as 5, and a 1 with 400 zeros and e-400 is exactly 1.
TEST(ReadNumber, ReadsEveryFormOfTheGrammar)
{
    // The text is an owning std::string because some rows are concatenated at run time; a
    // string_view would be left pointing at a destroyed temporary.
    struct Case {
        std::string text;
        double expected;
    };
    // clang-format off
    const auto cases = std::to_array<Case>({
        {"12",                                       12.0},
        {" 12 ",                                     12.0},
        {"   12.5",                                  12.5},
        {"+5",                                       5.0},
        {"-5",                                       -5.0},
        {"5.",                                       5.0},
        {".5",                                       0.5},
        {"-.5",                                      -0.5},
        {"1e5",                                      1e5},
        {"1E+05",                                    1e5},   // the form writeNumber produces
        {"1e-3",                                     0.001},
        {"+.5e1",                                    5.0},
        {" -1.5E-2 ",                                -0.015},
        {"12.6666666666667",                         12.6666666666667},
        {"007",                                      7.0},
        {"-0",                                       0.0},
        {std::string(400, '0') + "5",                5.0},
        {"1" + std::string(300, '0'),                1e300},
        {"0." + repeated("1234567890", 50),         0.12345678901234568},
        // The digits and the exponent cancel: neither alone decides overflow or underflow.
        {"1" + std::string(400, '0') + "e-400",      1.0},
        {"0." + std::string(400, '0') + "1e401",     1.0},
        {"0.000001e310",                             1e304},
        {"1.7976931348623157e308",                   std::numeric_limits<double>::max()},
        {"1.7976931348623158e308",                   std::numeric_limits<double>::max()},  // below the halfway point to the next
    });
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(checks::quoted(c.text));
        // The comparison is exact, with no tolerance, so the reader must return the very double
        // expected. It can't tell the zeros apart, as -0.0 == 0.0, so the "-0" row doesn't fix the
        // sign of the result.
        EXPECT_EQ(readNumber(c.text), c.expected);
        const NumberReading reading = tryReadNumber(c.text);
        EXPECT_FALSE(reading.failure.has_value());
        EXPECT_EQ(reading.value, c.expected);
    }
}

// The whole text must be a number: blanks may surround it but not split it, and at least one digit
// is needed in the mantissa and after an exponent letter. The sv suffix on the last row keeps its
// length at two characters; as a plain C string it would end at the NUL and read as 1.
TEST(ReadNumber, RejectsNonNumbers)
{
    // clang-format off
    const auto texts = std::to_array<std::string_view>({
        "", " ", "   ",
        "abc", "12abc", "1.2.3", "1e", "e5", ".", "-", "+", "+-1", "--1", "- 1", "1 2",
        "1e+", "1e5.5", "1e 5", "12-", "(12)", "1_000",
        "inf", "-inf", "INF", "nan", "NaN", "infinity", "0x1A", "0x1p3",  // words and hexadecimal are no numbers here
        "1,5",                                                           // a comma where the separator is a point
        "\t12", "12\t", "\n12", "12\n",                                  // only the blank is a blank
        "1\0"sv,
    });
    // clang-format on
    for (std::string_view text : texts) {
        SCOPED_TRACE(checks::quoted(text));
        EXPECT_EQ(readFailure(text), FailureKind::InvalidNumber);
        EXPECT_EQ(tryReadNumber(text).failure, FailureKind::InvalidNumber);
    }
}

// The grammar is checked apart from the size: these texts are well formed, so the kind is
// ArithmeticFailure and not InvalidNumber. That holds even for an exponent of twenty nines, which
// doesn't fit a 64-bit integer.
TEST(ReadNumber, OverflowIsAnArithmeticFailure)
{
    const auto texts = std::to_array<std::string>({
        "1e400",
        "-1e400",
        "1e309",
        "1.7976931348623159e308",  // past the halfway point above the largest double
        "1" + std::string(309, '0'),
        "1e99999999999999999999",
    });
    for (const std::string& text : texts) {
        SCOPED_TRACE(checks::quoted(text));
        EXPECT_EQ(readFailure(text), FailureKind::ArithmeticFailure);
        EXPECT_EQ(tryReadNumber(text).failure, FailureKind::ArithmeticFailure);
    }
}

// Unlike overflow, a result too small for a double is no failure. The smallest subnormal is about
// 4.94e-324 and half of it about 2.47e-324, so 3e-324 goes up to it and 2e-324 goes down to 0. A
// zero mantissa has to win over a huge exponent, or 0e99999999999999999999 would be taken for an
// overflow.
TEST(ReadNumber, UnderflowReadsAsTheNearestDouble)
{
    const double smallestSubnormal = std::numeric_limits<double>::denorm_min();
    struct Case {
        std::string text;
        double expected;
    };
    // clang-format off
    const auto cases = std::to_array<Case>({
        {"1e-400",                               0.0},
        {"-1e-400",                              0.0},
        {"1e-99999999999999999999",              0.0},
        {"0." + std::string(400, '0') + "1",     0.0},
        {"0e99999999999999999999",               0.0},                // zero stays zero, whatever its exponent
        {"1e-310",                               1e-310},             // a subnormal, not flushed to 0
        {"3e-324",                               smallestSubnormal},  // nearer to it than to 0
        {"2.4703282292062328e-324",              smallestSubnormal},  // just above the halfway point
        {"2e-324",                               0.0},
    });
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(checks::quoted(c.text));
        const NumberReading reading = tryReadNumber(c.text);
        // The failure is checked apart from the value, so a 0 that came with a reported failure
        // wouldn't pass as an underflow.
        EXPECT_FALSE(reading.failure.has_value());
        EXPECT_EQ(reading.value, c.expected);
    }
}

// The chosen separator replaces the point and is not accepted beside it: with a comma, "1.5" is
// InvalidNumber. Blanks, signs, exponents and a missing digit on one side of the separator work as
// they do with the point.
TEST(CommaSeparator, ReadsAndWritesTheComma)
{
    EXPECT_EQ(writeNumber(12.5, ','), "12,5");
    EXPECT_EQ(writeNumber(760.0 / 60, ','), "12,6666666666667");
    // One significant digit needs no separator, so this text is the same for either choice.
    EXPECT_EQ(writeNumber(1e15, ','), "1E+15");
    EXPECT_EQ(writeNumber(1.5e-7, ','), "1,5E-07");
    EXPECT_EQ(readNumber("12,5", ','), 12.5);
    EXPECT_EQ(readNumber(" -,5 ", ','), -0.5);
    EXPECT_EQ(readNumber("5,", ','), 5.0);
    EXPECT_EQ(readNumber("1,5E-07", ','), 1.5e-7);
    EXPECT_EQ(readNumber("1e3", ','), 1000.0);
    EXPECT_EQ(readFailure("1.5", ','), FailureKind::InvalidNumber);
    EXPECT_EQ(readFailure("1,2,3", ','), FailureKind::InvalidNumber);
    EXPECT_EQ(readFailure(",", ','), FailureKind::InvalidNumber);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// The point is a text and not a char because a decimal mark may be empty or take several bytes,
// while the separator it leads to is a single char.
struct DecimalPointCase {
    std::string_view point;
    char separator;
    std::string_view why;
};

// Whatever can't serve falls back to the point. A mark that numbers already use would make them
// ambiguous: with 'e' as separator, "1e5" could be a fraction or a power of ten. The Arabic mark
// is one character but two bytes, so it doesn't fit the char.
TEST(SeparatorForDecimalPoint, TakesOnlyAMarkANumberCannotOtherwiseHold)
{
    // clang-format off
    const auto cases = std::to_array<DecimalPointCase>({
        {".",            '.', "the C locale"},
        {",",            ',', "de_DE"},
        {"'",            '\'', "any other printable mark"},
        {"\xd9\xab",     '.', "the Arabic decimal separator, two bytes"},
        {"",             '.', "none at all"},
        {"..",           '.', "more than one character"},
        {"5",            '.', "a digit"},
        {"-",            '.', "a sign"},
        {"+",            '.', "the other sign"},
        {"e",            '.', "the exponent letter"},
        {"E",            '.', "in capitals"},
        {" ",            '.', "a blank"},
        {"\x7f",         '.', "DEL"},
        {"\t",           '.', "a control character"},
    });
    // clang-format on
    for (const DecimalPointCase& c : cases) {
        SCOPED_TRACE(std::string(c.why));
        EXPECT_EQ(separatorForDecimalPoint(c.point), c.separator);
    }
}

}  // namespace
}  // namespace velmora
