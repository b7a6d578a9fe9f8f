/*
 * Turns a label with TinTin++ escapes into plain bytes in one pass from left to right.
 * tintinUnescaped copies ordinary bytes, and a backslash chooses a case that either writes its
 * result and continues the loop, or breaks out to write the escaped character itself. hexAt checks
 * digits without moving the position, so an escape without its digits loses nothing but its
 * backslash.
 */
#include "cli/tintin_label.h"

#include <charconv>
#include <cstdint>
#include <optional>

namespace velmora::cli {
namespace {

// The hex number of exactly `digits` digits at text[at], if there is one.
std::optional<std::uint32_t> hexAt(std::string_view text, std::size_t at, std::size_t digits)
{
    // Callers keep at no greater than the size, without which this unsigned subtraction would wrap
    // round. At the end of the text it gives 0, and the escape counts as having no digits.
    if (text.size() - at < digits) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    const char* first = text.data() + at;
    const char* last = first + digits;
    const auto [end, error] = std::from_chars(first, last, value, 16);
    // from_chars stops at the first character that is no hex digit, so "7G" reads 7 but ends early
    // and is refused.
    if (error != std::errc{} || end != last) {
        return std::nullopt;
    }
    return value;
}

void appendUtf8(std::string& out, std::uint32_t c)
{
    if (c < 0x80U) {
        out += static_cast<char>(c);
    } else if (c < 0x800U) {
        out += static_cast<char>(0xC0U | (c >> 6U));
        out += static_cast<char>(0x80U | (c & 0x3FU));
    } else if (c < 0x10000U) {
        // U+20AC becomes E2 82 AC: the top 4 bits go in the first byte and 6 in each that follows.
        out += static_cast<char>(0xE0U | (c >> 12U));
        out += static_cast<char>(0x80U | ((c >> 6U) & 0x3FU));
        out += static_cast<char>(0x80U | (c & 0x3FU));
    } else {
        out += static_cast<char>(0xF0U | (c >> 18U));
        out += static_cast<char>(0x80U | ((c >> 12U) & 0x3FU));
        out += static_cast<char>(0x80U | ((c >> 6U) & 0x3FU));
        out += static_cast<char>(0x80U | (c & 0x3FU));
    }
}

// A character past U+10FFFF, or half of a surrogate pair, is no character: it is
// written as U+FFFD, which shows as the mark of a broken character.
void appendCharacter(std::string& out, std::uint32_t c)
{
    const bool character = c <= 0x10FFFFU && (c < 0xD800U || c > 0xDFFFU);
    appendUtf8(out, character ? c : 0xFFFDU);
}

}  // namespace

std::string tintinUnescaped(std::string_view text)
{
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] != '\\') {
            out += text[at++];
            continue;
        }
        if (++at == text.size()) {
            break;
        }
        const char escape = text[at++];
        switch (escape) {
        case 'a': out += '\a'; continue;
        case 'e': out += '\x1B'; continue;
        case 'f': out += '\f'; continue;
        case 'n': out += '\n'; continue;
        case 'r': out += '\r'; continue;
        case 't': out += '\t'; continue;
        case 'v': out += '\v'; continue;
        case 'c':
            if (at < text.size()) {
                // Keeping the low five bits makes a control character: "[" is 0x5B and gives 0x1B.
                out += static_cast<char>(static_cast<unsigned char>(text[at++]) & 0x1FU);
            }
            continue;
        case 'x':
            if (const auto byte = hexAt(text, at, 2)) {
                // The byte goes out as it is, so a character of two bytes can come from two
                // escapes, as in \xC3\xA9.
                out += static_cast<char>(*byte);
                at += 2;
                continue;
            }
            break;
        case 'u':
            if (at < text.size() && text[at] == '{') {
                const auto close = text.find('}', at);
                // The distance counts the opening brace, so 2 to 7 means one to six digits:
                // {1F600} has distance 6 and five digits.
                if (close != std::string_view::npos && close - at >= 2 && close - at <= 7) {
                    if (const auto c = hexAt(text, at + 1, close - at - 1)) {
                        appendCharacter(out, *c);
                        at = close + 1;
                        continue;
                    }
                }
            } else if (const auto c = hexAt(text, at, 4)) {
                appendCharacter(out, *c);
                at += 4;
                continue;
            }
            break;
        case 'U':
            if (const auto c = hexAt(text, at, 6)) {
                appendCharacter(out, *c);
                at += 6;
                continue;
            }
            break;
        default: break;
        }
        // Any other character, and an escape without its digits, stands for itself.
        out += escape;
    }
    return out;
}

}  // namespace velmora::cli
