"""What --list says each spell reads, held against what the spell really reads: a
spell reads an entry exactly when a word in that entry makes it fail, naming that
entry, while the other entry holds a number at which every spell succeeds."""
import json
import re

# The text format's words for the two entries a spell may read.
READS_WORDS = {
    (True, True): "reads the circle level and the casts",
    (True, False): "reads the circle level",
    (False, True): "reads the casts",
    (False, False): "reads no entry",
}


def failing_numbers(command, run, entries, entry_words):
    """The numbers of the spells that fail on `entries`, each naming the entry."""
    _, err, _ = run(command, entries + [f"#{index}" for index in range(48)], "C")
    named = re.compile(r"^velmora-calc: \((\d+)\) [^:]*: " + re.escape(entry_words) + " ", re.M)
    return set(named.findall(err))


def check_list_reads(command, run):
    """Returns the names of the checks that failed."""
    listed = json.loads(run(command, ["--list", "--format", "json"], "C")[0])
    reads_circle = failing_numbers(command, run, ["--circle", "x", "--casts", "3"], 'the circle level "x"')
    reads_casts = failing_numbers(command, run, ["--circle", "20", "--casts", "x"], 'the number of casts "x"')
    failures = []
    if {s["number"] for s in listed if s["reads_circle"]} != reads_circle:
        failures.append("list: reads_circle is true for exactly the spells a word as the circle level fails")
    if {s["number"] for s in listed if s["reads_casts"]} != reads_casts:
        failures.append("list: reads_casts is true for exactly the spells a word as the casts fails")
    words = {line.split(" ", 1)[0]: line for line in run(command, ["--list"], "C")[0].splitlines()}
    # A spell the window's menu leaves out says so after a semicolon.
    if any(not words.get(s["number"], "").split("; ")[0].endswith(
            ", " + READS_WORDS[(s["number"] in reads_circle, s["number"] in reads_casts)]) for s in listed):
        failures.append("list: each line says in words which entries its spell reads")
    return failures
