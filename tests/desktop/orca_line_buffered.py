#!/usr/bin/python3
"""Runs the installed Orca with its debug log written line by line.

Orca writes its debug log (--debug-file FILE) through an ordinary buffered file,
so the last utterances can sit in the buffer for as long as Orca has nothing more
to log. A test that reads what Orca said needs every line at once: this starts
/usr/bin/orca unchanged, with only the opening of that one file made line-buffered.

Usage: orca_line_buffered.py ORCA-ARGUMENTS... --debug-file=FILE
"""

import builtins
import runpy
import sys

ORCA = "/usr/bin/orca"


def main():
    log = None
    for argument in sys.argv[1:]:
        if argument.startswith("--debug-file="):
            log = argument.split("=", 1)[1]
    if log is None:
        print(__doc__, file=sys.stderr)
        return 2

    plain_open = builtins.open

    def line_buffered_open(file, mode="r", *args, **kwargs):
        if file == log and "w" in mode and not args and "buffering" not in kwargs:
            kwargs["buffering"] = 1
        return plain_open(file, mode, *args, **kwargs)

    builtins.open = line_buffered_open
    sys.argv = [ORCA] + sys.argv[1:]
    runpy.run_path(ORCA, run_name="__main__")
    return 0


if __name__ == "__main__":
    sys.exit(main())
