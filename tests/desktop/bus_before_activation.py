#!/usr/bin/python3
"""Reads a dbus-monitor record of the accessibility bus and prints what the
program told the screen reader between the start of the record and the first
activation of one of its windows, one line each: "showing PATH" for an object's
showing, "focus PATH" for a focus, then "activate PATH" for the window. Orca works
through each of these before it reads the window it comes to. After that, each
focus to the end of the record: "focus-after PATH".

Usage: bus_before_activation.py RECORD
"""

import re
import sys

SIGNAL = re.compile(r"^signal time=\S+ sender=(\S+) -> destination=.* path=([^;]+); "
                    r"interface=org\.a11y\.atspi\.Event\.(\w+); member=(\w+)")


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    lines = open(sys.argv[1], encoding="utf-8", errors="replace").read().split("\n")
    activated = False
    for number, line in enumerate(lines):
        match = SIGNAL.match(line)
        if not match:
            continue
        _, path, interface, member = match.groups()
        if interface == "Window" and member == "Activate" and not activated:
            print("activate", path)
            activated = True
        elif interface == "Focus":
            print("focus-after" if activated else "focus", path)
        elif activated:
            continue
        elif interface == "Object" and member == "StateChanged":
            state = lines[number + 1].strip() if number + 1 < len(lines) else ""
            detail = lines[number + 2].strip() if number + 2 < len(lines) else ""
            if state == 'string "showing"' and detail == "int32 1":
                print("showing", path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
