#!/usr/bin/python3
"""Walks a running Velmora through the AT-SPI accessibility bus alone, as a
screen-reader user would: finds the fields by their accessible names, types into
them, chooses spells through the menu items' accessible actions, reads the
results, the failure message and the About window, and checks that the main
window comes back unchanged.

Run by atspi_e2e_test.sh, which starts the display and the buses. Like a screen
reader, the client is listening before the application starts: it writes the
file READY once its event listener is registered, and then waits for the file
PID-FILE, which names the process of the Velmora that was started then.
Exits 0 when every step passed, 1 at the first that did not.

Usage: atspi_walk.py READY PID-FILE VERSION
"""

import pathlib
import sys
import time

import pyatspi
from gi.repository import GLib

STEP_TIMEOUT = 10.0

RESULT_CAPTIONS = ("Spell", "Mana / Cast", "Length / Cast", "Casts / 4 Hours", "Total Time")


class Failure(Exception):
    pass


def step(text):
    print(f"-- {text}", flush=True)


class Announcements:
    """The accessible-description changes the application sends: after a choice the
    field that gets the focus back carries the spoken result sentence as its
    description, which is what a screen reader reads with it."""

    def __init__(self):
        self.heard = []
        pyatspi.Registry.registerEventListener(self._hear, "object:property-change:accessible-description")

    def _hear(self, event):
        if event.source is not None:
            self.heard.append(event.source.description)

    def forget(self):
        self.heard.clear()


