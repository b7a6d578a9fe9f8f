#!/usr/bin/env python3
"""velmora-calc run as a user runs it: arguments in; standard output, standard
error and exit status out, byte for byte, one row a case.

    cli_table_test.py VELMORA_CALC [EMULATOR...]

The emulator (wine for the Windows build) runs the program when given; the results
must be the same there.
"""
import json
import os
import subprocess
import sys

from list_reads_check import check_list_reads

HELP = "Try 'velmora-calc --help' for more information.\n"
BENE = "(307) Benediction: mana 12, length 19 minutes, casts per 4 hours 12, total 58 minutes\n"
W20_3 = ["--circle", "20", "--casts", "3"]
# The Lua that keeps a spell's timers by name and runs them in steps under 24 hours.
LUA_START = ('do local t = velmoraTimers or {}; velmoraTimers = t; local name = "%s"; for _, id in pairs(t[name] '
             'or {}) do killTimer(id) end')
LUA_AT = ('; local g = {}; t[name] = g; local function at(s, m) local k = #g + 1; local function wait(left) '
          'local step = math.min(left, 43200); g[k] = tempTimer(step, function() if left > step then '
          'wait(left - step) else g[k] = nil; echo(m) end end) end; wait(s) end')
BENE_TINTIN = ("#class {velmora 307} {kill}\n"
               "#class {velmora 307} {assign} {#delay {velmora 307 end} {#showme {(307) Benediction: the total time "
               "is up}} {3480}}\n")
BENE_MUDLET = (LUA_START % "velmora 307" + LUA_AT
               + '; at(3480, "\\n(307) Benediction: the total time is up\\n") end\n')

