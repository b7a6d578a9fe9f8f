// The tintin format for descriptions the catalogue does not have: each line of
// standard input, as the description of a spell whose total is a second, gives that
// spell's delay, and as the description of another spell whose total is 0, that
// spell's note (each spell once, since a spell's next lines replace its timers).
// tintin_test.sh has TinTin++ read them.

#include <iostream>
#include <string>
#include <vector>

#include "cli/client_timers.h"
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

    std::vector<std::string> lines;
    for (std::string line; std::getline(std::cin, line);) {
        lines.push_back(line);
    }
    if (2 * lines.size() > spells.size()) {
        std::cerr << "tintin_texts: more lines than spells\n";
        return 2;
    }
    std::vector<velmora::cli::ClientOutcome> results;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A delay of 1 second; a total of 0, which gives a note.
        results.emplace_back(
            SpellResult{spells[i], {lines[i], "", "", "", "0.02"}, {{1, std::nullopt}, {1, std::nullopt}}});
        results.emplace_back(SpellResult{spells[spells.size() - 1 - i],
                                         {lines[i], "", "", "", "0"},
                                         {{1, std::nullopt}, {0, velmora::NoTimer::NotPositive}}});
    }
    std::cout << velmora::cli::tintinLines(results, {});
    return std::cout.flush() ? 0 : 1;
}
