/*
 * Builds JSON by appending to one string; jsonObject() sends names and values alike through
 * jsonString(), so even a flag comes out quoted.
 */
#include "web/json_text.h"

#include <array>

namespace velmora::web {

std::string jsonString(std::string_view text)
{
    constexpr std::array<char, 16> kHex{'0', '1', '2', '3', '4', '5', '6', '7',
                                        '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    std::string json;
    json.reserve(text.size() + 2);
    json += '"';
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass for a control
        // character below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            json += "\\u00";
            json += kHex.at(byte >> 4U);
            json += kHex.at(byte & 0xfU);
        } else {
            json += c;
        }
    }
    json += '"';
    return json;
}

std::string jsonObject(std::initializer_list<std::pair<std::string_view, std::string_view>> members)
{
    std::string json = "{";
    for (const auto& [name, value] : members) {
        if (json.size() > 1) {
            json += ',';
        }
        json += jsonString(name);
        json += ':';
        json += jsonString(value);
    }
    json += '}';
    return json;
}

}  // namespace velmora::web
