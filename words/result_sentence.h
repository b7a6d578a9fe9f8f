#pragma once
// The one sentence a screen reader speaks after a choice: the spell's description
// and its four results with their units, as the window and the page show them.

#include <string>

#include "core/spell_rule.h"
#include "words/text.h"

namespace velmora::words {

// `shown` as the front end shows it (core/shown_text.h: each number already written
// with the decimal mark in use). For example "(307) Benediction: mana 12, 19 minutes
// a cast, 12 casts in 4 hours, 58 minutes in all". A result the spell does not have
// ("N/A") is said in words.
[[nodiscard]] std::string resultSentence(const ResultTexts& shown, const Translate& translate);

}  // namespace velmora::words
