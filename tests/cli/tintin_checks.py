"""The checks of a TinTin++ session: each compared and counted, and the lines shown
waited for as the clock is run on to their times."""
import time


class Checks:
    def __init__(self):
        self.failed = 0
        self.passed = 0

    def timed(self, name, expected, got, late):
        """`expected` (seconds, line) and `got` (seconds, line) hold the same lines in
        the same order of time, each shown at most a second before its time (the
        clock runs on from half a second before it) and at most `late` after."""
        expected = sorted(expected)
        got = sorted(got)
        same = len(expected) == len(got) and all(
            e_line == g_line and -1.0 <= g_at - e_at <= late
            for (e_at, e_line), (g_at, g_line) in zip(expected, got))
        if same:
            self.passed += 1
            print(f"ok: {name}")
        else:
            self.failed += 1
            print(f"FAIL: {name}")
            print("  expected:\n" + "".join(f"    {at:12.2f}  {line}\n" for at, line in expected)
                  + "  got:\n" + "".join(f"    {at:12.2f}  {line}\n" for at, line in got))

    def check(self, name, expected, got):
        if expected == got:
            self.passed += 1
            print(f"ok: {name}")
        else:
            self.failed += 1
            print(f"FAIL: {name}\n  expected {expected!r}\n  got      {got!r}")


# What TinTin++ says of a command typed at its keyboard (not of one an alias runs).
TINTIN_MESSAGES = ("#CLASS {", "#ONESHOT: ")


def shown_since(session, mark, started, messages=True):
    """The lines shown since `mark` that are not typed commands, each with the second it
    showed at, counted from `started`; with `messages` False, without TinTin++'s own."""
    typed = ("#script", "bene", "look", "#ticker", "#showme {typed ", "typed ")
    return [(at - started, line) for at, line in session.since(mark)
            if not line.startswith(typed) and (messages or not line.startswith(TINTIN_MESSAGES))]


def run_expecting(session, mark, started, expected, quiet=(), messages=True):
    """Runs the clock on to each time of `expected` ((seconds after `started`, line)) and
    of `quiet` (times when nothing is due), and at each waits until every line due by
    then has shown (at most 20 s: a loaded machine runs tt++ late), so that no line is
    left to show after the clock has moved on; then a second more, for a line shown
    twice."""
    for moment in sorted({at for at, _ in expected} | set(quiet)):
        session.run_to(started + moment)
        due = sum(1 for at, _ in expected if at <= moment)
        deadline = time.monotonic() + 20
        while len(shown_since(session, mark, started, messages)) < due and time.monotonic() < deadline:
            session.pump(0.1)
    session.pump(1.0)


# How late a line may show: TinTin++ checks its delays ten times a second, a command
# typed starts its delays when it has run, and a loaded machine runs tt++ late.
LATE = 3.0
