#include "cli/output_format.h"

#include <array>

#include "core/numeric_text.h"

namespace velmora::cli {
namespace {

std::string number(const SpellResult& result)
{
    return std::string(spellNumber(result.spell.item->caption));
}

std::string hexByte(unsigned char byte)
{
    constexpr std::string_view kDigits = "0123456789abcdef";
    return {kDigits[byte >> 4U], kDigits[byte & 0xFU]};
}

std::string tsv(std::span<const SpellResult> results)
{
    std::string out = "number\tdescription\tmana\tlength\tcasts_per_4_hours\ttotal\n";
    for (const SpellResult& r : results) {
        const ResultTexts& t = r.texts;
        out += number(r) + '\t' + t.description + '\t' + t.mana + '\t' + t.length + '\t' + t.castsPer4Hours
               + '\t' + t.total + '\n';
    }
    return out;
}

std::string json(std::span<const SpellResult> results)
{
    if (results.empty()) {
        return "[]\n";
    }
    std::string out = "[\n";
    for (const SpellResult& r : results) {
        const ResultTexts& t = r.texts;
        out += R"(  {"number": )" + jsonQuoted(number(r)) + R"(, "index": )"
               + writeWhole(static_cast<long long>(r.spell.item->index)) + R"(, "description": )"
               + jsonQuoted(t.description) + R"(, "mana": )" + jsonQuoted(t.mana) + R"(, "length": )"
               + jsonQuoted(t.length) + R"(, "casts_per_4_hours": )" + jsonQuoted(t.castsPer4Hours)
               + R"(, "total": )" + jsonQuoted(t.total) + "}";
        out += &r == &results.back() ? "\n" : ",\n";
    }
    return out + "]\n";
}

std::string minutes(const std::string& text)
{
    return text + (text == "1" ? " minute" : " minutes");
}

}  // namespace

std::string textLine(const SpellResult& result)
{
    const ResultTexts& t = result.texts;
    return t.description + ": mana " + t.mana + ", length " + minutes(t.length) + ", casts per 4 hours "
           + t.castsPer4Hours + ", total " + minutes(t.total);
}

std::string formatResults(OutputFormat format, std::span<const SpellResult> results)
{
    switch (format) {
    case OutputFormat::Text: {
        std::string out;
        for (const SpellResult& r : results) {
            out += textLine(r) + '\n';
        }
        return out;
    }
    case OutputFormat::Tsv: return tsv(results);
    case OutputFormat::Json: return json(results);
    case OutputFormat::TinTin:
    case OutputFormat::Mudlet: break;  // client_timers.h
    }
    return {};
}

std::string tintinEscaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        // TinTin++ counts braces whatever stands before them, so a backslash cannot
        // keep one from ending the argument; the hex escape is turned back into the
        // brace only when the text is shown.
        case '{': out += "\\x7B"; break;
        case '}': out += "\\x7D"; break;
        // A line break would end the command in a script file.
        case '\n':
        case '\r': out += ' '; break;
        // A backslash starts an escape and `;` ends a command outside braces; `$`, `&`
        // and `*` before a name give a variable's value, index and name, `@` a
        // function's result, `%` a trigger's argument and `<` a colour code ("<088>").
        case '\\':
        case ';':
        case '$':
        case '&':
        case '*':
        case '@':
        case '%':
        case '<':
            out += '\\';
            out += c;
            break;
        default: out += c;
        }
    }
    return out;
}

std::string luaQuoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\n': out += "\\n"; break;
        default:
            if (byte < 0x20 || byte == 0x7F) {
                // Three digits, so that a digit after it is not read as part of it.
                out += '\\';
                out += static_cast<char>('0' + byte / 100);
                out += static_cast<char>('0' + byte / 10 % 10);
                out += static_cast<char>('0' + byte % 10);
            } else {
                out += c;
            }
        }
    }
    return out + '"';
}

std::string jsonQuoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        default:
            if (byte < 0x20 || byte == 0x7F) {
                out += "\\u00" + hexByte(byte);
            } else {
                out += c;
            }
        }
    }
    return out + '"';
}

}  // namespace velmora::cli