# (name, arguments, LC_ALL, stdout, stderr, status)
CASES = [
    ("text: the window's five texts", W20_3 + ["307"], "C", BENE, "", 0),
    ("text: by name, any case, prefix", W20_3 + ["bene"], "C", BENE, "", 0),
    ("text: by the menu's caption", ["Disease Resist"], "C",
     "(104) Resist Disease: mana 4, length 19 minutes, casts per 4 hours 12, total 0 minutes\n", "", 0),
    ("text: a whole name that begins a longer one", ["prayer"], "C",
     "(313) Prayer: mana 8, length 10 minutes, casts per 4 hours 22, total 0 minutes\n", "", 0),
    ("text: index, after --", W20_3 + ["--", "#11"], "C", BENE, "", 0),
    ("text: value after = and beginning with a minus", ["--circle=-5", "--casts", "-2", "307"], "C",
     "(307) Benediction: mana 5, length 11 minutes, casts per 4 hours 22, total -22 minutes\n", "", 0),
    ("raw: before the rounding passes", W20_3 + ["--raw", "307"], "C",
     "(307) Benediction: mana 12.7142857142857, length 19.3333333333333 minutes, "
     "casts per 4 hours 12.4137931034483, total 57.9999999999999 minutes\n", "", 0),
    ("tsv: header and rows, N/A kept", W20_3 + ["--format", "tsv", "307", "103"], "C",
     "number\tdescription\tmana\tlength\tcasts_per_4_hours\ttotal\n"
     "307\t(307) Benediction\t12\t19\t12\t58\n"
     "103\t(103) Spirit Defense\t3\t55\tN/A\t166\n", "", 0),
    ("json: one object a spell, texts as shown", W20_3 + ["--format=json", "307", "140"], "C",
     '[\n'
     '  {"number": "307", "index": 11, "description": "(307) Benediction", "mana": "12", "length": "19", '
     '"casts_per_4_hours": "12", "total": "58"},\n'
     '  {"number": "140", "index": 5, "description": "(140) Wall Of Force", "mana": "40", "length": "1.5", '
     '"casts_per_4_hours": "N/A", "total": "1.5"}\n'
     ']\n', "", 0),
    ("tintin: seconds from N x L; a fixed total; a zero total", W20_3 + ["--format", "tintin", "307", "140"],
     "C",
     BENE_TINTIN + "#class {velmora 140} {kill}\n"
     "#class {velmora 140} {assign} {#delay {velmora 140 end} {#showme {(140) Wall Of Force: the total time is up}} "
     "{90}}\n", "", 0),
    ("tintin: a visible note for a total of 0, naming --casts when it was left out", ["--format", "tintin", "101"],
     "C",
     "#class {velmora 101} {kill}\n"
     "#showme {(101) Spirit Warding I: no timer for a total time of 0 minutes\\; give the number of casts with "
     "--casts, which is 0 when not given}\n", "", 0),
    ("tintin: a warning, reminders and a label, each in the label's class", W20_3 + [
        "--format", "tintin", "--warn", "1.5", "--recast", "--label", "Ann {the} $x;", "307"], "C",
     "#class {velmora 307 Ann \\x7Bthe\\x7D \\$x\\;} {kill}\n"
     "#class {velmora 307 Ann \\x7Bthe\\x7D \\$x\\;} {assign} {#delay {velmora 307 recast 1 Ann \\x7Bthe\\x7D \\$x\\;} "
     "{#showme {(307) Benediction for Ann \\x7Bthe\\x7D \\$x\\;: recast now, cast 2 of 3}} {1160}}\n"
     "#class {velmora 307 Ann \\x7Bthe\\x7D \\$x\\;} {assign} {#delay {velmora 307 recast 2 Ann \\x7Bthe\\x7D \\$x\\;} "
     "{#showme {(307) Benediction for Ann \\x7Bthe\\x7D \\$x\\;: recast now, cast 3 of 3}} {2320}}\n"
     "#class {velmora 307 Ann \\x7Bthe\\x7D \\$x\\;} {assign} {#delay {velmora 307 warning Ann \\x7Bthe\\x7D \\$x\\;} "
     "{#showme {(307) Benediction for Ann \\x7Bthe\\x7D \\$x\\;: the total time is up in 1 minute 30 seconds}} "
     "{3390}}\n"
     "#class {velmora 307 Ann \\x7Bthe\\x7D \\$x\\;} {assign} {#delay {velmora 307 end Ann \\x7Bthe\\x7D \\$x\\;} "
     "{#showme {(307) Benediction for Ann \\x7Bthe\\x7D \\$x\\;: the total time is up}} {3480}}\n", "", 0),
    ("tintin: a failure is also a line the client shows", ["--circle", "8", "--casts", "3", "--format", "tintin",
                                                          "613"], "C",
     "#showme {velmora-calc: (613) Self Control: no casts per 4 hours at circle level \"8\": the length per cast "
     "is 0 minutes\\; give another circle level}\n",
     "velmora-calc: (613) Self Control: no casts per 4 hours at circle level \"8\": the length per cast is 0 "
     "minutes; give another circle level\n", 1),
    ("mudlet: a Lua timer, 3 x 27 minutes", W20_3 + ["--format", "mudlet", "Melgorehn's Aura"], "C",
     LUA_START % "velmora 913" + LUA_AT + '; at(4860, "\\n(913) Melgorehn\'s Aura: the total time is up\\n") end\n',
     "", 0),
    ("mudlet: warning, reminders counted in Lua, a label in a Lua string", W20_3 + [
        "--format", "mudlet", "--warn=1", "--recast", "--label", 'Ann "the" \\', "307"], "C",
     LUA_START % 'velmora 307 Ann \\"the\\" \\\\' + LUA_AT
     + '; for c = 1, 2 do at(c * 1160, "\\n(307) Benediction for Ann \\"the\\" \\\\: recast now, cast " .. c + 1 .. '
       '" of 3\\n") end; at(3420, "\\n(307) Benediction for Ann \\"the\\" \\\\: the total time is up in 1 minute\\n"); '
       'at(3480, "\\n(307) Benediction for Ann \\"the\\" \\\\: the total time is up\\n") end\n', "", 0),
    ("mudlet: no timer stops the spell's timers and echoes why", ["--casts", "0", "--format", "mudlet", "307"], "C",
     LUA_START % "velmora 307" + "; t[name] = nil end\n"
     'echo("\\n(307) Benediction: no timer for a total time of 0 minutes\\n")\n', "", 0),
    ("mudlet: a failure is also an echo", ["--circle", "abc", "--format", "mudlet", "307"], "C",
     'echo("\\nvelmora-calc: (307) Benediction: the circle level \\"abc\\" is not a number; give a number, such as '
     '--circle 20\\n")\n',
     "velmora-calc: (307) Benediction: the circle level \"abc\" is not a number; give a number, such as "
     "--circle 20\n", 1),
    # The total is written with the chosen mark, 57,9999999999999, and read back with it.
    ("tintin: the timer under --separator ,", ["--separator", ","] + W20_3 + ["--format", "tintin", "307"], "C",
     BENE_TINTIN, "", 0),
    ("tintin: the timer under a comma locale", W20_3 + ["--format", "tintin", "307"], "de_DE.UTF-8",
     BENE_TINTIN, "", 0),
    ("mudlet: the timer under a comma locale, with a warning of 0,5 minutes",
     W20_3 + ["--format", "mudlet", "--warn", "0,5", "307"], "de_DE.UTF-8",
     LUA_START % "velmora 307" + LUA_AT
     + '; at(3450, "\\n(307) Benediction: the total time is up in 30 seconds\\n"); '
       'at(3480, "\\n(307) Benediction: the total time is up\\n") end\n', "", 0),
    ("tintin: --warn at the least it takes, 0.01 minutes, is a warning 1 second before the end",
     W20_3 + ["--format", "tintin", "--warn", "0.01", "307"], "C",
     "#class {velmora 307} {kill}\n#class {velmora 307} {assign} {#delay {velmora 307 warning} {#showme {(307) "
     "Benediction: the total time is up in 1 second}} {3479}}\n" + BENE_TINTIN.split("\n", 1)[1], "", 0),
    ("usage: timer options without a client format", ["--recast", "307"], "C", "",
     "velmora-calc: --label, --warn and --recast are for the timers of --format tintin or mudlet\n" + HELP, 2),
    ("hidden (712) by number and index only", ["712", "#44"], "C",
     "(712) Cloak of Shadows: mana 7, length 19 minutes, casts per 4 hours 12, total 0 minutes\n" * 2, "", 0),
    ("comma locale: read and written with the comma", ["--circle", "20,5", "--casts", "3", "307", "140"],
     "de_DE.UTF-8",
     "(307) Benediction: mana 12, length 19 minutes, casts per 4 hours 12, total 58 minutes\n"
     "(140) Wall Of Force: mana 40, length 1,5 minutes, casts per 4 hours N/A, total 1,5 minutes\n", "", 0),
    ("comma locale from LC_NUMERIC alone", ["--raw", "140"], "LC_NUMERIC=de_DE.UTF-8",
     "(140) Wall Of Force: mana 40, length 1,5 minutes, casts per 4 hours N/A, total 1,5 minutes\n", "", 0),
    ("comma locale: a point is the slip", ["--circle", "20.5", "307"], "de_DE.UTF-8", "",
     "velmora-calc: (307) Benediction: the circle level \"20.5\" is not a number: decimals are written with "
     "',' here; give it as --circle 20,5, or choose the mark with --separator\n", 1),
    ("--separator overrides the locale", ["--separator", ",", "--circle", "20,5", "--raw", "140"], "C",
     "(140) Wall Of Force: mana 40, length 1,5 minutes, casts per 4 hours N/A, total 1,5 minutes\n", "", 0),
    ("a failing spell among good ones", ["--circle", "8", "--casts", "3", "307", "613", "101"], "C",
     "(307) Benediction: mana 9, length 15 minutes, casts per 4 hours 15, total 46 minutes\n"
     "(101) Spirit Warding I: mana 1, length 28 minutes, casts per 4 hours 8, total 84 minutes\n",
     "velmora-calc: (613) Self Control: no casts per 4 hours at circle level \"8\": the length per cast is 0 "
     "minutes; give another circle level\n", 1),
    ("failure: empty circle", ["--circle", "", "307"], "C", "",
     "velmora-calc: (307) Benediction: the circle level is empty; give a number, such as --circle 20\n", 1),
    ("failure: a tab shown as its code", ["--circle", "\t12", "307"], "C", "",
     "velmora-calc: (307) Benediction: the circle level \"<U+0009>12\" is not a number: character 1 is a tab; "
     "delete it\n", 1),
    ("failure: a terminal escape never reaches the terminal", ["--casts", "\x1b[2J", "307"], "C", "",
     "velmora-calc: (307) Benediction: the number of casts \"<U+001B>[2J\" is not a number: character 1 is "
     "the control character U+001B; give a number, such as --casts 3\n", 1),
    # Texts beyond ASCII need a UTF-8 locale: Wine decodes the Unix command line with
    # it into the Windows one (under C it keeps only the low 7 bits of each byte).
    # Read in the ANSI code page instead, "12é" turned into "12<0xE9>", the no-break
    # space into "<0xA0>", and full-width digits or a dotted capital I into look-alikes
    # that computed.
    ("failure: letters beyond ASCII and beyond 16 bits, quoted as typed", ["--circle", "12é😀", "307"],
     "C.UTF-8", "",
     "velmora-calc: (307) Benediction: the circle level \"12é😀\" is not a number; give a number, "
     "such as --circle 20\n", 1),
    ("failure: a no-break space named by its code", ["--circle", "\u00a012", "307"], "C.UTF-8", "",
     "velmora-calc: (307) Benediction: the circle level \"<U+00A0>12\" is not a number: character 1 is a "
     "no-break space; delete it\n", 1),
    ("failure: full-width digits are not the digits", ["--casts", "１２", "307"], "C.UTF-8", "",
     "velmora-calc: (307) Benediction: the number of casts \"１２\" is not a number; give a number, "
     "such as --casts 3\n", 1),
    ("failure: digit grouping", ["--casts", "1,000", "307"], "C", "",
     "velmora-calc: (307) Benediction: the number of casts \"1,000\" is not a number: its digits are grouped; "
     "give it as --casts 1000, or as --casts 1.000 for a decimal number\n", 1),
    ("failure: too far below zero", ["--circle", "-1e400", "307"], "C", "",
     "velmora-calc: (307) Benediction: the circle level \"-1e400\" is too far below zero to compute with; "
     "give a number closer to zero\n", 1),
    ("failure: an overflowing total", ["--circle", "20", "--casts", "1e308", "307"], "C", "",
     "velmora-calc: (307) Benediction: the total time for \"1e308\" casts is too large to compute; "
     "give a smaller number\n", 1),
    ("usage: ambiguous spell, candidates listed", ["mass"], "C", "",
     "velmora-calc: spell 'mass' is ambiguous; possibilities:\n"
     "  611  (611) Mass Colors\n  911  (911) Blurs\n" + HELP, 2),
    ("usage: unknown spell computes nothing", ["307", "cloak"], "C", "",
     "velmora-calc: unknown spell 'cloak'; 'velmora-calc --list' lists them\n" + HELP, 2),
    ("usage: a name in another case beyond ASCII, quoted as typed", ["BENEDİCTİON"], "C.UTF-8", "",
     "velmora-calc: unknown spell 'BENEDİCTİON'; 'velmora-calc --list' lists them\n" + HELP, 2),
    ("usage: unknown option", ["--colour", "307"], "C", "",
     "velmora-calc: unrecognized option '--colour'\n" + HELP, 2),
    ("usage: ambiguous option", ["--c", "3", "307"], "C", "",
     "velmora-calc: option '--c' is ambiguous; possibilities: '--circle' '--casts' '--character'\n" + HELP, 2),
    ("usage: an option named with its value", ["--=x", "307"], "C", "",
     "velmora-calc: unrecognized option '--=x'\n" + HELP, 2),
    ("an abbreviated option", ["--circ=20", "--ca", "3", "--form", "tsv", "307"], "C",
     "number\tdescription\tmana\tlength\tcasts_per_4_hours\ttotal\n307\t(307) Benediction\t12\t19\t12\t58\n", "", 0),
    ("usage: a value missing", ["307", "--casts"], "C", "",
     "velmora-calc: option '--casts' requires an argument\n" + HELP, 2),
    # What a client alias gives when its variable is empty.
    ("usage: a value that meets the next option", ["--circle", "--casts", "3", "307"], "C", "",
     "velmora-calc: option '--circle' requires an argument, and '--casts' after it is taken as an option; give "
     "a value that begins with '--' as --circle=VALUE\n" + HELP, 2),
    ("usage: a text that begins with -- is never a value", ["--casts", "--5", "307"], "C", "",
     "velmora-calc: option '--casts' requires an argument, and '--5' after it is taken as an option; give "
     "a value that begins with '--' as --casts=VALUE\n" + HELP, 2),
    ("a value after = is any text, -- included", ["--circle=--5", "307"], "C", "",
     "velmora-calc: (307) Benediction: the circle level \"--5\" is not a number; give a number, such as "
     "--circle 20\n", 1),
    ("usage: an option's text never reaches the terminal raw", ["--format", "\x1b[2J\x1b]0;x\x07", "307"], "C", "",
     "velmora-calc: invalid format '<U+001B>[2J<U+001B>]0;x<U+0007>'; valid formats are text, tsv, json, tintin "
     "and mudlet\n" + HELP, 2),
    ("usage: no spell", [], "C", "",
     "velmora-calc: no spell given; 'velmora-calc --list' lists them\n" + HELP, 2),
    ("usage: a wrong format", ["--format", "xml", "307"], "C", "",
     "velmora-calc: invalid format 'xml'; valid formats are text, tsv, json, tintin and mudlet\n" + HELP, 2),
    ("version", ["--version"], "C",
     "velmora-calc (Velmora) 3.5.1\nCopyright (c) 2026 The Velmora developers.\n"
     "License MIT: <https://opensource.org/licenses/MIT>.\n"
     "This is free software: you are free to change and redistribute it.\n"
     "There is NO WARRANTY, to the extent permitted by law.\n", "", 0),
]



