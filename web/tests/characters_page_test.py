#!/usr/bin/python3
"""The page's characters in a real browser engine: a character made and given a
spell-up by the keyboard, kept over a reload in the browser's storage, its round's
sentence against velmora-calc's for the file the page saves, the spell-up's table
row by row against velmora-calc's single choices (a failing spell's row against the
window's words), and a file in the window's format opened, in English and in German.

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
import page_helpers  # noqa: E402

# A file as the window and velmora-calc write it: Bob's first spell fails at his level.
WINDOW_FILE = {"format": "velmora-characters", "version": 1, "characters": [
    {"name": "Bob", "circle": "-20", "casts": "2", "spellUp": ["101", "307"]},
    {"name": "Cy", "circle": "20", "casts": "3"},
]}
ANN_SPELLS = ["101", "140", "307", "919"]

check = page_helpers.check
failures = page_helpers.failures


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


# The spell-up dialog's table as the page shows it: its headers, its groups and
# every spell's row, with what kind of cell each text is in.
TABLE = """
const table = document.getElementById('tblSpellUp');
const cell = (c) => [c.tagName, c.getAttribute('scope') || '', c.colSpan, c.textContent.trim()];
return {
  headers: [...table.tHead.rows].map((row) => [...row.cells].map(cell)),
  groups: [...table.tBodies].map((body) => cell(body.rows[0].cells[0])),
  menuGroups: [...document.querySelectorAll('#mnuSpellS-menu > li > [role="menuitem"]')].map((i) => i.textContent),
  menuNames: [...document.querySelectorAll('#mnuSpellS-menu [data-index]')].map((i) => i.textContent),
  rows: [...table.tBodies].flatMap((body) => [...body.rows].slice(1)).map((row) => {
    const box = row.querySelector('input');
    return {
      index: box ? Number(box.value) : null, type: box && box.type,
      label: box && box.labels.length === 1 ? box.labels[0].textContent : null,
      inHeader: !!box && row.cells[0].contains(box),
      cells: [...row.cells].map(cell),
    };
  }),
};
"""
COLUMNS = ["Spell", "Mana", "Minutes a cast", "Casts in 4 hours"]


def window_words(ts_file, context, sources):
    """The .ts file's translations of these texts of the window's context."""
    root = ElementTree.parse(ts_file).getroot()
    found = {}
    for entry in root.iter("context"):
        if entry.findtext("name") == context:
            for message in entry.iter("message"):
                found.setdefault(message.findtext("source"), message.findtext("translation"))
    return [found[source] for source in sources]


def check_table(driver, args, where, language, circle, casts):
    """The open spell-up dialog's table: the window's column headers as real column
    headers, the Spells menu's groups, and each spell's row a check box named for it
    in its row header, then its mana, minutes a cast and casts in 4 hours as
    velmora-calc gives them for that spell alone (with the page's decimal mark and
    words), or a failing spell's failure in the window's words across the three."""
    where = f"{where} table at {circle}/{casts}"
    separator = "," if language == "de" else "."
    table = driver.execute_script(TABLE)
    columns = COLUMNS if language == "en" else window_words(args.ts, "velmora::ui::frmSpellUp", COLUMNS)
    check(table["headers"] == [[["TH", "col", 1, name] for name in columns]], f"{where}: headers {table['headers']}")
    check(table["groups"] == [["TH", "rowgroup", 4, name] for name in table["menuGroups"]],
          f"{where}: the Spells menu's groups {table['groups']}")
    menu = page_helpers.offered_indices(driver)
    check([row["index"] for row in table["rows"]] == menu and [row["label"] for row in table["rows"]]
          == table["menuNames"], f"{where}: a row for each spell named as in the menu, in its order")
    calc = page_helpers.calc_texts(args.calc, circle, casts, separator, menu)
    not_applicable = page_helpers.german_not_applicable(args.ts) if language == "de" else "N/A"
    failing = {index: words[0] for (c, n, *spell), words in page_helpers.WINDOW_FAILURES[language].items()
               if (c, n) == (circle, casts) for index in spell}
    for row in table["rows"]:
        spell = calc.get(row["index"])
        name = ["TH", "row", 1, (row["label"] or "").strip()]
        if spell:
            figures = [spell["mana"], spell["length"], spell["casts_per_4_hours"]]
            want = [name] + [["TD", "", 1, not_applicable if f == "N/A" else f] for f in figures]
        else:
            want = [name, ["TD", "", 3, failing.get(row["index"])]]
        check(row["type"] == "checkbox" and row["inHeader"] and row["cells"] == want,
              f"{where}: #{row['index']} {row['cells']}, expected {want}")
    # What a screen reader is given: the table by its name, its columns' headers, a
    # spell's row header and its check box by the spell's name.
    driver.execute_script("""
        const table = document.getElementById('tblSpellUp');
        [...table.tHead.rows[0].cells].forEach((c, i) => { c.id = 'testColumn' + i; });
        const row = table.querySelector('input').closest('tr');
        row.cells[0].id = 'testRowHeader';
        row.querySelector('input').id = 'testBox';""")
    table_name = window_words(args.ts, "velmora::ui::frmSpellUp", ["Spells of the spell-up"])[0] \
        if language == "de" else "Spells of the spell-up"
    first = table["rows"][0]["label"].strip()
    for element_id, name, role in ([("tblSpellUp", table_name, "table"), ("testBox", first, "checkbox"),
                                    ("testRowHeader", first, "rowheader")]
                                   + [(f"testColumn{i}", c, "columnheader") for i, c in enumerate(columns)]):
        check(engines.named_role(driver, element_id, name, role),
              f"{where}: {element_id} is a {role} named {name!r} to a screen reader")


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
        check_table(driver, args, where, language, "20", "3")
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
        # Ann at entries where (120) Lesser Shroud fails and other spells' figures
        # have a decimal mark and are not applicable, kept by a choice that computes.
        driver.execute_script("msgFailure.close(); document.querySelector('[data-character=\"Ann\"]').click();"
                              "txtCircle.value = '0'; txtCasts.value = '0';"
                              "document.querySelector('[data-index=\"11\"]').click()")
        wait_for(driver, "return txtCircle.value === '0' && announcement.textContent.startsWith('(307)')",
                 "chose a spell at 0/0")
        character_menu_key(driver, "s")
        wait_for(driver, "return dlgSpellUp.open", "opened the spell-up dialog at 0/0")
        check_table(driver, args, where, language, "0", "0")
        os.makedirs(args.shots, exist_ok=True)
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
