// Fuzzes readNumber, writeNumber and the rounding passes.
//
// Input format: the whole input is one text, read with the point and with the comma
// as the decimal separator. When the input has at least eight bytes, its first
// eight are also taken as the bits of a double for writeNumber, so every bit
// pattern (subnormals, infinities, NaNs, negative zero) reaches the writer.
//
// Beyond not crashing, every input is checked against:
// - readNumber is strtod in the "C" locale, to the bit, and its failures are the
//   grammar's and strtod's overflow (fuzz/c_locale_numbers.h says how);
// - writeNumber is "%.15G" in the "C" locale, to the character, with zero written 0
//   and the separator swapped in;
// - each rounding pass is its plain algorithm over those two, with the thresholds
//   0.9 and 0.75 written here, and the core's passes carry these thresholds;
// - readNumber and tryReadNumber agree, to the bit and to the failure kind;
// - the grammar of DecimalShape decides InvalidNumber, and only a number beyond the
//   double range is ArithmeticFailure; zero digits read as zero, whatever the
//   exponent; the value read has the text's sign and magnitude;
// - writeNumber of a reading with at most 15 significant digits reads back to the
//   same double;
// - writeNumber writes at most 15 significant digits, only digits, a sign, the
//   separator, E and +, so never "e", "inf" or "nan"; its text reads back (but for
//   the largest doubles, whose 15 digits lie beyond the range) and writes again as
//   itself; a value that is not finite is never written;
// - each rounding pass writes the whole part, or the next whole number from its
//   threshold up, or keeps a half where it keeps halves;
// - the comma separator gives the same readings and writings as the point.

#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>
#include <string>
#include <string_view>

#include "core/failure.h"
#include "core/numeric_text.h"
#include "core/rounding.h"
#include "fuzz/c_locale_numbers.h"
#include "fuzz/decimal_shape.h"
#include "fuzz/fuzz_report.h"

namespace {

using velmora::CalculationFailure;
using velmora::FailureKind;
using velmora::NumberReading;

// The largest doubles round, at 15 significant digits, to this text, which lies
// beyond the double range: reading it back overflows.
constexpr std::string_view kBeyondRangeText = "1.79769313486232E+308";

// With 17 significant digits, which tell every two doubles apart. A stream rather
// than to_chars: Emscripten's standard library has no floating-point to_chars.
std::string show(double value)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::setprecision(std::numeric_limits<double>::max_digits10) << value;
    return text.str();
}

std::string show(const NumberReading& reading)
{
    if (!reading.failure) {
        return "reads " + show(reading.value);
    }
    return *reading.failure == FailureKind::InvalidNumber ? "InvalidNumber" : "ArithmeticFailure";
}

// memcpy rather than std::bit_cast, which Emscripten's standard library lacks.
bool sameBits(double a, double b)
{
    std::uint64_t x = 0;
    std::uint64_t y = 0;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
}

bool sameReading(const NumberReading& a, const NumberReading& b)
{
    return a.failure == b.failure && (a.failure || sameBits(a.value, b.value));
}

// Swaps the point and the comma, so that a text read with one separator reads the
// same with the other.
std::string swapSeparators(std::string_view text)
{
    std::string swapped(text);
    for (char& c : swapped) {
        c = c == '.' ? ',' : c == ',' ? '.' : c;
    }
    return swapped;
}

class NumericTextChecks {
public:
    explicit NumericTextChecks(std::string_view input) : input_(input) {}

    void checkReading(char separator) const
    {
        const NumberReading reading = velmora::tryReadNumber(input_, separator);
        const NumberReading expected = velmora::fuzz::cRead(input_, separator);
        expect(sameReading(reading, expected), "readNumber reads as strtod in the C locale, to the bit", [&] {
            return std::string("separator ") + separator + ", " + show(reading) + ", strtod "
                   + show(expected);
        });
        checkReadNumberAgrees(reading, separator);
        checkAgainstGrammar(reading, separator);
        if (reading.failure) {
            return;
        }
        const auto shape = velmora::fuzz::decimalShape(input_, separator);
        if (shape && shape->significantDigits <= 15) {
            const NumberReading back =
                velmora::tryReadNumber(velmora::writeNumber(reading.value, separator), separator);
            expect(!back.failure && back.value == reading.value,
                   "writeNumber of a reading with at most 15 significant digits reads back to it", [&] {
                       return show(reading) + ", written " + velmora::writeNumber(reading.value, separator)
                              + " " + show(back);
                   });
        }
        checkWriting(reading.value);
        checkPasses(reading.value, separator);
    }

    void checkSeparatorsAgree() const
    {
        const NumberReading point = velmora::tryReadNumber(input_, '.');
        const NumberReading comma = velmora::tryReadNumber(swapSeparators(input_), ',');
        expect(sameReading(point, comma), "the comma reads the point's text with the separators swapped",
               [&] { return "point " + show(point) + ", comma " + show(comma); });
    }

