#!/usr/bin/env python3
"""velmora-calc's tintin format in the real TinTin++, as a player runs it: tt++ in a
pty, connected to a game server of our own on localhost, with lines typed at its
keyboard. libfaketime moves tt++'s clock on, so that delays of a day or a month end
in seconds: each check runs the clock to just before a delay is due and then lets it
end in real time, so that every line TinTin++ shows has the time it was shown.

    tintin_session.py TT++ LIBFAKETIME WORKDIR TEXTS_FILE TEXTS_TIN README

velmora-calc is run by name, as the aliases run it: WORKDIR/bin is put first in PATH.
tt++ and the game server are tintin_pty.py's; the checks, counted and waited for as
the clock runs on, tintin_checks.py's; the hostile labels tintin_hostile.py's.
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
import os
import re
import shlex
import subprocess
import sys

from tintin_checks import LATE, Checks, run_expecting, shown_since
from tintin_hostile import run_hostile_checks
from tintin_pty import Session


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


if __name__ == "__main__":
    sys.exit(main())

