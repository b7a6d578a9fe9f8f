#!/usr/bin/env python3
"""Runs two builds of number_differential with the same arguments and compares what
they print line by line: the first differences are shown and the run fails.

Usage: number_differential.py REFERENCE TESTED ARGUMENT...
(a command's words joined by "|")"""

import itertools
import subprocess
import sys


def run(command, arguments):
    done = subprocess.run(command.split("|") + arguments, capture_output=True, text=True, check=False)
    if done.returncode != 0:
        sys.exit(f"{command}: exit status {done.returncode}: {done.stderr}")
    return done.stdout.splitlines()


def main():
    reference, tested, arguments = sys.argv[1], sys.argv[2], sys.argv[3:]
    want, got = run(reference, arguments), run(tested, arguments)
    differences = [(n, a, b) for n, (a, b) in enumerate(itertools.zip_longest(want, got), 1) if a != b]
    for n, a, b in differences[:20]:
        print(f"line {n}: reference {a!r}, tested {b!r}")
    if differences or not want:
        sys.exit(f"{len(differences)} of {len(want)} lines differ" if want else "no output")
    print(f"{len(want)} conversions agree")


if __name__ == "__main__":
    main()
