/*
 * Holds the fixed help text and builds the version text and usage messages around kProgram. The
 * help is a view of a constant, so it costs no copy and stays valid for the whole run, while the
 * other two return new strings. None of them prints: runVelmoraCalc puts help and version into the
 * text for standard output and usage errors into the one for standard error.
 */
#include "cli/usage_text.h"

#include "velmora/cli_version.h"

namespace velmora::cli {
namespace {

constexpr std::string_view kHelp = R"(Usage: velmora-calc [OPTION]... SPELL...
  or:  velmora-calc --list [--format=FORMAT]
Compute a spell's mana, length per cast, casts per 4 hours and total time, as
the Velmora window does, digit for digit.

SPELL is the spell's number as the Spells menu shows it (307), its name from the
menu or its description in any case, whole or by a prefix only one spell has
(Benediction, bene), or its catalogue index after a hash (#11). Several spells
give one result each, in the order given.

Options:
      --circle=TEXT     the circle level, as typed into the window (default 0)
      --casts=TEXT      the number of casts (default 0)
      --format=FORMAT   text (default), tsv, json, tintin or mudlet
      --raw             the results before the window's rounding
      --separator=MARK  the decimal mark, . or , (default: the locale's)
      --list            list every spell: number, description, entries it reads
      --help            display this help and exit
      --version         output version information and exit
For the client formats, tintin and mudlet:
      --label=TEXT      a target or a character, in the timers' names and
                        messages: each label has timers of its own
      --tintin-label=TEXT
                        the label as a TinTin++ variable holds it, its
                        escapes (\x7D, \;, \\) read as TinTin++ shows them
      --warn=MINUTES    one more timer, that many minutes before the end
                        (0.01 to 1000000000)
      --recast          a reminder at the end of each cast but the last
Characters, as the Velmora window and page keep them:
      --character=NAME  the circle level and casts of that character (the
                        options above still override them), and its name as
                        the timers' label
      --spell-up        the character's spell-up instead of SPELL: each spell,
                        and the round's mana in all and first end

An option may be shortened while it stays unambiguous: --circ, --form. A value
follows its option after "=" or as the next argument, and may be empty or begin
with one minus sign: --circle -5, --circle ''. A value that begins with "--"
takes the "=" (--circle=--5). "--" ends the options.

Formats:
  text    one line a spell, to read or to hear
  tsv     a header line and one tab-separated row a spell
  json    an array with one object a spell; every result a string, as shown
  tintin  TinTin++ delays, run by #script; a line the client shows for a note
  mudlet  a Lua line for Mudlet, run by loadstring, that sets the timers
A timer ends after the total time as computed, N x L with the length as
written (57.9999999999999 minutes for --circle 20 --casts 3 307), times 60, to
the nearest second. The same spell and label again replaces its timers. 'man
velmora-calc' shows client aliases.

Exit status:
  0  every spell was computed
  1  a spell could not be computed (the others were, and are printed; a client
     format also prints a line the client shows)
  2  the command line is wrong (an unknown option or spell, an ambiguous spell,
     an option without its value)

Examples:
  velmora-calc --circle 20 --casts 3 Benediction
  velmora-calc --circle 20 --casts 3 --format tintin --warn 1 --label Ann 307
  velmora-calc --list --format json
  velmora-calc --character Ann --spell-up --format tintin
)";

}  // namespace

std::string_view helpText()
{
    return kHelp;
}

// kProgram becomes a std::string first because a string_view cannot be joined to a literal with +;
// the adjacent literals after kVersion form a single one.
std::string versionText()
{
    return std::string(kProgram) + " (Velmora) " + kVersion
           + "\nCopyright (c) 2026 The Velmora developers.\n"
             "License MIT: <https://opensource.org/licenses/MIT>.\n"
             "This is free software: you are free to change and redistribute it.\n"
             "There is NO WARRANTY, to the extent permitted by law.\n";
}

// The message comes without a final line break, which is added here. It may hold several lines, as
// the list of an ambiguous spell's candidates does, and the program's name then stands before its
// first line only.
std::string usageError(std::string_view message)
{
    return std::string(kProgram) + ": " + std::string(message) + "\nTry '" + std::string(kProgram)
           + " --help' for more information.\n";
}

}  // namespace velmora::cli
