#!/usr/bin/env python3
"""velmora-calc --character and --spell-up on real files: what each hostile or
damaged characters file gives (a usage error saying where and why, and nothing on
standard output), and a character's round against the same spells chosen one by one.

    characters_test.py VELMORA_CALC
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

CALC = sys.argv[1]
HELP = "Try 'velmora-calc --help' for more information.\n"
GOOD = {"format": "velmora-characters", "version": 1, "characters": [
    {"name": "Ann", "circle": "20", "casts": "3", "spellUp": ["101", "140", "307", "919"]},
    {"name": "Bob", "circle": "-20", "casts": "2", "spellUp": ["101", "307"]},
    {"name": "Cy", "circle": "20", "casts": "3"},
]}
failures = []


def run(args, config_home):
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LC_ALL": "C", "XDG_CONFIG_HOME": config_home}
    done = subprocess.run([CALC] + args, env=env, capture_output=True, text=True, timeout=30)
    return done.stdout, done.stderr, done.returncode


def check(name, got, expected):
    if got != expected:
        failures.append(f"{name}:\n  got      {got!r}\n  expected {expected!r}")


def home_with(make):
    """A config home whose velmora/ folder `make` fills in; returns its path."""
    home = tempfile.mkdtemp(prefix="velmora-characters-")
    folder = os.path.join(home, "velmora")
    os.mkdir(folder, 0o700)
    make(home, folder, os.path.join(folder, "characters.json"))
    return home


def write_good(_home, _folder, path):
    with open(path, "w", encoding="utf-8") as out:
        json.dump(GOOD, out)


def text(content):
    def make(_home, _folder, path):
        with open(path, "wb") as out:
            out.write(content)
    return make


def symlinked_file(home, _folder, path):
    target = os.path.join(home, "elsewhere.json")
    write_good(home, None, target)
    os.symlink(target, path)


def symlinked_folder(home, folder, _path):
    real = os.path.join(home, "real")
    os.rename(folder, real)
    write_good(home, None, os.path.join(real, "characters.json"))
    os.symlink(real, folder)


def open_to_all(home, folder, path):
    write_good(home, folder, path)
    os.chmod(folder, 0o777)


def another_users(home, folder, path):
    write_good(home, folder, path)
    os.chown(path, 65534, 65534)


# (name, make the folder, stderr after "velmora-calc: ", or None for success)
WHERE = "the characters file '{path}'"
HOSTILE = [
    ("no velmora folder", lambda home, folder, path: os.rmdir(folder),
     "cannot read " + WHERE + ": its folder: no such file; characters are made in the Velmora window or page"),
    ("no file", lambda *_: None,
     "cannot read " + WHERE + ": no such file; characters are made in the Velmora window or page"),
    ("the file a symbolic link", symlinked_file,
     "cannot read " + WHERE + ": it is a symbolic link, which is never followed; characters are made in the "
     "Velmora window or page"),
    ("the folder a symbolic link", symlinked_folder,
     "cannot read " + WHERE + ": its folder is a symbolic link or no folder, which is never followed; "
     "characters are made in the Velmora window or page"),
    ("the folder writable by all", open_to_all,
     "cannot read " + WHERE + ": its folder belongs to another user or others may write to it; characters are "
     "made in the Velmora window or page"),
    ("a FIFO at the file's place", lambda home, folder, path: os.mkfifo(path),
     "cannot read " + WHERE + ": it is not a regular file; characters are made in the Velmora window or page"),
    ("a folder at the file's place", lambda home, folder, path: os.mkdir(path),
     "cannot read " + WHERE + ": it is not a regular file; characters are made in the Velmora window or page"),
    ("cut short", text(json.dumps(GOOD).encode()[:50]),
     "cannot read " + WHERE + ": it is damaged (not well-formed JSON in UTF-8)"),
    ("not UTF-8", text(json.dumps(GOOD).replace("Ann", "A\\u00e4nn").encode().replace(b"\\u00e4", b"\xe4")),
     "cannot read " + WHERE + ": it is damaged (not well-formed JSON in UTF-8)"),
    ("another program's JSON", text(b'{"characters": []}'),
     "cannot read " + WHERE + ": it is not a Velmora characters file"),
    ("a later version", text(json.dumps(dict(GOOD, version=2)).encode()),
     "cannot read " + WHERE + ": a later version of Velmora wrote it"),
    ("far too large", text(b" " * (600 * 1024)), "cannot read " + WHERE + ": it is larger than a characters file can be; "
     "characters are made in the Velmora window or page"),
    ("empty: no character", text(b""), "no character 'Ann' in " + WHERE + "; its characters: none"),
]
if os.geteuid() == 0:
    HOSTILE.append(("the file another user's", another_users,
                    "cannot read " + WHERE + ": it belongs to another user; characters are made in the Velmora "
                    "window or page"))

homes = []
for name, make, message in HOSTILE:
    home = home_with(make)
    homes.append(home)
    path = os.path.join(home, "velmora", "characters.json")
    check(name, run(["--character", "Ann", "307"], home),
          ("", "velmora-calc: " + message.format(path=path) + "\n" + HELP, 2))

home = home_with(write_good)
homes.append(home)
# The round is the same spells chosen one by one at the character's entries, then
# its sentence; the options still override the character's entries.
singles, _, _ = run(["--circle", "20", "--casts", "3", "101", "140", "307", "919"], home)
check("the round against single choices", run(["--character", "Ann", "--spell-up"], home),
      (singles + "Spell-up for Ann: 4 spells, mana 72 in all; first to end (919) Wizard Shield in 1 minute\n", "", 0))
check("a name in other capitals", run(["--character", "aNN", "--circle", "30", "307"], home)[0],
      run(["--circle", "30", "--casts", "3", "307"], home)[0])
round_json = json.loads(run(["--character", "Ann", "--spell-up", "--format", "json"], home)[0])
check("json: the round's figures", (round_json["mana_in_all"], round_json["end_order"], len(round_json["spells"])),
      ("72", ["919", "140", "307", "101"], 4))
tintin = run(["--character", "Ann", "--spell-up", "--format", "tintin"], home)[0]
check("tintin: every spell's timers labelled with the character",
      [line.split("}")[0] for line in tintin.splitlines() if line.endswith("{kill}")],
      ["#class {velmora 101 Ann", "#class {velmora 140 Ann", "#class {velmora 307 Ann", "#class {velmora 919 Ann"])
check("tintin: the round's sentence shown", tintin.splitlines()[-1],
      "#showme {Spell-up for Ann: 4 spells, mana 72 in all\\; first to end (919) Wizard Shield in 1 minute}")
out, err, status = run(["--character", "Bob", "--spell-up"], home)
check("a failing spell: said, and the rest computed",
      (out.splitlines()[-1], status),
      ("Spell-up for Bob: 2 spells, mana 1 in all; first to end (307) Benediction in 6 minutes; (101) Spirit "
       "Warding I cannot be computed: (101) Spirit Warding I has no casts per 4 hours at circle level -20: its "
       "length per cast is 0 minutes.", 1))
check("no spell-up", run(["--character", "Cy", "--spell-up"], home),
      ("", "velmora-calc: character 'Cy' has no spell-up; choose its spells in the Velmora window or page\n" + HELP,
       2))
check("--spell-up alone", run(["--spell-up"], home),
      ("", "velmora-calc: --spell-up is a character's: give --character NAME with it\n" + HELP, 2))
check("--spell-up with a spell", run(["--character", "Ann", "--spell-up", "307"], home),
      ("", "velmora-calc: --spell-up computes the character's spell-up; give no spell with it\n" + HELP, 2))

for home in homes:
    for root, dirs, _ in os.walk(home):
        for d in dirs:
            os.chmod(os.path.join(root, d), 0o700, follow_symlinks=False) if not os.path.islink(os.path.join(root, d)) else None
    shutil.rmtree(home)
if failures:
    print("\n".join(failures))
    sys.exit(1)
print(f"{len(HOSTILE)} hostile files and the round's calls: as expected")
