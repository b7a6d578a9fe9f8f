#!/usr/bin/python3
"""Runs the installed Orca screen reader in this test's session only.

/usr/bin/orca is a launcher around the orca package: it names its process "orca",
and then either refuses to start while another process of that name runs as the
same user, or, with --replace, kills every one of them. Tests that run side by
side (and anybody's own Orca) must not meet that way. This starts the same Orca,
from the same package and with the same settings manager, without that launcher:
its process keeps this script's name, and it touches no other process.

It also writes Orca's debug log (every utterance is a SPEECH OUTPUT line of it) a
line at a time: the launcher opens it fully buffered, so that the last utterances
could wait in the buffer for as long as Orca has nothing more to log.

With VELMORA_ORCA_LOG=speech in the environment the log holds Orca's utterances
and its start-up line alone, and Orca writes nothing else: the full log makes Orca
ask the program for every detail of each event's object so as to write it down,
which a screen reader as its users run it never does. The timing benchmark runs it
so.

Usage: orca_headless.py DEBUG-LOG
"""

import os
import sys


def speech_only(debug):
    """Turns Orca's debug log off but for the lines the tests read."""
    kept = ("SPEECH OUTPUT: ", "ORCA: Starting ATSPI registry")
    write = debug.println

    def println(level, text="", timestamp=False):
        if isinstance(text, str) and text.startswith(kept):
            debug.debugLevel = debug.LEVEL_ALL
            try:
                write(level, text, timestamp)
            finally:
                debug.debugLevel = debug.LEVEL_OFF

    debug.debugLevel = debug.LEVEL_OFF
    debug.println = println


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2

    from orca import debug
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(sys.argv[1], "w", buffering=1, encoding="utf-8")
    if os.environ.get("VELMORA_ORCA_LOG") == "speech":
        speech_only(debug)

    from orca import orca
    manager = orca.getSettingsManager()
    if not manager:
        print("orca_headless.py: Orca's settings manager did not start", file=sys.stderr)
        return 1
    manager.activate(None, {})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    sys.exit(main())
