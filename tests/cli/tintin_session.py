#!/usr/bin/env python3
"""velmora-calc's tintin format in the real TinTin++, as a player runs it: tt++ in a
pty, connected to a game server of our own on localhost, with lines typed at its
keyboard. libfaketime moves tt++'s clock on, so that delays of a day or a month end
in seconds: each check runs the clock to just before a delay is due and then lets it
end in real time, so that every line TinTin++ shows has the time it was shown.

    tintin_session.py TT++ LIBFAKETIME WORKDIR TEXTS_FILE TEXTS_TIN

velmora-calc is run by name, as the aliases run it: WORKDIR/bin is put first in PATH.
Checked, from what TinTin++ shows and what the server receives:
- the README's alias: sets the warning and the end; the same label again replaces
  both; labels keep theirs apart; each line shows once, at its time;
- --recast, --warn and a label: every reminder once at its time; a call without
  --recast or with no timer drops the old reminders;
- delays of 126000 s, a day and three million seconds end then, not at 11 hours;
- every spell's line as printed is taken, and shows its description;
- labels and descriptions that TinTin++ reads specially are shown exactly, and
  kept apart;
- notes, failures and wrong command lines show, and nothing reaches the game;
- the README's action, fed hostile game text by the server, and its alias, typed
  hostile labels: nothing runs (no canary file appears, no function or variable of
  TinTin++'s is used), each label velmora-calc takes is shown exactly, and each one
  it refuses shows velmora-calc's message.
"""
import fcntl
import os
import pty
import re
import select
import shlex
import signal
import socket
import struct
import subprocess
import sys
import termios
import threading
import time

# The exit status when TinTin++ itself stopped answering, which tintin_test.sh runs
# once more: a check that fails exits with 1.
HUNG = 3

TERMINAL_CODES = re.compile(rb"\x1b\[[0-?]*[ -/]*[@-~]|\x1b\][^\x07]*\x07|\x1b[=>]")


class GameServer:
    """Accepts TinTin++'s connection, greets it and keeps what it sends."""

    def __init__(self):
        self.socket = socket.socket()
        self.socket.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.socket.bind(("127.0.0.1", 0))
        self.socket.listen(1)
        self.port = self.socket.getsockname()[1]
        self.received = b""
        self.connection = None
        threading.Thread(target=self.serve, daemon=True).start()

    def say(self, line):
        """A line of game text, as the game sends it."""
        self.connection.sendall(line.encode("utf-8") + b"\r\n")

    def serve(self):
        connection, _ = self.socket.accept()
        self.connection = connection
        connection.sendall(b"Welcome to the test game.\r\n")
        while True:
            data = connection.recv(4096)
            if not data:
                return
            self.received += data


