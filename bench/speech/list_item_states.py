#!/usr/bin/python3
"""Prints the AT-SPI state set of every list item and menu item of one program on
the accessibility bus, as a screen reader reads them through libatspi, and checks
what Qt 6.4's bridge is known to answer: every list item transient, whatever it
reports itself, and no menu item transient.

Usage: list_item_states.py APPLICATION-NAME
Exit status: 0 when the states are as described, 1 when they are not, 2 when the
program is not on the bus.
"""

import sys
import time

import pyatspi

ROLES = {pyatspi.ROLE_LIST_ITEM: "list item", pyatspi.ROLE_MENU_ITEM: "menu item"}


def application(name, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


def items(node, container=""):
    """(container's name, role, name, states) of each list and menu item under node."""
    role = node.getRole()
    if role in ROLES:
        states = sorted(pyatspi.stateToString(s) for s in node.getState().getStates())
        yield container, ROLES[role], node.name, states
    container = node.name or node.getRoleName()
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from items(child, container)


def main():
    app = application(sys.argv[1])
    if app is None:
        print(f"no application {sys.argv[1]!r} on the accessibility bus", file=sys.stderr)
        return 2
    found = list(items(app))
    wrong = []
    for container, role, name, states in found:
        print(f"{container:12} {role:10} {name!r:14} {' '.join(states)}")
        transient = "transient" in states
        if transient != (role == "list item"):
            wrong.append(f"{role} {name!r} is {'' if transient else 'not '}transient")
    rows = [f for f in found if f[1] == "list item"]
    if len(rows) < 5 or not any(f[1] != "list item" for f in found):
        wrong.append(f"found {len(rows)} list items and {len(found) - len(rows)} menu items")
    for line in wrong:
        print(f"unexpected: {line}", file=sys.stderr)
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