# --warn outside the minutes it takes: each is told the range.
WARN_RANGE = "; give the minutes before the end, a number from 0%s01 to 1000000000 such as --warn 1\n"
CASES += [(f"usage: --warn {value} is outside its range", ["--format", "tintin", "--warn", value, "307"], locale, "",
           f"velmora-calc: invalid --warn '{value}'" + WARN_RANGE % mark + HELP, 2)
          for value, locale, mark in [("0", "C", "."), ("0.001", "C", "."), ("0.0099", "C", "."), ("-1", "C", "."),
                                      ("1e308", "C", "."), ("1e400", "C", "."), ("1000000001", "C", "."),
                                      ("abc", "C", "."), ("0,001", "de_DE.UTF-8", ",")]]

# Labels that would not show as typed: the first fault is named.
LABEL_FAULT = "velmora-calc: invalid label '%s'; a label is at most 40 characters that all show as themselves: %s\n"
ZALGO = "a" + "\u0300\u0316" * 19 + "\u0301"
CASES += [(f"usage: a label with {name}", ["--format", "tintin", "--label", label, "307"], "C", "",
           LABEL_FAULT % (shown, why) + HELP, 2)
          for name, label, shown, why in [
              ("a terminal escape", "\x1b[31mAnn", "<U+001B>[31mAnn", "character 1 is the control character U+001B"),
              ("a Hangul filler after a name", "Ann\u115f", "Ann<U+115F>",
               "character 4 is the blank-looking character U+115F"),
              ("a Hangul vowel filler", "\u1160", "<U+1160>", "character 1 is the blank-looking character U+1160"),
              ("the Hangul filler", "A\u3164B", "A<U+3164>B", "character 2 is the blank-looking character U+3164"),
              ("the halfwidth Hangul filler", "\uffa0", "<U+FFA0>", "character 1 is the blank-looking character U+FFA0"),
              ("the blank Braille pattern", "\u2800", "<U+2800>", "character 1 is the blank-looking character U+2800"),
              ("the object replacement character", "x\ufffc", "x<U+FFFC>",
               "character 2 is the blank-looking character U+FFFC"),
              ("a variation selector alone", "\ufe0f", "<U+FE0F>", "character 1 is the invisible character U+FE0F"),
              ("a variation selector after a space", "a \ufe0f", "a <U+FE0F>",
               "character 3 is the invisible character U+FE0F"),
              ("a Mongolian variation selector alone", "\u180b", "<U+180B>",
               "character 1 is the invisible character U+180B"),
              ("a musical format control", "a\U0001d173", "a<U+1D173>", "character 2 is the invisible character U+1D173"),
              ("a private-use character", "\ue000", "<U+E000>", "character 1 is the private-use character U+E000"),
              ("the last private-use character before U+F900", "Bo\uf8ff", "Bo<U+F8FF>",
               "character 3 is the private-use character U+F8FF"),
              ("a private-use character of plane 15", "\U000f0000", "<U+F0000>",
               "character 1 is the private-use character U+F0000"),
              ("a private-use character of plane 16", "\U0010fffd", "<U+10FFFD>",
               "character 1 is the private-use character U+10FFFD"),
              ("nine combining marks on one letter", "Za" + "\u0301" * 9, "Za" + "\u0301" * 9,
               "character 2 carries more than 8 combining marks"),
              ("39 combining marks on one letter", ZALGO, ZALGO, "character 1 carries more than 8 combining marks"),
              ("41 characters", "x" * 41, "x" * 40 + "\u2026", "it has more than 40"),
          ]]