class Session:
    """tt++ in a pty with its clock `offset` seconds ahead of the real one."""

    def __init__(self, tt, faketime, work, startup):
        self.work = work
        self.server = GameServer()
        self.offset_file = os.path.join(work, "clock_offset")
        self.offset = 0.0
        self.write_offset()
        with open(os.path.join(work, "start.tin"), "w", encoding="utf-8") as f:
            f.write("#config {wordwrap} {off}\n")
            f.write("".join(line + "\n" for line in startup))
            f.write(f"#session {{game}} {{127.0.0.1}} {{{self.server.port}}}\n")
        env = dict(os.environ, HOME=work, TERM="xterm", LC_ALL="C.UTF-8",
                   PATH=os.path.join(work, "bin") + os.pathsep + os.environ["PATH"],
                   LD_PRELOAD=faketime, FAKETIME_TIMESTAMP_FILE=self.offset_file, FAKETIME_NO_CACHE="1",
                   FAKETIME_DONT_FAKE_MONOTONIC="1")
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.chdir(work)
            os.execve(tt, [tt, "-G", "start.tin"], env)
        fcntl.ioctl(self.fd, termios.TIOCSWINSZ, struct.pack("HHHH", 50, 250, 0, 0))
        self.start = time.monotonic()
        self.partial = b""
        self.typed = 0
        self.slowest = 0.0
        self.shown = []  # (tt++'s time since the start, line)
        self.pump(1.0)
        if not any("Welcome to the test game." in line for _, line in self.shown):
            print("FAIL: TinTin++ did not connect to the test server:\n" + self.text())
            raise SystemExit(HUNG)

    def write_offset(self):
        # Whole or not at all: tt++ reads the file at every look at its clock.
        with open(self.offset_file + ".new", "w", encoding="ascii") as f:
            f.write(f"+{self.offset:.3f}\n")
        os.replace(self.offset_file + ".new", self.offset_file)

    def now(self):
        """The time on tt++'s clock, in seconds since the session began."""
        return time.monotonic() - self.start + self.offset

    def pump(self, seconds):
        end = time.monotonic() + seconds
        while (left := end - time.monotonic()) > 0:
            ready, _, _ = select.select([self.fd], [], [], min(left, 0.05))
            if not ready:
                continue
            try:
                data = os.read(self.fd, 65536)
            except OSError:
                return
            at = self.now()
            lines = (self.partial + data).split(b"\n")
            self.partial = lines.pop()
            for line in lines:
                text = TERMINAL_CODES.sub(b"", line).replace(b"\r", b"").decode("utf-8", "replace")
                if text.strip():
                    self.shown.append((at, text))

    def type(self, line):
        """Types a line and waits until tt++ has run it (it shows a numbered mark
        typed after it); returns the time it was typed. A command that takes long
        (velmora-calc under Wine) makes its timers start late: `slowest` keeps the
        longest wait."""
        at = self.now()
        self.typed += 1
        mark = f"typed {self.typed}"
        os.write(self.fd, line.encode("utf-8") + b"\r" + f"#showme {{{mark}}}".encode() + b"\r")
        deadline = time.monotonic() + 30
        while not any(text == mark for _, text in self.shown[-50:]):
            if time.monotonic() > deadline:
                pid, status = os.waitpid(self.pid, os.WNOHANG)
                state = f"ended with status {status:#x}" if pid else "still running"
                print(f"FAIL: TinTin++ ({state}) did not run {line!r}:\n" + self.text())
                raise SystemExit(HUNG)
            self.pump(0.05)
        self.slowest = max(self.slowest, self.now() - at)
        return at

    def run_to(self, moment):
        """Moves the clock on to half a second before `moment` (never back), then lets
        it run a second."""
        if moment - 0.5 > self.now():
            self.offset += moment - 0.5 - self.now()
            self.write_offset()
        self.pump(1.0)

    def mark(self):
        return len(self.shown)

    def since(self, mark):
        return self.shown[mark:]

    def text(self, mark=0):
        return "\n".join(f"{at:12.2f}  {line}" for at, line in self.shown[mark:])

    def close(self):
        try:
            os.write(self.fd, b"#end\r")
            self.pump(0.5)
        finally:
            try:
                os.kill(self.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            os.waitpid(self.pid, 0)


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


def readme_alias(path):
    with open(path, encoding="utf-8") as f:
        readme = f.read()
    block = re.search(r"^```tintin\n(.*?)^```$", readme, re.S | re.M)
    if not block:
        raise SystemExit("FAIL: no tintin block in the README")
    return block.group(1).strip().splitlines()


def calc(*arguments):
    done = subprocess.run(["velmora-calc", *arguments], capture_output=True, text=True, check=False)
    return done.stdout


def main():
    tt, faketime, work, texts_file, texts_tin, readme = sys.argv[1:7]
    os.environ["PATH"] = os.path.join(work, "bin") + os.pathsep + os.environ["PATH"]
    checks = Checks()
    alias = readme_alias(readme)
    session = Session(tt, faketime, work, alias + ["#variable {v} {VAR}", "#function {f} {#return FUN}"])
    try:
        run_checks(session, checks, work, texts_file, texts_tin)
        run_hostile_checks(session, checks)
    finally:
        session.close()
    checks.check("no game text ran a command", [], sorted(name for name in os.listdir(work)
                                                           if name.startswith("pwned")))
    received = session.server.received.decode("utf-8", "replace")
    checks.check("the game received only what was typed for it", "look\r\n", received)
    print(f"{checks.passed} passed, {checks.failed} failed")
    return 1 if checks.failed else 0


def run_checks(session, checks, work, texts_file, texts_tin):
    bene = "(307) Benediction"
    # 1. The README's alias: 20 and 3 casts of (307), 3480 s, a warning 90 s before.
    # An alias runs its commands quietly: no message of TinTin++'s own shows.
    mark = session.mark()
    t0 = session.type("bene Ann")
    t_none = session.type("bene") - t0
    session.run_to(t0 + 100)
    t_ann = session.type("bene Ann") - t0
    t_bob = session.type("bene Bob") - t0
    expected = [(t_none + 3390, f"{bene}: the total time is up in 1 minute 30 seconds"),
                (t_none + 3480, f"{bene}: the total time is up"),
                (t_ann + 3390, f"{bene} for Ann: the total time is up in 1 minute 30 seconds"),
                (t_bob + 3390, f"{bene} for Bob: the total time is up in 1 minute 30 seconds"),
                (t_ann + 3480, f"{bene} for Ann: the total time is up"),
                (t_bob + 3480, f"{bene} for Bob: the total time is up")]
    run_expecting(session, mark, t0, expected, quiet=[3390, 3480])
    checks.timed("the README's alias: warning and end once each, at their time; the same label replaces its own",
                 expected, shown_since(session, mark, t0), session.slowest + LATE)

    # 2. Reminders; a later call without them drops them; a call with no timer stops all.
    mark = session.mark()
    start = session.type("#script {velmora-calc --circle 20 --casts 3 --recast --warn 1 --format tintin --label X 307}")
    plain = session.type("#script {velmora-calc --circle 20 --casts 3 --recast --format tintin 307}") - start
    first = [(1160, f"{bene} for X: recast now, cast 2 of 3"), (plain + 1160, f"{bene}: recast now, cast 2 of 3")]
    run_expecting(session, mark, start, first, messages=False)
    again = session.type("#script {velmora-calc --circle 20 --casts 3 --format tintin 307}") - start
    y = session.type("#script {velmora-calc --circle 20 --casts 3 --recast --format tintin --label Y 307}") - start
    stopped = session.type("#script {velmora-calc --circle 20 --casts 0 --format tintin --label Y 307}") - start
    expected = first + [(stopped, f"{bene} for Y: no timer for a total time of 0 minutes"),
                        (2320, f"{bene} for X: recast now, cast 3 of 3"),
                        (3420, f"{bene} for X: the total time is up in 1 minute"),
                        (3480, f"{bene} for X: the total time is up"),
                        (again + 3480, f"{bene}: the total time is up")]
    run_expecting(session, mark, start, expected, quiet=[plain + 2320, y + 1160], messages=False)
    checks.timed("--recast and --warn: each reminder once at its time; a later call without them drops them",
                 expected, shown_since(session, mark, start, messages=False), session.slowest + LATE)

    # 3. Long delays: 126000 s (Mudlet's wrap would end it at 39600 s), a day, a month.
    mark = session.mark()
    start = session.type("#script {velmora-calc --circle 50 --casts 30 --format tintin 101}")
    day = session.type("#script {velmora-calc --circle 20 --casts 36 --format tintin --label day 101}") - start
    month = session.type("#script {velmora-calc --circle 20 --casts 1250 --format tintin --label month 101}") - start
    w = "(101) Spirit Warding I"
    expected = [(day + 86400, f"{w} for day: the total time is up"), (126000, f"{w}: the total time is up"),
                (month + 3000000, f"{w} for month: the total time is up")]
    run_expecting(session, mark, start, expected, quiet=[39600], messages=False)
    checks.timed("delays of 126000 s, a day and three million seconds end at their time",
                 expected, shown_since(session, mark, start, messages=False), session.slowest + LATE)

    # 4. Labels TinTin++ reads specially, each its own timer.
    labels = ["a", "a*", "%1", "{x}", "$v", "a;b", "@f{1}", "<088>", "\\x41", "a b"]
    start = session.now()
    mark = session.mark()
    for label in labels:
        line = calc("--circle", "-20", "--casts", "0.01", "--format", "tintin", "--label", label, "307")
        with open(os.path.join(work, "label.tin"), "w", encoding="utf-8") as f:
            f.write(line)
        session.type(f"#script {{cat {work}/label.tin}}")
    expected = sorted(f"{bene} for {label}: the total time is up" for label in labels)
    run_expecting(session, mark, start, [(session.now() - start + 4, line) for line in expected], messages=False)
    checks.check("labels TinTin++ reads specially are shown as given and never replace each other",
                 expected, sorted(line for _, line in shown_since(session, mark, start, messages=False)))

    # 5. Every spell's line: taken as printed (listed by #ticker), and, due in a
    # second instead, each shows its description once.
    indices = [f"#{i}" for i in range(48)]
    lines = calc("--circle", "20", "--casts", "3", "--format", "tintin", *indices)
    delays = [line for line in lines.splitlines() if "{assign}" in line]
    mark = session.mark()
    session.type("#script {velmora-calc --circle 20 --casts 3 --format tintin " + " ".join(
        shlex.quote(i) for i in indices) + "}")
    session.type("#ticker")
    listed = sorted(l for _, l in session.since(mark) if l.startswith("#TICKER {velmora "))
    expected = sorted("#TICKER " + re.sub(r"^#class \{[^}]*\} \{assign\} \{#delay (.*)\}$", r"\1", line)
                      for line in delays)
    checks.check("every spell's delays are taken as printed", expected, listed)
    with open(os.path.join(work, "soon.tin"), "w", encoding="utf-8") as f:
        f.write(re.sub(r"\{[0-9]+\}\}$", "{1}}", lines, flags=re.M))
    descriptions = [row.split("\t")[1] for row in calc("--circle", "20", "--casts", "3", "--format", "tsv",
                                                       *indices).splitlines()[1:]]
    mark = session.mark()
    start = session.type(f"#script {{cat {work}/soon.tin}}")
    run_expecting(session, mark, start, [(1, line) for line in descriptions], messages=False)
    checks.check("every spell's line shows its description",
                 sorted(f"{d}: the total time is up" for d in descriptions),
                 sorted(line for _, line in shown_since(session, mark, 0, messages=False)))

    # 6. Descriptions the catalogue does not have: each shows exactly, and so does its note.
    with open(texts_file, encoding="utf-8") as f:
        texts = f.read().splitlines()
    mark = session.mark()
    start = session.type(f"#script {{cat {texts_tin}}}")
    run_expecting(session, mark, start, [(1, line) for line in texts + texts], messages=False)
    checks.check("descriptions with special characters are shown exactly, notes included",
                 sorted([f"{t}: the total time is up" for t in texts]
                        + [f"{t}: no timer for a total time of 0 minutes" for t in texts]),
                 sorted(line for _, line in shown_since(session, mark, 0, messages=False)))

    # 7. Failures and notes show; a wrong command line shows velmora-calc's message.
    mark = session.mark()
    session.type("#script {velmora-calc --circle 8 --casts 3 --format tintin 613}")
    session.type("#script {velmora-calc --format tintin 307}")
    session.type("#script {velmora-calc --circle --casts 3 --format tintin 307}")
    session.type("look")
    failure = ("(613) Self Control: no casts per 4 hours at circle level \"8\": the length per cast is 0 "
               "minutes; give another circle level")
    checks.check("a failure, a note and a wrong command line show in the client",
                 [f"velmora-calc: {failure}", f"velmora-calc: {failure}",
                  f"{bene}: no timer for a total time of 0 minutes; give the number of casts with --casts, "
                  "which is 0 when not given",
                  "velmora-calc: option '--circle' requires an argument, and '--casts' after it is taken as an option; "
                  "give a value "
                  "that begins with '--' as --circle=VALUE",
                  "Try 'velmora-calc --help' for more information."],
                 [line for _, line in shown_since(session, mark, 0, messages=False)])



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


if __name__ == "__main__":
    sys.exit(main())
