"""Hostile labels for the README's TinTin++ action and alias: game text the action
takes a label from, and lines typed at the alias, each either taken and shown
exactly or refused with velmora-calc's message; nothing of them may run."""
import time

from tintin_checks import run_expecting, shown_since
from tintin_pty import HUNG

# Game text the README's action takes a label from: "LABEL asks you for a shield."
SHIELD = " asks you for a shield."
HOSTILE_TAKEN = [
    "x'$(touch pwned)'", "it's", "}", "Bob}", "{", ";", "a;#system touch pwned", "`touch pwned`", "#", "%",
    "#showme {x}; #system {touch pwned}", "x}{#system {touch pwned}}", "'; touch pwned; '", "$v @f{1} &v *v",
    "%0 %1 %%1 &1", "\\x27;touch pwned;\\x27", "\\ \\\\ \\n \\", "<088>red <F00f>", "\"q\" $(id)",
    "a|touch pwned&", ">pwned", "\u2764\ufe0f Nguy\u1ec5n",
]
HOSTILE_REFUSED = [
    ("Ann\u115f", "Ann<U+115F>", "character 4 is the blank-looking character U+115F"),
    ("\u3164", "<U+3164>", "character 1 is the blank-looking character U+3164"),
    ("\ue000x", "<U+E000>x", "character 1 is the private-use character U+E000"),
    ("a\u200bb", "a<U+200B>b", "character 2 is the invisible character U+200B"),
    ("x" * 41, "x" * 40 + "\u2026", "it has more than 40"),
]
# Typed after "bene ", as TinTin++ reads a typed line, and the label that is.
TYPED_TAKEN = [("O'Neil", "O'Neil"), ("a\\;b", "a;b"), ("Ann\\x7D", "Ann}"), ("a\\x41", "aA")]
TYPED_REFUSED = [("a\\nb", "a<U+000A>b", "character 2 is a line break"),
                 ("\\e[31mRed", "<U+001B>[31mRed", "character 1 is the control character U+001B")]


def refused_lines(shown, why):
    return [f"velmora-calc: invalid label '{shown}'; a label is at most 40 characters that all show as "
            f"themselves: {why}", "Try 'velmora-calc --help' for more information."]


def run_hostile_checks(session, checks):
    """The README's action and alias, given hostile labels by the game and by typing."""
    bene = "(307) Benediction"
    mark = session.mark()
    start = session.now()
    for label in HOSTILE_TAKEN + [label for label, _, _ in HOSTILE_REFUSED]:
        session.server.say(label + SHIELD)
        deadline = time.monotonic() + 30
        while not any(line == label + SHIELD for _, line in session.since(mark)):
            if time.monotonic() > deadline:
                print(f"FAIL: TinTin++ did not show the game's line {label + SHIELD!r}:\n" + session.text(mark))
                raise SystemExit(HUNG)
            session.pump(0.05)
        session.type("#showme {shown}")
    for typed, _ in TYPED_TAKEN:
        session.type("bene " + typed)
    for typed, _, _ in TYPED_REFUSED:
        session.type("bene " + typed)
    labels = HOSTILE_TAKEN + [label for _, label in TYPED_TAKEN]
    timers = [line for label in labels for line in (
        f"{bene} for {label}: the total time is up in 1 minute 30 seconds", f"{bene} for {label}: the total time is up")]
    refusals = [line for _, shown, why in HOSTILE_REFUSED + TYPED_REFUSED for line in refused_lines(shown, why)]
    last = session.now() - start
    run_expecting(session, mark, start, [(0, line) for line in refusals]
                  + [(last + 3390, line) for line in timers[0::2]] + [(last + 3480, line) for line in timers[1::2]],
                  messages=False)
    got = [line for _, line in shown_since(session, mark, start, messages=False)
           if not line.endswith(SHIELD) and line not in ("shown", "#showme {shown}")]
    checks.check("hostile game text and typed labels: each one taken shown exactly, each one refused told",
                 sorted(timers + refusals), sorted(got))

