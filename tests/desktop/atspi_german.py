#!/usr/bin/python3
"""Velmora in German as a screen reader finds it on the AT-SPI bus: the entry
fields, the results, the menus, a failure message and the About window carry
German names, the spell names stay the game's own, and the accessible actions
have German descriptions. Velmora runs under LANGUAGE=de LC_ALL=de_DE.UTF-8.

Run by atspi_e2e_test.sh in place of atspi_walk.py, whose helpers it uses, with
the same arguments and the same READY and PID-FILE handshake.

Usage: atspi_german.py READY PID-FILE VERSION
"""

import pathlib
import sys

import pyatspi

import atspi_walk as at

CAPTIONS = ("Zauber", "Manakosten", "Wirkdauer", "Zauber pro 4 Stunden", "Gesamtzeit")


def results(window):
    return {caption: at.result_value(window, caption) for caption in CAPTIONS}


def walk(velmora, version):
    window = velmora.main_window()
    at.step(f"found {at.describe(window)}")
    circle = at.entry_field(window, "Zirkelstufe")
    at.entry_field(window, "Anzahl der Zauber")
    at.expect("results at start", results(window), {
        "Zauber": "Zauberbeschreibung", "Manakosten": "0", "Wirkdauer": "0",
        "Zauber pro 4 Stunden": "0", "Gesamtzeit": "0"})
    at.step("start: the fields and results have German names")

    bar = at.find_one(window, "the menu bar", lambda n: n.getRole() == pyatspi.ROLE_MENU_BAR)
    names = [child.name for child in at.children(at.fresh(bar)) if child.name]
    at.expect("the menu bar", names, ["Zauber", "Figur", "Über"])
    # Qt's own description of the Press action, from a translation.
    spells = at.menu_child(bar, "Zauber")
    action = spells.queryAction()
    descriptions = [action.getDescription(i) for i in range(action.nActions)]
    if "Zeigt das Menü an" not in descriptions:
        raise at.Failure(f"the Zauber menu's actions are described as {descriptions}")
    at.step(f"menu bar {names}, actions described as {descriptions}")

    at.type_into(circle, "20")
    # The submenus and the spells are the game's names, the same in German.
    at.choose(window, ["Zauber", "Cleric Circle (300's)", "(307) Benediction"])
    at.wait_for("the results of (307) Benediction", lambda: results(window) == {
        "Zauber": "(307) Benediction", "Manakosten": "12", "Wirkdauer": "19",
        "Zauber pro 4 Stunden": "12", "Gesamtzeit": "0"})
    at.step("chose (307) Benediction through the German menu")

    at.type_into(circle, "20.5")
    at.choose(window, ["Zauber", "Cleric Circle (300's)", "(307) Benediction"])
    alert = at.wait_for("a failure message",
                        lambda: velmora.top_level((pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG), "Velmora"))
    texts = at.labels_in(alert)
    at.step(f"failure message: {texts}")
    for wanted in ("Die Zirkelstufe „20.5“ ist keine Zahl.", "Dezimalzahlen werden hier mit Komma geschrieben"):
        if not any(wanted in text for text in texts):
            raise at.Failure(f"the failure message says no {wanted!r}: {texts}")
    ok = at.find_one(alert, 'an "OK" button',
                     lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "OK")
    at.do_action(ok, "Press")
    at.wait_for("the failure message to close",
                lambda: velmora.top_level((pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG), "Velmora") is None)

    about_item = at.wait_for('"Über" on the menu bar', lambda: at.menu_child(bar, "Über"))
    at.do_action(about_item, "Press")
    about = at.wait_for('the window "Über Velmora"',
                        lambda: velmora.top_level((pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME), "Über Velmora"))
    texts = at.labels_in(about)
    at.step(f"About: {texts}")
    for wanted in ("Velmora", f"Version {version}", "Berechnet, wie lange Zauber wirken"):
        if wanted not in texts:
            raise at.Failure(f"the About window shows no {wanted!r}: {texts}")
    ok = at.find_one(about, 'an "OK" button',
                     lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "OK")
    at.do_action(ok, "Press")
    at.wait_for("the About window to close",
                lambda: velmora.top_level((pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME), "Über Velmora") is None)
    velmora.main_window()
    at.step("About closed: the main window is back")


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    ready, pid_file, version = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), sys.argv[3]
    try:
        ready.write_text("listening\n")
        pid = int(at.wait_for(f"the process id in {pid_file}",
                              lambda: pid_file.exists() and pid_file.read_text().strip()))
        walk(at.Velmora(pid), version)
    except at.Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr, flush=True)
        return 1
    print("PASS: Velmora in German on the accessibility bus", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
