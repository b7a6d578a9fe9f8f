#pragma once
// The page's characters: the same JSON file the window and velmora-calc read,
// which the page keeps in the browser's storage and saves and opens as a file,
// read and written here by the core alone, and a character's spell-up worded in
// the page's language. Every function returns a JSON text for the page's script.

#include <string>
#include <string_view>

namespace velmora::web {

// A characters file's text (from storage or an opened file) as the page's list:
//   {"characters":[{"name":…,"circle":…,"casts":…,"spellUp":[catalogue index,…]},…],
//    "problem":…}
// where "problem" is "" or why the file, named `fileName`, is refused or lost some.
[[nodiscard]] std::string pageReadCharacters(std::string_view fileText, std::string_view fileName,
                                             std::string_view language);

// The page's list (as pageReadCharacters gives it) as a characters file's text; an
// entry that is no character the file may keep is left out.
[[nodiscard]] std::string pageWriteCharacters(std::string_view pageList);

// Why `name` cannot name a new character beside those of `fileText`; "" when it can.
[[nodiscard]] std::string pageNameProblem(std::string_view name, std::string_view fileText,
                                          std::string_view language);

// The round of `indices` (catalogue indices, comma-separated) for these entry texts:
//   {"sentence":…,"manaInAll":…,"spells":[{"index":…,"description":…,"mana":…,"length":…,
//    "castsPer4Hours":…,"failure":…},…],"endOrder":[index,…]}
[[nodiscard]] std::string pageSpellUp(std::string_view indices, std::string_view circleText,
                                      std::string_view castsText, std::string_view character, char separator,
                                      std::string_view language);

}  // namespace velmora::web