def tintin_text(text):
    """Text as TinTin++ reads it back as itself: braces as hex escapes, its other
    special characters after a backslash."""
    return "".join({"{": "\\x7B", "}": "\\x7D"}.get(c, "\\" + c if c in "\\;$&*@%<" else c) for c in text)


def bene_tintin(label):
    """BENE_TINTIN with a label."""
    held = tintin_text(label)
    return (BENE_TINTIN.replace("velmora 307}", f"velmora 307 {held}}}").replace("end}", f"end {held}}}")
            .replace("Benediction:", f"Benediction for {held}:"))


# Labels that show as typed, each in the timers' names and messages.
CASES += [(f"tintin: a label {name} is taken", W20_3 + ["--format", "tintin", "--label", label, "307"], "C",
           bene_tintin(label), "", 0)
          for name, label in [("with eight combining marks on a letter", "Za" + "\u0301" * 8),
                              ("with a variation selector after a heart", "\u2764\ufe0f"),
                              ("in Vietnamese", "Nguy\u1ec5n"), ("of 40 characters", "x" * 40)]]

# The label as TinTin++ holds it: its escapes read as TinTin++ shows them.
CASES += [(f"tintin: --tintin-label {held!r} is {label!r}", W20_3 + ["--format", "tintin", f"--tintin-label={held}",
                                                                      "307"], "C",
           bene_tintin(label) if label else BENE_TINTIN, "", 0)
          for held, label in [("Bob\\x7D", "Bob}"), ("it\\x27s", "it's"), ("a\\;b", "a;b"), ("\\\\", "\\"),
                              ("\\$v \\@f\\x7B1\\x7D \\&0 \\*v", "$v @f{1} &0 *v"), ("%1 <088>", "%1 <088>"),
                              ("\\u00e9\\u{1F600}\\U01F600", "\u00e9\U0001F600\U0001F600"), ("x\\", "x"),
                              ("\\q", "q"), ("", "")]]