def deliver_events():
    """Hands the events that have arrived to the listeners (libatspi dispatches them
    from the GLib main loop, which this client runs only here)."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(description, probe, timeout=STEP_TIMEOUT):
    """Polls probe() until it returns something true, and returns that."""
    deadline = time.monotonic() + timeout
    problem = None
    while True:
        deliver_events()
        try:
            value = probe()
            if value:
                return value
        except Failure as error:
            problem = error
        except Exception as error:  # a node can vanish between two calls while windows change
            problem = error
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:.0f} s waiting for {description}"
                          + (f": {problem}" if problem else ""))
        time.sleep(0.05)


def fresh(node):
    """The node with what libatspi cached about it and its subtree forgotten: this
    client runs no event loop, so the cache is never told of changes."""
    node.clearCache()
    return node


def children(node):
    return [child for child in node if child is not None]


def descendants(node):
    stack = [node]
    while stack:
        current = stack.pop()
        yield current
        stack.extend(reversed(children(current)))


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def describe(node):
    return f"[{node.getRoleName()}] {node.name!r}"


class Velmora:
    """What the accessibility tree shows of the Velmora process with the given pid."""

    def __init__(self, pid):
        self.pid = pid
        self.app = wait_for(f"an application with process id {pid} on the accessibility bus", self._find_app)
        step(f"found {describe(self.app)} on the bus")

    def _find_app(self):
        desktop = fresh(pyatspi.Registry.getDesktop(0))
        for app in children(desktop):
            if app.get_process_id() == self.pid:
                return app
        return None

    def top_level(self, roles, name):
        """The showing top-level window of one of the roles with exactly that name."""
        for window in children(fresh(self.app)):
            if window.getRole() in roles and window.name == name and showing(window):
                return window
        return None

    def shown_windows(self):
        return [describe(w) for w in children(fresh(self.app)) if showing(w)]

    def main_window(self):
        return wait_for('the main window "Velmora"',
                        lambda: self.top_level((pyatspi.ROLE_FRAME,), "Velmora"))


def find_one(root, description, predicate):
    matches = [node for node in descendants(fresh(root)) if predicate(node)]
    if len(matches) != 1:
        raise Failure(f"{len(matches)} nodes are {description}: {[describe(m) for m in matches]}")
    return matches[0]


def entry_field(window, name):
    field = find_one(window, f'an entry field named "{name}"',
                     lambda n: n.name == name and n.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY))
    if not field.getState().contains(pyatspi.STATE_EDITABLE):
        raise Failure(f"{describe(field)} is not editable")
    return field


def field_text(field):
    return fresh(field).queryText().getText(0, -1)


def labelled_by(node):
    """The names of the labels that label node, without their colons."""
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                names.append(relation.getTarget(i).name.rstrip(":").strip())
    return names


def result_value(window, caption):
    """The value a screen reader reads for a result: the name of the label that its
    caption labels, which is the value alone."""

    def is_result(node):
        return node.getRole() == pyatspi.ROLE_LABEL and showing(node) and caption in labelled_by(node)

    return find_one(window, f'the result labelled "{caption}"', is_result).name


def results(window):
    return {caption: result_value(window, caption) for caption in RESULT_CAPTIONS}


def wait_for_results(window, expected):
    def matches():
        current = results(window)
        return current if all(current[k] == v for k, v in expected.items()) else None

    try:
        return wait_for(f"the results {expected}", matches)
    except Failure:
        raise Failure(f"results {results(window)}, wanted {expected}") from None


def do_action(node, name):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if name not in names:
        raise Failure(f"{describe(node)} has no action {name!r}, only {names}")
    if not action.doAction(names.index(name)):
        raise Failure(f"{describe(node)} refused the action {name!r}")


def menu_child(menu, name):
    """The showing menu item called name under menu (inside its popup)."""
    for node in descendants(fresh(menu)):
        if node is not menu and node.name == name and node.getRole() in (
                pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU) and showing(node):
            return node
    return None


def open_popups(menu):
    return [node for node in descendants(fresh(menu))
            if node.getRole() == pyatspi.ROLE_POPUP_MENU and showing(node)]


def choose(window, path):
    """Opens each menu of path in turn with ShowMenu and presses its last item. A
    choice closes the menus, as a click or Enter on the item does: a menu left open
    would keep the keyboard and float over the next window."""
    bar = find_one(window, "the menu bar", lambda n: n.getRole() == pyatspi.ROLE_MENU_BAR)
    top = wait_for(f'"{path[0]}" on the menu bar', lambda: menu_child(bar, path[0]))
    menu = top
    for name in path[1:]:
        do_action(menu, "ShowMenu")
        menu = wait_for(f'the menu item "{name}" shown', lambda m=menu, n=name: menu_child(m, n))
    do_action(menu, "Press")
    step(f"chose {' > '.join(repr(p) for p in path)}")
    try:
        wait_for("the menus to close after the choice", lambda: not open_popups(top))
    except Failure:
        raise Failure(f"after pressing {path[-1]!r} the menus stay open: "
                      f"{len(open_popups(top))} popup menus still showing under {path[0]!r}") from None


def type_into(field, text):
    fresh(field).queryEditableText().setTextContents(text)
    wait_for(f"{describe(field)} to hold {text!r}", lambda: field_text(field) == text)


def expect(what, actual, wanted):
    if actual != wanted:
        raise Failure(f"{what}: {actual!r}, wanted {wanted!r}")


def check_fields(window, circle, casts, shown):
    expect("Circle Level", field_text(entry_field(window, "Circle Level")), circle)
    expect("Casts", field_text(entry_field(window, "Casts")), casts)
    expect("results", results(window), shown)


def labels_in(window):
    return [node.name for node in descendants(fresh(window))
            if node.getRole() == pyatspi.ROLE_LABEL and node.name]


def walk(velmora, announcements, version):
    window = velmora.main_window()
    step(f"found {describe(window)}")
    circle = entry_field(window, "Circle Level")
    casts = entry_field(window, "Casts")

    start = {"Spell": "Spell Description", "Mana / Cast": "0", "Length / Cast": "0",
             "Casts / 4 Hours": "0", "Total Time": "0"}
    check_fields(window, "0", "0", start)
    step("start: both fields and all four results read 0, the description \"Spell Description\"")

    type_into(circle, "20")
    type_into(casts, "3")
    step("typed circle level 20 and casts 3")
    expect("results after typing alone", results(window), start)

    announcements.forget()
    choose(window, ["Spells", "Cleric Circle (300's)", "(307) Benediction"])
    benediction = {"Spell": "(307) Benediction", "Mana / Cast": "12", "Length / Cast": "19",
                   "Casts / 4 Hours": "12", "Total Time": "58"}
    wait_for_results(window, benediction)
    step(f"read {benediction}")
    spoken = "(307) Benediction: mana 12, 19 minutes a cast, 12 casts in 4 hours, 58 minutes in all"
    try:
        wait_for("the result sentence announced", lambda: spoken in announcements.heard, timeout=5)
    except Failure:
        raise Failure(f"announced {announcements.heard}, wanted {spoken!r}") from None
    step(f"announced {spoken!r}")

    # The menu caption keeps its trailing blank; the description differs from it.
    choose(window, ["Spells", "Minor Spirit (100's)", "(104) Disease Resist "])
    disease = wait_for_results(window, {"Spell": "(104) Resist Disease"})
    step(f"read {disease}")

    type_into(circle, "twenty")
    choose(window, ["Spells", "Cleric Circle (300's)", "(307) Benediction"])
    alert = wait_for("a failure message",
                     lambda: velmora.top_level((pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG), "Velmora"))
    texts = labels_in(alert)
    step(f"failure message {describe(alert)}: {texts}")
    if not any('"twenty"' in t and "circle level" in t.lower() for t in texts):
        raise Failure(f"the failure message does not name the circle level and quote \"twenty\": {texts}")
    check_fields(window, "twenty", "3", disease)
    step("every field unchanged under the message")

    ok = find_one(alert, 'an "OK" button', lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "OK")
    do_action(ok, "Press")
    wait_for("the failure message to close",
             lambda: velmora.top_level((pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG), "Velmora") is None)
    check_fields(window, "twenty", "3", disease)
    # Back in the field to fix, with its text selected so that typing replaces it.
    wait_for("the focus back in Circle Level",
             lambda: fresh(circle).getState().contains(pyatspi.STATE_FOCUSED))
    selection = fresh(circle).queryText().getSelection(0)
    expect("selection in Circle Level", (selection[0], selection[1]), (0, len("twenty")))
    step("message dismissed: every field unchanged, Circle Level focused with its text selected")

    shown_before = results(window)
    bar = find_one(window, "the menu bar", lambda n: n.getRole() == pyatspi.ROLE_MENU_BAR)
    about_item = wait_for('"About" on the menu bar', lambda: menu_child(bar, "About"))
    do_action(about_item, "Press")
    about = wait_for('the window "About Velmora"',
                     lambda: velmora.top_level((pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME), "About Velmora"))
    wait_for("the main window to hide", lambda: velmora.top_level((pyatspi.ROLE_FRAME,), "Velmora") is None)
    texts = labels_in(about)
    step(f"About: {texts}")
    for wanted in ("Velmora", f"Version {version}"):
        if wanted not in texts:
            raise Failure(f"the About window shows no {wanted!r}: {texts}")

    ok = find_one(about, 'an "OK" button', lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "OK")
    do_action(ok, "Press")
    wait_for("the About window to close",
             lambda: velmora.top_level((pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME), "About Velmora") is None)
    window = velmora.main_window()
    check_fields(window, "twenty", "3", shown_before)
    step("About closed: the main window is back with the same texts")
    step(f"windows shown: {velmora.shown_windows()}")


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    ready, pid_file, version = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), sys.argv[3]
    try:
        announcements = Announcements()
        ready.write_text("listening\n")
        pid = int(wait_for(f"the process id in {pid_file}",
                           lambda: pid_file.exists() and pid_file.read_text().strip()))
        walk(Velmora(pid), announcements, version)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr, flush=True)
        return 1
    print("PASS: the accessibility walk", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
