#!/usr/bin/python3
"""The page's characters in a real browser engine: a character made and given a
spell-up by the keyboard, kept over a reload in the browser's storage, its round's
sentence against velmora-calc's for the file the page saves, and a file in the
window's format opened, in English and in German.

Usage: characters_page_test.py --engine ENGINE --site DIR --calc COMMAND --modules NODE_MODULES --ts DE_TS
(COMMAND: velmora-calc's words joined by "|", run with XDG_CONFIG_HOME set)
Exits 0 when every check holds, 1 when one does not, 77 when the browser is missing."""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import engines  # noqa: E402

# A file as the window and velmora-calc write it: Bob's first spell fails at his level.
WINDOW_FILE = {"format": "velmora-characters", "version": 1, "characters": [
    {"name": "Bob", "circle": "-20", "casts": "2", "spellUp": ["101", "307"]},
    {"name": "Cy", "circle": "20", "casts": "3"},
]}
ANN_SPELLS = ["101", "140", "307", "919"]

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL " + what, file=sys.stderr)
    return condition


def wait_for(driver, script, what, timeout=20):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = driver.execute_script(script)
        if value:
            return value
        time.sleep(0.05)
    raise RuntimeError(f"{driver.engine}: never {what}")


def calc_round(command, file_text, name):
    """velmora-calc's last line for --character NAME --spell-up over this file."""
    home = tempfile.mkdtemp(prefix="velmora-page-characters-")
    try:
        os.mkdir(os.path.join(home, "velmora"), 0o700)
        with open(os.path.join(home, "velmora", "characters.json"), "w", encoding="utf-8") as out:
            out.write(file_text)
        run = subprocess.run(command + ["--character", name, "--spell-up"], capture_output=True, text=True,
                             env=dict(os.environ, XDG_CONFIG_HOME=home, LC_ALL="C"), check=False)
        if run.returncode not in (0, 1):
            raise RuntimeError(f"velmora-calc failed: {run.stderr}")
        return run.stdout.splitlines()[-1]
    finally:
        shutil.rmtree(home)


def german_sentence(ts_file, english):
    """The English round sentence's parts in the German of the .ts file."""
    root = ElementTree.parse(ts_file).getroot()
    german = {}
    for context in root.iter("context"):
        if context.findtext("name") == "SpellUpSentence":
            for message in context.iter("message"):
                forms = [f.text for f in message.iter("numerusform")] or [message.findtext("translation")]
                german[message.findtext("source")] = forms[-1]
    return german


SAY = """
const done = arguments[arguments.length - 1];
document.getElementById('announcement').replaceChildren();
document.getElementById('mnuSayRound').click();
setTimeout(() => done(document.getElementById('announcement').textContent), 0);
"""
# The file the page downloads: the link it clicks is caught and its Blob read back.
SAVE = """
const done = arguments[arguments.length - 1];
const click = HTMLAnchorElement.prototype.click;
HTMLAnchorElement.prototype.click = function () {
  HTMLAnchorElement.prototype.click = click;
  fetch(this.href).then((r) => r.text()).then((text) => done([this.download, text]));
};
document.getElementById('mnuSaveFile').click();
"""
# A file handed to the page's file field as a user's choice of it would be.
OPEN = """
const [text, name] = arguments;
const transfer = new DataTransfer();
transfer.items.add(new File([text], name, { type: 'application/json' }));
const field = document.getElementById('filCharacters');
field.files = transfer.files;
field.dispatchEvent(new Event('change'));
"""
MENU_NAMES = "return [...document.querySelectorAll('[data-character]')].map((i) => i.textContent)"


def character_menu_key(driver, key):
    """Alt with the Character menu's access key (its language's), then an item's."""
    from selenium.webdriver.common.keys import Keys
    menu_key = driver.execute_script("return mnuCharacter.dataset.key")
    engines.keys(driver).key_down(Keys.ALT).send_keys(menu_key).key_up(Keys.ALT).perform()
    engines.keys(driver).send_keys(key).perform()