CASES += [("usage: --tintin-label with an escaped line break", W20_3 + ["--format", "tintin",
                                                                        "--tintin-label=a\\nb", "307"], "C", "",
           LABEL_FAULT % ("a<U+000A>b", "character 2 is a line break") + HELP, 2)]


def long_cases(length):
    """Options of `length` characters: the message quotes 40 of them. Windows holds a
    command line of at most 32,767 characters."""
    return [
        (f"usage: a {length}-character option, quoted in 40 characters", ["--" + "x" * (length - 2), "307"], "C",
         "", "velmora-calc: unrecognized option '--" + "x" * 38 + "\u2026'\n" + HELP, 2),
        (f"usage: a {length}-character separator", ["--separator", "\x1b" * length, "307"], "C", "",
         "velmora-calc: invalid separator '" + "<U+001B>" * 5 + "\u2026'; it is '.' or ','\n" + HELP, 2),
    ]


# Cases checked by their beginning and line count only: long texts the README shows.
PREFIX_CASES = [
    ("help", ["--help"], "Usage: velmora-calc [OPTION]... SPELL...\n", None),
    ("list: every spell, (712) marked", ["--list"], "101 (#0): (101) Spirit Warding I, Minor Spirit (100's), "
     "reads the circle level and the casts\n", 48),
]


