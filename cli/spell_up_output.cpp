/*
 * Computes a character's round from the spell list it keeps and joins it to output that was
 * already formatted for the same spells. The circle and casts are read from the options, so values
 * given on the command line count here as they did for each spell. Text and the client formats end
 * in a sentence, TSV is returned unchanged, and JSON is wrapped around the text it receives.
 */
#include "cli/spell_up_output.h"

#include <cstddef>
#include <string_view>

#include "cli/client_timers.h"
#include "cli/output_format.h"
#include "core/catalogue.h"
#include "core/spell_menu.h"
#include "core/spell_up.h"
#include "words/spell_up_sentence.h"

namespace velmora::cli {

std::string withSpellUp(const std::string& spellsOut, const Options& options, const Character& character,
                        char separator)
{
    const SpellUpRound round = computeSpellUp(character.spellUp, options.circle, options.casts, separator);
    const std::string sentence = words::spellUpSentence(character.name, round, words::untranslated);
    switch (options.format) {
    case OutputFormat::Text: return spellsOut + sentence + '\n';
    case OutputFormat::TinTin: return spellsOut + tintinShown(sentence);
    case OutputFormat::Mudlet: return spellsOut + mudletShown(sentence);
    case OutputFormat::Tsv: return spellsOut;
    case OutputFormat::Json: break;
    }
    std::string endOrder;
    // endOrder holds positions in round.spells, not catalogue indexes: 1, 0 puts the second
    // spell's number first.
    for (const std::size_t i : round.endOrder) {
        const std::string_view description = spellRule(round.spells[i].index).description;
        endOrder += (endOrder.empty() ? "" : ", ") + jsonQuoted(spellNumber(description));
    }
    return R"({"character": )" + jsonQuoted(character.name) + R"(, "circle": )" + jsonQuoted(options.circle)
           + R"(, "casts": )" + jsonQuoted(options.casts) + R"(, "mana_in_all": )"
           + (round.manaInAll.empty() ? std::string("null") : jsonQuoted(round.manaInAll))
           + R"(, "end_order": [)" + endOrder + R"(], "sentence": )" + jsonQuoted(sentence)
           + ",\n \"spells\": " + spellsOut + "}\n";
}

}  // namespace velmora::cli
