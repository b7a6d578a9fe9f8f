"""Moves Velmora's wall clock on as a machine's suspend does, and reads how soon its
Timers window shows the alert that came meanwhile, through the accessibility bus.

Velmora runs with suspend_clock.cpp's library loaded first: a jump of the offset
file is exactly what a process sees of a suspend, a wall clock and CLOCK_BOOTTIME
that jumped together while CLOCK_MONOTONIC (and every QTimer) stood still.

    timer_wake_read.py OFFSET_FILE (SECONDS PATTERN)...

For each pair: writes the offset, waits up to 5 s for the Timers window's last
alert to match the regular expression, and prints how long it took. Exits 1 when
an alert does not come, or comes later than 2 s after the jump.
"""
import os
import re
import sys
import time

import pyatspi

LONGEST = 2.0


def velmora():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "velmora":
            return app
    return None


def last_alert(node, depth=0):
    if node is None or depth > 12:
        return None
    try:
        if node.getRoleName() == "label" and node.name.startswith("Last alert: "):
            return node.name
        for child in node:
            found = last_alert(child, depth + 1)
            if found:
                return found
    except Exception:  # an object gone while it is read: read again next time
        return None
    return None


def write_offset(path, seconds):
    with open(path + ".new", "w", encoding="ascii") as f:
        f.write(f"{int(seconds):+d}\n")
    os.replace(path + ".new", path)


def main():
    offset_file = sys.argv[1]
    pairs = sys.argv[2:]
    for seconds, pattern in zip(pairs[0::2], pairs[1::2]):
        write_offset(offset_file, seconds)
        jumped = time.monotonic()
        text = None
        while time.monotonic() - jumped < 5.0:
            text = last_alert(velmora())
            if text and re.search(pattern, text):
                break
            time.sleep(0.05)
        took = time.monotonic() - jumped
        if not text or not re.search(pattern, text):
            print(f"FAIL: after the clock moved on {seconds} s, the last alert is {text!r}, not /{pattern}/")
            return 1
        print(f"-- clock moved on {seconds} s: {text!r} after {took:.2f} s")
        if took > LONGEST:
            print(f"FAIL: the alert came {took:.2f} s after waking, more than {LONGEST} s")
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
