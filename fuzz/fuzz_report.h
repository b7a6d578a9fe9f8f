#pragma once
// How the fuzz targets report a broken invariant: they print what was expected and
// what the input was, then abort, so that libFuzzer keeps the input as a crash
// artifact. A plain crash is not the only fault they look for.

#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

namespace velmora::fuzz {

// The text in double quotes, every byte outside printable ASCII (and the quote and
// backslash) written as \xNN, so that a blank or a zero byte shows in the report.
inline std::string quoted(std::string_view text)
{
    constexpr std::string_view kHex = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\') {
            out += c;
        } else {
            out += "\\x";
            out += kHex[byte >> 4U];
            out += kHex[byte & 0xfU];
        }
    }
    out += '"';
    return out;
}

[[noreturn]] inline void brokenInvariant(std::string_view expected, const std::string& input,
                                         const std::string& observed)
{
    std::cerr << "\n== Broken invariant: " << expected << "\n   input:    " << input
              << "\n   observed: " << observed << std::endl;
    std::abort();
}

}  // namespace velmora::fuzz
