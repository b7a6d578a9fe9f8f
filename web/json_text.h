#pragma once
// JSON for the page's script: strings and objects of strings, which is all the
// core hands it. Texts are UTF-8 and pass through unchanged but for the characters
// JSON must escape.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace velmora::web {

// `text` as a JSON string, quotes included.
[[nodiscard]] std::string jsonString(std::string_view text);

// An object of string members, in the order given.
[[nodiscard]] std::string
jsonObject(std::initializer_list<std::pair<std::string_view, std::string_view>> members);

}  // namespace velmora::web
