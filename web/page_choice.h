#pragma once
// What the page shows for one choice from its Spells menu: the five texts and the
// sentence a screen reader hears, or the failure's message and the field to fix,
// worded in the page's language. A pure function of its arguments, like the
// window's handler: the page keeps its state in its fields, as the window does.

#include <string>
#include <string_view>

namespace velmora::web {

// The choice as a JSON object for the page's script:
//   {"ok":"1","description":…,"mana":…,"length":…,"castsPer4Hours":…,"total":…,"sentence":…}
//   {"ok":"0","title":…,"text":…,"informative":…,"field":"circle"|"casts"}
//   {"ok":"0","field":""} for an index no shown menu item has.
// `language` is the page's ("de", "en-GB"); a language without a translation is English.
[[nodiscard]] std::string pageChoice(int index, std::string_view circleText, std::string_view castsText,
                                     char separator, std::string_view language);

// The decimal mark for the mark the browser writes for its language ("," for German).
[[nodiscard]] char pageSeparator(std::string_view decimalPoint) noexcept;

}  // namespace velmora::web