def run(command, arguments, locale):
    """Runs with LC_ALL=locale, or with only the one variable that `locale` sets."""
    env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k != "LANG"}
    variable, _, value = locale.rpartition("=")
    env[variable or "LC_ALL"] = value
    done = subprocess.run(command + [a.encode("utf-8") for a in arguments], capture_output=True, env=env,
                          timeout=60, check=False)
    return done.stdout.decode("utf-8"), done.stderr.decode("utf-8"), done.returncode


SHAPE_CHECKS = [
    "help: every line within 80 columns",
    "help: says that options may be shortened",
    "list --format json: a JSON list of 48 spells",
    "list --format tsv: a header and 48 rows of its 8 columns",
    "list --format tintin: 48 #showme lines",
    "list --format mudlet: one echo of 48 lines",
]


def check_help_and_lists(command):
    """The shapes of --help and of --list in each format; returns how many failed."""
    failures = []
    help_text = run(command, ["--help"], "C")[0]
    if any(len(line) > 80 for line in help_text.splitlines()):
        failures.append(SHAPE_CHECKS[0])
    if "may be shortened" not in help_text:
        failures.append(SHAPE_CHECKS[1])
    text = run(command, ["--list"], "C")[0].splitlines()
    try:
        listed = json.loads(run(command, ["--list", "--format", "json"], "C")[0])
    except json.JSONDecodeError:
        listed = []
    bene = [spell for spell in listed if spell.get("number") == "307"]
    if (len(listed) != 48 or bene != [{
            "number": "307", "index": 11, "description": "(307) Benediction", "menu_name": "Benediction",
            "submenu": "Cleric Circle (300's)", "reads_circle": True, "reads_casts": True, "in_menu": True}]
            or [s["in_menu"] for s in listed].count(False) == 0):
        failures.append(SHAPE_CHECKS[2])
    rows = run(command, ["--list", "--format", "tsv"], "C")[0].splitlines()
    if len(rows) != 49 or any(len(r.split("\t")) != 8 for r in rows) or "\t".join(
            ["307", "11", "(307) Benediction", "Benediction", "Cleric Circle (300's)", "true", "true", "true"]) not in rows:
        failures.append(SHAPE_CHECKS[3])
    tintin = run(command, ["--list", "--format", "tintin"], "C")[0].splitlines()
    if tintin != ["#showme {" + line.replace("\\", "\\\\").replace("$", "\\$").replace("%", "\\%")
                  .replace(";", "\\;").replace("&", "\\&").replace("*", "\\*").replace("@", "\\@")
                  .replace("<", "\\<") + "}" for line in text]:
        failures.append(SHAPE_CHECKS[4])
    mudlet = run(command, ["--list", "--format", "mudlet"], "C")[0]
    if mudlet != 'echo("\\n' + "\\n".join(line.replace('"', '\\"') for line in text) + '\\n")\n':
        failures.append(SHAPE_CHECKS[5])
    for name in failures:
        print(f"FAIL {name}")
    return len(failures)


