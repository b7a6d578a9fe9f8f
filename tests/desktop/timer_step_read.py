"""Starts a 60 s timer in Velmora's Track a Cast window, sets Velmora's wall clock
back or on 20 s into it, and measures through the accessibility bus when its end
is shown as the Timers window's last alert.

Velmora runs under libfaketime with its monotonic clocks untouched (CLOCK_MONOTONIC
and CLOCK_BOOTTIME), so a new offset in the file is a clock step and nothing else:
what the user or a time service does by setting the date and time.

    timer_step_read.py OFFSET_FILE LABEL STEP_SECONDS

Types LABEL into the open Track a Cast window and presses Return; 20 s later
writes STEP_SECONDS to the offset file. Exits 1 unless the only alert of the timer
is its end, not said as late, 60 s +- 1 s after Return, measured on this script's
own monotonic clock.
"""
import re
import subprocess
import sys
import time

from timer_wake_read import last_alert, velmora, write_offset

LENGTH = 60.0
MARGIN = 1.0
STEP_AT = 20.0


def main():
    offset_file, label, step = sys.argv[1], sys.argv[2], int(sys.argv[3])
    ended = re.compile(rf"^Last alert: \(919\) Wizard Shield for {re.escape(label)}: all casts ended$")
    subprocess.run(["xdotool", "type", "--delay", "50", label], check=True)
    time.sleep(0.3)
    subprocess.run(["xdotool", "key", "Return"], check=True)
    started = time.monotonic()
    stepped = False
    text = None
    while time.monotonic() - started < LENGTH + 10:
        if not stepped and time.monotonic() - started >= STEP_AT:
            write_offset(offset_file, step)
            stepped = True
            print(f"-- wall clock set {step:+d} s at {time.monotonic() - started:.2f} s")
        text = last_alert(velmora())
        if text and f" for {label}:" in text:
            break
        time.sleep(0.05)
    took = time.monotonic() - started
    if not text or f" for {label}:" not in text:
        print(f"FAIL: no alert for {label} within {LENGTH + 10:.0f} s; the last alert is {text!r}")
        return 1
    print(f"-- {text!r} at {took:.2f} s")
    if not ended.search(text):
        print(f"FAIL: the first alert of the timer is not its end on time: {text!r}")
        return 1
    if abs(took - LENGTH) > MARGIN:
        print(f"FAIL: the 60 s timer ended at {took:.2f} s, not 60 s +- {MARGIN:.0f} s")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
