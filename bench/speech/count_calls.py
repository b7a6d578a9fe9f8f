#!/usr/bin/python3
"""Counts the method calls on the accessibility bus in given moments, from a log
of dbus-monitor: the questions a screen reader asked the program (and the keys it
was told of) between a key's press and its first words.

Each line of MOMENTS is "NAME FROM TO", FROM and TO in seconds since local
midnight (the clock of press_key.py and of Orca's log). Prints, for each NAME,
the median count of its moments and, for the moment of that median, the count of
each method (Get is counted by the property it reads).

Usage: count_calls.py MONITOR-LOG MOMENTS
"""

import collections
import datetime
import re
import statistics
import sys

CALL = re.compile(r"^method call time=(\S+) .* member=(\S+)$")
STRING = re.compile(r'^\s+string "(.*)"$')


def since_midnight(stamp):
    moment = datetime.datetime.fromtimestamp(float(stamp))
    return moment.hour * 3600 + moment.minute * 60 + moment.second + moment.microsecond / 1e6


def calls(log):
    """(time, method) of each method call in the log, in order."""
    found = []
    pending = None
    with open(log, errors="replace") as lines:
        for line in lines:
            if not line.startswith((" ", "\t")):
                if pending:
                    found.append(pending[:2])
                match = CALL.match(line.rstrip("\n"))
                pending = [since_midnight(match.group(1)), match.group(2), 0] if match else None
            elif pending and pending[1] == "Get":
                # Get's arguments: the interface, then the property.
                match = STRING.match(line)
                if match:
                    pending[2] += 1
                    if pending[2] == 2:
                        pending[1] = "Get " + match.group(1)
    if pending:
        found.append(pending[:2])
    return found


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    every = calls(sys.argv[1])
    moments = collections.defaultdict(list)
    with open(sys.argv[2]) as lines:
        for line in lines:
            name, start, end = line.split()
            methods = collections.Counter(m for t, m in every if float(start) <= t <= float(end))
            moments[name].append(methods)
    for name, counted in moments.items():
        totals = [sum(c.values()) for c in counted]
        middle = statistics.median_low(totals)
        median = counted[totals.index(middle)]
        detail = ", ".join("%s %d" % item for item in median.most_common())
        print("%s: %s calls (median of %d; each: %s)\n    %s" % (
            name, middle, len(totals), " ".join(map(str, totals)), detail))
    return 0


if __name__ == "__main__":
    sys.exit(main())
