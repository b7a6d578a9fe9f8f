#pragma once
// The one sentence a screen reader speaks for a character's spell-up: how many
// spells, the mana of one cast of each, and which runs out first, with any spell
// that could not be computed named with its failure's own words.

#include <string>
#include <string_view>

#include "core/spell_up.h"
#include "words/text.h"

namespace velmora::words {

// For example "Spell-up for Ann: 4 spells, mana 52 in all; first to end (307)
// Benediction in 19 minutes". `round` computed with the decimal mark in use.
[[nodiscard]] std::string spellUpSentence(std::string_view character, const SpellUpRound& round,
                                          const Translate& translate);

// The spells of the round that run out, soonest first, each with its length as
// shown: "Order of ends: (919) Wizard Shield in 1 minute, (307) Benediction in 19
// minutes". Empty when none does.
[[nodiscard]] std::string spellUpEndOrder(const SpellUpRound& round, const Translate& translate);

}  // namespace velmora::words