def main():
    command = sys.argv[2:] + [sys.argv[1]]
    failed = 0
    emulated = len(sys.argv) > 2
    cases = CASES + long_cases(30000 if emulated else 100000)
    if emulated:
        # Windows reads its regional settings, not the environment, and Wine makes
        # them from LC_ALL or LANG only: a locale set through LC_NUMERIC alone is a
        # POSIX thing.
        cases = [case for case in cases if not case[2].startswith("LC_NUMERIC=")]
    for name, arguments, locale, out, err, status in cases:
        # Wine decodes a Unix command line by the locale's character set, which the
        # C locale has as ASCII: text beyond it reaches Windows as typed only under
        # UTF-8, as a Windows user's command line always does.
        if emulated and locale == "C" and any(not a.isascii() for a in arguments):
            locale = "C.UTF-8"
        got = run(command, arguments, locale)
        if got != (out, err, status):
            failed += 1
            print(f"FAIL {name}\n  arguments {arguments!r} LC_ALL={locale}\n"
                  f"  expected {(out, err, status)!r}\n  got      {got!r}")
    for name, arguments, start, lines in PREFIX_CASES:
        out, err, status = run(command, arguments, "C")
        if not out.startswith(start) or err or status != 0 or (lines and out.count("\n") != lines):
            failed += 1
            print(f"FAIL {name}\n  got {(out[:200], err, status)!r}")
    if "(712) Cloak of Shadows" not in run(command, ["--list"], "C")[0].split("not in the window's menu")[0]:
        failed += 1
        print("FAIL list: (712) is not marked as missing from the window's menu")
    failed += check_help_and_lists(command)
    reads_failures = check_list_reads(command, run)
    for name in reads_failures:
        print(f"FAIL {name}")
    failed += len(reads_failures)
    total = len(cases) + len(PREFIX_CASES) + 1 + len(SHAPE_CHECKS) + 3
    print(f"{total - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
