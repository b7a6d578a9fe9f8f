// The tintin format for descriptions the catalogue does not have: each line of
// standard input, as the description of a spell whose total is a second, gives that
// spell's delay and then its note for a total of 0 (a different spell for each
// line, so that no delay replaces another). tintin_test.sh has TinTin++ read them.

#include <iostream>
#include <string>
#include <vector>

#include "cli/output_format.h"
#include "cli/spell_lookup.h"
#include "cli/spell_results.h"
#include "core/catalogue.h"

#ifdef _WIN32
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#endif

int main()
{
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    using velmora::cli::MenuSpell;
    using velmora::cli::SpellResult;

    // A fixed total is read from the catalogue, not from rawTotal: those spells cannot
    // be given a second.
    std::vector<MenuSpell> spells;
    for (const MenuSpell& spell : velmora::cli::menuSpells()) {
        if (velmora::spellRule(spell.item->index).total.kind == velmora::RuleKind::Formula) {
            spells.push_back(spell);
        }
    }

    std::vector<SpellResult> results;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (results.size() == 2 * spells.size()) {
            std::cerr << "tintin_texts: more lines than spells\n";
            return 2;
        }
        const MenuSpell& spell = spells[results.size() / 2];
        // 0.02 minutes: 1.2 seconds, a delay of 1.
        results.push_back({spell, {line, "", "", "", "0.02"}, "0.02"});
        results.push_back({spell, {line, "", "", "", "0"}, "0"});
    }
    std::cout << velmora::cli::formatResults(velmora::cli::OutputFormat::TinTin, results, '.');
    return std::cout.flush() ? 0 : 1;
}