    void checkWriting(double value) const
    {
        if (!std::isfinite(value)) {
            try {
                const std::string text = velmora::writeNumber(value);
                expect(false, "a value that is not finite is never written",
                       [&] { return std::string(text); });
            } catch (const CalculationFailure& failure) {
                expect(failure.kind() == FailureKind::ArithmeticFailure,
                       "writing a value that is not finite is ArithmeticFailure",
                       [&] { return std::string(failure.what()); });
            }
            return;
        }

        const std::string text = velmora::writeNumber(value);
        const auto observed = [&] { return show(value) + " written " + velmora::fuzz::quoted(text); };
        expect(text == velmora::fuzz::cWrite(value, '.'), "writeNumber writes as %.15G in the C locale", [&] {
            return observed() + ", %.15G " + velmora::fuzz::quoted(velmora::fuzz::cWrite(value, '.'));
        });
        expect(!text.empty() && text.find_first_not_of("0123456789.-+E") == std::string::npos,
               "writeNumber writes only digits, a sign, the separator, E and + (never e, inf or nan)",
               observed);
        expect((text == "0") == (value == 0.0), "writeNumber writes 0 exactly for both zeros", observed);
        expect(velmora::writeNumber(value, ',') == swapSeparators(text),
               "writeNumber with the comma writes the point's text with the comma", observed);

        const auto shape = velmora::fuzz::decimalShape(text, '.');
        expect(shape && shape->significantDigits <= 15,
               "writeNumber writes numeric text with at most 15 significant digits", observed);

        const std::string_view mantissa = std::string_view(text).substr(0, text.find('E'));
        expect(mantissa.find('.') == std::string_view::npos
                   || (mantissa.back() != '0' && mantissa.back() != '.'),
               "writeNumber writes no trailing zeros and no bare separator", observed);
        if (const auto e = text.find('E'); e != std::string::npos) {
            expect(text.size() >= e + 4 && (text[e + 1] == '+' || text[e + 1] == '-'),
                   "an exponent has its sign and at least two digits", observed);
        }

        const NumberReading back = velmora::tryReadNumber(text);
        if (std::string_view(text).substr(text.front() == '-' ? 1 : 0) == kBeyondRangeText) {
            expect(back.failure == FailureKind::ArithmeticFailure,
                   "the text of the largest doubles overflows when read", observed);
            return;
        }
        expect(!back.failure, "the text writeNumber writes reads back",
               [&] { return observed() + ", " + show(back); });
        expect(std::abs(back.value - value) <= std::abs(value) * 6e-15,
               "writeNumber is within half a unit of its 15th digit",
               [&] { return observed() + ", " + show(back); });
        expect(velmora::writeNumber(back.value) == text, "the text writeNumber writes writes again as itself",
               [&] { return observed() + ", then " + velmora::writeNumber(back.value); });
        const double magnitude = std::abs(back.value);
        const bool plainRange = magnitude == 0.0 || (magnitude >= 1e-4 && magnitude < 1e15);
        expect(plainRange == (text.find('E') == std::string::npos),
               "the exponent form is used from 1E+15 up and below 1E-04, and only there", observed);
        expect(text.find('E') != std::string::npos || magnitude >= 1.0 || mantissa.starts_with("0.")
                   || mantissa.starts_with("-0.") || value == 0.0,
               "a magnitude below 1 has a 0 before the separator", observed);
    }

private:
    template <class Describe>
    void expect(bool condition, std::string_view expected, Describe&& describe) const
    {
        if (!condition) {
            velmora::fuzz::brokenInvariant(expected, velmora::fuzz::quoted(input_), describe());
        }
    }

    void checkReadNumberAgrees(const NumberReading& reading, char separator) const
    {
        NumberReading thrown;
        try {
            thrown.value = velmora::readNumber(input_, separator);
        } catch (const CalculationFailure& failure) {
            thrown.failure = failure.kind();
        }
        expect(sameReading(reading, thrown), "readNumber and tryReadNumber agree",
               [&] { return "tryReadNumber " + show(reading) + ", readNumber " + show(thrown); });
    }

