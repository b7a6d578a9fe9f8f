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

Usage: orca_headless.py DEBUG-LOG
"""

import sys


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2

    from orca import debug
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(sys.argv[1], "w", buffering=1, encoding="utf-8")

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