def test(args, language):
    from selenium.webdriver.common.keys import Keys

    query = "?lang=de" if language == "de" else ""
    with engines.session(args.engine, args.site, args.modules) as (site, driver):
        where = f"{args.engine} {language}"
        driver.get(site.url + query)
        engines_wait(driver)
        # A player who never makes a character has nothing stored.
        engines.keys(driver).send_keys("20").send_keys(Keys.TAB).send_keys("3").perform()
        driver.execute_script("document.querySelector('[data-index]').click()")
        wait_for(driver, "return announcement.textContent", "said the choice")
        check(driver.execute_script("return localStorage.length === 0 && !msgFailure.open"),
              f"{where}: storage before any character")
        character_menu_key(driver, "n")
        wait_for(driver, "return document.getElementById('dlgCharacterName').open", "opened the name dialog")
        engines.keys(driver).send_keys("   ").send_keys(Keys.ENTER).perform()
        problem = driver.execute_script("return [dlgCharacterName.open, lblNameProblem.textContent]")
        check(problem[0] and "40" in problem[1], f"{where}: a blank name refused in the dialog {problem}")
        driver.execute_script("txtCharacterName.value = ''")
        engines.keys(driver).send_keys("Ann").send_keys(Keys.ENTER).perform()
        check(wait_for(driver, "return document.title === 'Velmora \u2013 Ann'", "named the page after Ann"),
              f"{where}: the title names the character")

        # The spell-up by the keyboard: each spell's box in turn, Space on Ann's.
        character_menu_key(driver, "s")
        wait_for(driver, "return dlgSpellUp.open", "opened the spell-up dialog")
        labels = driver.execute_script("return [...lstSpellUp.querySelectorAll('label')].map((l) => l.textContent)")
        menu = driver.execute_script(
            "return [...document.querySelectorAll('#mnuSpellS-menu [data-index]')].map((i) => i.textContent)")
        check([label.strip().startswith(item.strip()) for label, item in zip(labels, menu)] == [True] * len(menu)
              and len(labels) == len(menu),
              f"{where}: the dialog's spells are the Spells menu's, in its order")
        for label in labels:
            if any(label.strip().startswith(f"({number})") for number in ANN_SPELLS):
                engines.keys(driver).send_keys(Keys.SPACE).perform()
            engines.keys(driver).send_keys(Keys.TAB).perform()
        checked = driver.execute_script("return lstSpellUp.querySelectorAll('input:checked').length")
        check(checked == 4, f"{where}: four spells checked by the keyboard, {checked}")
        driver.execute_script("cmdSpellUpOK.click()")

        wait_for(driver, "return !dlgSpellUp.open", "closed the spell-up dialog")
        driver.get(site.url + query)
        engines_wait(driver)
        check(driver.execute_script(MENU_NAMES) == ["Ann"] and driver.title == "Velmora \u2013 Ann"
              and driver.execute_script("return [txtCircle.value, txtCasts.value]") == ["20", "3"],
              f"{where}: Ann and her entries kept over a reload")
        said = driver.execute_async_script(SAY)
        name, saved = driver.execute_async_script(SAVE)
        check(name == "characters.json" and json.loads(saved)["characters"][0]["spellUp"] == ANN_SPELLS,
              f"{where}: the saved file {name!r} {saved!r}")
        calc_said = calc_round(args.calc, saved, "Ann")
        if language == "en":
            check(said == calc_said, f"{where}: the page's round {said!r} against velmora-calc's {calc_said!r}")
        else:
            german = german_sentence(args.ts, calc_said)
            expected = (german["Spell-up for %1: %n spells, mana %2 in all"].replace("%1", "Ann")
                        .replace("%n", "4").replace("%2", "72")
                        + german["; first to end %1 in %2"].replace("%1", "(919) Wizard Shield")
                        .replace("%2", german["%1 minute"].replace("%1", "1")))
            check(said == expected, f"{where}: the page's German round {said!r}, expected {expected!r}")

        # The window's file opened: its characters join Ann, and Bob's round says his failure.
        driver.execute_script(OPEN, json.dumps(WINDOW_FILE), "characters.json")
        wait_for(driver, "return document.querySelectorAll('[data-character]').length === 3", "took the file")
        check(driver.execute_script(MENU_NAMES) == ["Ann", "Bob", "Cy"], f"{where}: the characters after opening")
        driver.execute_script("document.querySelector('[data-character=\"Bob\"]').click()")
        bob = driver.execute_async_script(SAY)
        if language == "en":
            expected = calc_round(args.calc, json.dumps(WINDOW_FILE), "Bob")
            check(bob == expected, f"{where}: Bob's round from the window's file {bob!r}, velmora-calc {expected!r}")
        else:
            check(bob.startswith("Spell-up f\u00fcr Bob: 2 Zauber"), f"{where}: Bob's German round {bob!r}")

        # Rename by keys: another's name refused, Bob's own in other capitals taken;
        # Forget asks, then Bob is gone from the menu and the storage.
        rename_key, forget_key = driver.execute_script("return [mnuRename.dataset.key, mnuForget.dataset.key]")
        character_menu_key(driver, rename_key)
        wait_for(driver, "return dlgCharacterName.open && txtCharacterName.value === 'Bob'", "opened Rename")
        engines.keys(driver).send_keys("ann", Keys.ENTER).perform()
        refused = driver.execute_script("return [dlgCharacterName.open, lblNameProblem.textContent]")
        check(refused[0] and "Ann" in refused[1], f"{where}: renaming Bob to ann refused {refused}")
        engines.keys(driver).send_keys("bob", Keys.ENTER).perform()  # over the refused name, selected
        wait_for(driver, "return !dlgCharacterName.open", "closed Rename")
        renamed = driver.execute_script(MENU_NAMES)
        check(renamed == ["Ann", "bob", "Cy"], f"{where}: Bob renamed bob: {renamed}")
        character_menu_key(driver, forget_key)
        wait_for(driver, "return dlgForget.open", "asked to forget")
        engines.keys(driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).send_keys(Keys.ENTER).perform()
        wait_for(driver, "return !dlgForget.open && announcement.textContent", "forgot bob")
        stored = json.loads(driver.execute_script("return localStorage.getItem('velmora.characters')"))
        check(driver.execute_script(MENU_NAMES) == ["Ann", "Cy"]
              and [c["name"] for c in stored["characters"]] == ["Ann", "Cy"]
              and driver.execute_script("return announcement.textContent").startswith("bob "),
              f"{where}: bob forgotten, in the menu and the storage")

        # A file that is no characters file is refused whole, with its name, and nothing changes.
        driver.execute_script(OPEN, '{"characters": []}', "other.json")
        wait_for(driver, "return msgFailure.open", "said the refused file")
        refused = driver.execute_script("return msgFailureText.textContent")
        check("other.json" in refused and driver.execute_script(MENU_NAMES) == ["Ann", "Cy"],
              f"{where}: another program's JSON refused: {refused!r}")
        os.makedirs(args.shots, exist_ok=True)
        driver.execute_script("msgFailure.close(); document.getElementById('mnuSpellUp').click()")
        driver.save_screenshot(os.path.join(args.shots, f"characters-{args.engine}-{language}.png"))


def engines_wait(driver):
    wait_for(driver, "return document.documentElement.dataset.ready === 'true'", "became ready")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--calc", required=True, type=lambda s: s.split("|"))
    parser.add_argument("--ts", required=True)
    parser.add_argument("--shots", required=True)
    parser.add_argument("--engine", choices=engines.ENGINES, default="chromium")
    parser.add_argument("--modules", required=True)
    args = parser.parse_args()
    engines.require(args.engine, args.modules)
    for language in ["en", "de"]:
        test(args, language)
    if failures:
        print(f"{len(failures)} checks failed", file=sys.stderr)
        sys.exit(1)
    print("passed")


if __name__ == "__main__":
    main()