    void checkAgainstGrammar(const NumberReading& reading, char separator) const
    {
        const auto shape = velmora::fuzz::decimalShape(input_, separator);
        const auto observed = [&] { return std::string("separator ") + separator + ", " + show(reading); };
        if (!shape) {
            expect(reading.failure == FailureKind::InvalidNumber,
                   "a text outside the grammar is InvalidNumber", observed);
            return;
        }
        expect(reading.failure != FailureKind::InvalidNumber, "a text in the grammar is a number", observed);
        if (shape->zero) {
            expect(!reading.failure && reading.value == 0.0,
                   "zero digits read as zero, whatever the exponent", observed);
            return;
        }
        // 10^308 is below the largest double and 10^309 above it.
        if (shape->magnitude <= 308) {
            expect(!reading.failure, "a number within the double range reads", observed);
        } else if (shape->magnitude >= 310) {
            expect(reading.failure == FailureKind::ArithmeticFailure,
                   "a number beyond the double range is ArithmeticFailure", observed);
        }
        if (reading.failure) {
            return;
        }
        const double value = reading.value;
        expect(std::isfinite(value), "a reading is finite", observed);
        expect(shape->negative ? value <= 0.0 : value >= 0.0, "a reading has the text's sign", observed);
        // The smallest subnormal is about 4.9E-324; anything below half of it is 0.
        if (shape->magnitude <= -324) {
            expect(value == 0.0, "a number below the smallest subnormal reads as zero", observed);
        } else if (shape->magnitude >= -322) {
            expect(value != 0.0, "a number above the smallest subnormal does not read as zero", observed);
        }
        if (shape->magnitude >= -300 && shape->magnitude <= 308) {
            const double upper = std::pow(10.0, static_cast<double>(shape->magnitude));
            const double magnitude = std::abs(value);
            expect(magnitude >= upper / 10 * (1 - 1e-12) && magnitude <= upper * (1 + 1e-12),
                   "a reading lies in the decade of its digits and exponent",
                   [&] { return observed() + ", decade up to " + show(upper); });
        }
    }

    // The pass algorithm itself: keep the whole part, go up from the threshold,
    // keep the text of an exact half where the pass keeps halves. The thresholds are
    // written here, not taken from the core, and the core's passes must carry them.
    void checkPasses(double value, char separator) const
    {
        struct LiteralPass {
            std::string_view name;
            velmora::RoundingRule core;
            double threshold;
            bool keepHalves;
        };
        const std::array kPasses{
            LiteralPass{"mana pass", velmora::kManaPass, 0.9, false},
            LiteralPass{"casts pass", velmora::kCastsPass, 0.75, false},
            LiteralPass{"length pass", velmora::kLengthPass, 0.75, false},
            LiteralPass{"half-minute length pass", velmora::kHalfMinuteLengthPass, 0.9, true},
            LiteralPass{"total pass", velmora::kTotalPass, 0.75, false},
        };
        const double whole = std::floor(value);
        const double fraction = value - whole;
        for (const LiteralPass& pass : kPasses) {
            expect(pass.core == velmora::RoundingRule{pass.threshold, pass.keepHalves},
                   "the core's passes have the thresholds 0.9 and 0.75 and keep halves only for the length",
                   [&] {
                       return std::string(pass.name) + " has threshold " + show(pass.core.threshold)
                              + (pass.core.keepHalves ? " keeping halves" : " not keeping halves");
                   });
            const velmora::RoundingRule rule{pass.threshold, pass.keepHalves};
            std::string shown;
            try {
                shown = velmora::applyRoundingPass(input_, rule, separator);
            } catch (const CalculationFailure& failure) {
                expect(false, "a pass over a text that reads does not fail",
                       [&] { return std::string(failure.what()); });
            }
            const auto observed = [&] {
                return std::string("separator ") + separator + ", " + std::string(pass.name) + ", shown "
                       + shown;
            };
            const std::string expected =
                velmora::fuzz::cPass(input_, pass.threshold, pass.keepHalves, separator);
            expect(shown == expected, "a pass gives what its algorithm gives over strtod and %.15G",
                   [&] { return observed() + ", expected " + expected; });
            if (pass.keepHalves && fraction == 0.5 && fraction < pass.threshold) {
                expect(shown == input_, "a pass that keeps halves keeps the text of an exact half", observed);
                continue;
            }
            const double next = fraction >= pass.threshold ? whole + 1 : whole;
            expect(shown == velmora::writeNumber(next, separator),
                   "a pass writes the whole part, or the next whole number from its threshold up", observed);
            const NumberReading back = velmora::tryReadNumber(shown, separator);
            const std::string pointed = separator == ',' ? swapSeparators(shown) : shown;
            expect(back.failure ? pointed.ends_with(kBeyondRangeText) : back.value == std::floor(back.value),
                   "a pass's text reads back as a whole number", observed);
        }
    }

    std::string_view input_;
};

}  // namespace

// The process runs in a comma locale where the machine has one (scripts/setup.sh makes
// de_DE.UTF-8), so that a reading or a writing that leaned on the process locale, as
// strtod and printf do, would show: the core must not, and the oracle asks for "C".
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // libFuzzer hands over bytes; the functions under test read them as text.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const NumericTextChecks checks(input);
    checks.checkReading('.');
    checks.checkReading(',');
    checks.checkSeparatorsAgree();
    if (size >= sizeof(double)) {
        double bits = 0.0;
        std::memcpy(&bits, data, sizeof bits);
        checks.checkWriting(bits);
    }
    return 0;
}
