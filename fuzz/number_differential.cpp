// Prints what the core's number conversions give, one line per conversion, so that
// two builds of the core can be held to each other line by line: the page's
// WebAssembly, which converts with the C library, against the libstdc++ build,
// which converts with from_chars and to_chars.
//
//   number_differential FILE...         each file's text, and each of its lines, read
//                                       with the point and with the comma; its first
//                                       eight bytes, when it has them, written as a
//                                       double
//   number_differential --random N SEED N doubles of random bits (every pattern) and N
//                                       of random decimals written and read back, and
//                                       N random decimal texts read
//
// A reading prints the double's bits in hexadecimal or the failure; a writing the
// text or the failure. The random numbers are the program's own (splitmix64), so both
// builds see the same ones.

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include "core/failure.h"
#include "core/numeric_text.h"

namespace {

// std::bit_cast, which Emscripten's libc++ lacks.
std::uint64_t bitsOf(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

double doubleOf(std::uint64_t bits)
{
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::string hex(std::uint64_t bits)
{
    std::array<char, 17> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), bits, 16).ptr;
    return {text.data(), end};
}

void printReading(std::ostream& out, std::string_view text, char separator)
{
    const velmora::NumberReading reading = velmora::tryReadNumber(text, separator);
    out << "r" << separator << ' ';
    if (reading.failure) {
        out << (*reading.failure == velmora::FailureKind::InvalidNumber ? "invalid" : "arithmetic");
    } else {
        out << hex(bitsOf(reading.value));
    }
    out << '\n';
}

// Writes the value and reads its text back.
void printWriting(std::ostream& out, double value)
{
    out << "w " << hex(bitsOf(value)) << ' ';
    try {
        const std::string text = velmora::writeNumber(value);
        out << text << '\n';
        printReading(out, text, '.');
    } catch (const velmora::CalculationFailure&) {
        out << "failure\n";
    }
}

struct SplitMix64 {
    std::uint64_t state;
    std::uint64_t next()
    {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30U)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27U)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31U);
    }
    std::uint64_t below(std::uint64_t n) { return next() % n; }
};

// A decimal text as a user or a calculation might give one: a sign, up to 25
// digits with the point anywhere, and an exponent from -340 to 320 or none.
std::string randomDecimal(SplitMix64& random)
{
    std::string text;
    if (random.below(4) == 0) {
        text += '-';
    }
    const auto digits = 1 + random.below(25);
    const auto point = random.below(digits + 2);
    for (std::uint64_t i = 0; i < digits; ++i) {
        if (i == point) {
            text += '.';
        }
        text += static_cast<char>('0' + random.below(10));
    }
    if (random.below(2) == 0) {
        text += random.below(2) == 0 ? 'e' : 'E';
        text += std::to_string(static_cast<long long>(random.below(661)) - 340);
    }
    return text;
}

int runRandom(std::uint64_t count, std::uint64_t seed)
{
    SplitMix64 random{seed};
    std::ostringstream out;
    for (std::uint64_t i = 0; i < count; ++i) {
        printWriting(out, doubleOf(random.next()));
        // A value of the size the calculation gives: up to 12 digits, up to 6 after the point.
        const auto whole = static_cast<double>(random.below(1000000000000ULL));
        std::uint64_t scale = 1;
        for (auto places = random.below(7); places > 0; --places) {
            scale *= 10;
        }
        printWriting(out, whole / static_cast<double>(scale));
        printReading(out, randomDecimal(random), '.');
        if (out.tellp() > (1 << 20)) {
            std::cout << out.str();
            out.str({});
        }
    }
    std::cout << out.str();
    return 0;
}

int runFiles(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        std::ifstream file(argv[i], std::ios::binary);
        if (!file) {
            std::cerr << "number_differential: cannot read " << argv[i] << '\n';
            return 2;
        }
        const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        for (const char separator : {'.', ','}) {
            printReading(std::cout, text, separator);
            std::istringstream lines(text);
            for (std::string line; std::getline(lines, line);) {
                printReading(std::cout, line, separator);
            }
        }
        if (text.size() >= 8) {
            std::uint64_t bits = 0;
            for (int b = 7; b >= 0; --b) {
                bits = (bits << 8U) | static_cast<unsigned char>(text[static_cast<std::size_t>(b)]);
            }
            printWriting(std::cout, doubleOf(bits));
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    if (argc == 4 && std::string_view(argv[1]) == "--random") {
        return runRandom(std::stoull(argv[2]), std::stoull(argv[3]));
    }
    return runFiles(argc, argv);
}
