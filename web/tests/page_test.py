#!/usr/bin/python3
"""The page in one of the three browser engines (engines.py: Chromium, Firefox or
WebKit): what it shows and says for every spell against velmora-calc, the menus by
keyboard alone, the failure dialog and the focus after it, the live region, an
axe-core audit, installing and working offline, 200 % zoom, and screenshots.

Usage: page_test.py GROUP --engine ENGINE --site DIR --calc COMMAND --expected COMMAND
       --axe AXE_JS --modules NODE_MODULES --ts DE_TS --shots DIR
(a COMMAND's words joined by "|")
GROUP is one of the names in GROUPS. Exits 0 when every check of the group holds,
1 when one does not, 77 (skipped) when the browser is missing, never under CI."""

import argparse
import json
import os
import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import engines  # noqa: E402

ENTRIES = [("0", "0"), ("20", "3"), ("20.5", "3"), ("1", "1"), ("57", "12"), ("7", "-2"), ("1e3", "0.25")]
GERMAN_ENTRIES = [("20,5", "3"), ("0", "0"), ("33", "2,5"), ("1E3", "4")]
FAILING = [("abc", "3"), ("", "3"), ("20", "x"), ("   ", "1"), ("1e400", "3"), ("20", "1e400"), ("1,000", "2"),
           ("20\t", "3"), ("20\\", "3"), ("20", "3\\")]
GERMAN_FAILING = [("20.5", "3"), ("abc", "3"), ("20,5\\", "3")]

# The window's failure message for each failing pair of entries (and spell, where only
# one spell fails), word for word: its text and its advice. Written out here rather
# than asked of the page's own code, so that a fault there (the words of one field
# given for the other) cannot agree with itself.
CIRCLE_ADVICE = "Type a number, such as 20, into Circle Level, then choose the spell again."
CASTS_ADVICE = "Type a number, such as 3, into Casts, then choose the spell again."
GERMAN_CIRCLE_ADVICE = "Geben Sie unter „Zirkelstufe“ eine Zahl wie 20 ein und wählen Sie den Zauber dann erneut."
WINDOW_FAILURES = {
    "en": {
        ("abc", "3"): ('The circle level "abc" is not a number.', CIRCLE_ADVICE),
        ("", "3"): ("The Circle Level field is empty.", CIRCLE_ADVICE),
        ("20", "x"): ('The number of casts "x" is not a number.', CASTS_ADVICE),
        ("20", "x3"): ('The number of casts "x3" is not a number.', CASTS_ADVICE),
        ("   ", "1"): ("The Circle Level field holds only spaces.", CIRCLE_ADVICE),
        ("1e400", "3"): ('The circle level "1e400" is too large to compute with.',
                         "Type a smaller number into Circle Level, then choose the spell again."),
        ("20", "1e400"): ('The number of casts "1e400" is too large to compute with.',
                          "Type a smaller number into Casts, then choose the spell again."),
        ("1,000", "2"): ('The circle level "1,000" is not a number: its digits are grouped.',
                         "Type it as 1000 into Circle Level, or as 1.000 if you meant a decimal number, "
                         "then choose the spell again."),
        ("20\t", "3"): ('The circle level "20<U+0009>" is not a number: character 3 is a tab.',
                        "Delete character 3 from Circle Level, then choose the spell again."),
        ("20\\", "3"): ('The circle level "20\\" is not a number.', CIRCLE_ADVICE),
        ("20", "3\\"): ('The number of casts "3\\" is not a number.', CASTS_ADVICE),
        ("0", "0", 4): ("(120) Lesser Shroud has no casts per 4 hours at circle level 0: its length per cast is 0 "
                        "minutes.", "Type another circle level into Circle Level, then choose the spell again."),
    },
    "de": {
        ("20.5", "3"): ("Die Zirkelstufe „20.5“ ist keine Zahl.",
                        GERMAN_CIRCLE_ADVICE + " Dezimalzahlen werden hier mit Komma geschrieben, etwa 20,5."),
        ("abc", "3"): ("Die Zirkelstufe „abc“ ist keine Zahl.", GERMAN_CIRCLE_ADVICE),
        ("20,5\\", "3"): ("Die Zirkelstufe „20,5\\“ ist keine Zahl.", GERMAN_CIRCLE_ADVICE),
        ("0", "0", 4): ("(120) Lesser Shroud ergibt bei Zirkelstufe 0 keine Zauber pro 4 Stunden: Die Wirkdauer "
                        "beträgt 0 Minuten.",
                        "Geben Sie unter „Zirkelstufe“ eine andere Stufe ein und wählen Sie den Zauber dann erneut."),
    },
}

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL " + what, file=sys.stderr)
    return condition


def calc_texts(command, circle, casts, separator, indices):
    """velmora-calc's five texts for each catalogue index, as JSON gives them."""
    run = subprocess.run(command + ["--format", "json", "--separator", separator, "--circle", circle,
                                    "--casts", casts, "--"] + [f"#{i}" for i in indices],
                         capture_output=True, text=True, check=False)
    if run.returncode not in (0, 1):
        raise RuntimeError(f"velmora-calc failed: {run.stderr}")
    return {row["index"]: row for row in json.loads(run.stdout)}


def program_version(command):
    """The version velmora-calc --version gives, the program's own: "3.5.1"."""
    first = subprocess.run(command + ["--version"], capture_output=True, text=True, check=True).stdout.splitlines()[0]
    return first.rsplit(" ", 1)[1]


def expected_choices(command, cases):
    """What the core gives for each (index, circle, casts, separator, language)."""
    lines = "".join("\x1f".join([str(c[0]), c[1], c[2], c[3], c[4]]) + "\n" for c in cases)
    run = subprocess.run(command, input=lines, capture_output=True, text=True, check=True)
    return [json.loads(line) for line in run.stdout.splitlines()]


def german_not_applicable(ts_file):
    root = ElementTree.parse(ts_file).getroot()
    for context in root.iter("context"):
        if context.findtext("name") == "velmora::ui::frmSpell":
            for message in context.iter("message"):
                if message.findtext("source") == "N/A":
                    return message.findtext("translation")
    raise RuntimeError("no German N/A")


# Chooses each item through the page's own handlers (a click on the menu item, as a
# pointer would) with the entries typed into the fields, and reads back the fields,
# the live region and the dialog after each.
CHOOSE_ALL = """
const [cases, done] = [arguments[0], arguments[arguments.length - 1]];
const byId = (id) => document.getElementById(id);
const results = [];
(async () => {
  for (const [index, circle, casts] of cases) {
    byId('txtCircle').value = circle;
    byId('txtCasts').value = casts;
    document.querySelector(`[data-index="${index}"]`).click();
    await new Promise((r) => setTimeout(r, 0));
    const dialog = byId('msgFailure');
    results.push({
      description: byId('lblSpellName').textContent, mana: byId('lblMana').textContent,
      length: byId('lblLength').textContent, castsPer4Hours: byId('lbl4Hours').textContent,
      total: byId('lblTotal').textContent, sentence: byId('announcement').textContent,
      dialog: dialog.open, text: byId('msgFailureText').textContent,
      informative: byId('msgFailureInformative').textContent,
      focus: document.activeElement.id,
    });
    if (dialog.open) dialog.close();
    byId('announcement').replaceChildren();
  }
  done(results);
})();
"""


# A character made of these entries through the page's own Character menu, some
# spells of its spell-up checked, and the spell-up dialog left open.
OPEN_SPELL_UP = """
const [circle, casts, checked, done] = [arguments[0], arguments[1], arguments[2], arguments[arguments.length - 1]];
const byId = (id) => document.getElementById(id);
byId('txtCircle').value = circle;
byId('txtCasts').value = casts;
byId('mnuNewCharacter').click();
byId('txtCharacterName').value = 'Ann';
byId('cmdNameOK').click();
setTimeout(() => {
  byId('mnuSpellUp').click();
  for (const index of checked) byId('tblSpellUp').querySelector(`input[value="${index}"]`).click();
  setTimeout(() => done(byId('dlgSpellUp').open), 0);
}, 50);
"""


def open_spell_up(driver, circle, casts, checked=(11, 4)):
    check(driver.execute_async_script(OPEN_SPELL_UP, circle, casts, list(checked)),
          f"the spell-up dialog open at {circle}/{casts}")


def offered_indices(driver):
    return driver.execute_script(
        "return [...document.querySelectorAll('[data-index]')].map((e) => Number(e.dataset.index))")


def test_texts(args):
    """Every spell at several entries, in English and in German, against velmora-calc
    for the five texts and against the core for the sentence; every failure as a
    dialog with the core's wording."""
    not_applicable = german_not_applicable(args.ts)
    for query, separator, entries, failing, language in [
            ("", ".", ENTRIES, FAILING, "en"), ("?lang=de", ",", GERMAN_ENTRIES, GERMAN_FAILING, "de")]:
        with engines.session(args.engine, args.site, args.modules) as (site, driver):
            driver.get(site.url + query)
            wait_ready(driver)
            indices = offered_indices(driver)
            check(sorted(indices) == sorted(set(range(48)) - {44}),
                  f"{language}: the menu offers every spell but (712): {sorted(indices)}")
            cases = [(i, c, n) for c, n in entries + failing for i in indices]
            shown = driver.execute_async_script(CHOOSE_ALL, cases)
            expected = expected_choices(args.expected, [(i, c, n, separator, language) for i, c, n in cases])
            calc = {}
            for circle, casts in entries + failing:
                calc[(circle, casts)] = calc_texts(args.calc, circle, casts, separator, indices)
            for (index, circle, casts), page, core in zip(cases, shown, expected):
                where = f"{language} #{index} circle {circle!r} casts {casts!r}"
                row = calc[(circle, casts)].get(index)
                if core["ok"] == "1":
                    check(row is not None, f"{where}: velmora-calc computes it too")
                    check(not page["dialog"], f"{where}: no failure dialog")
                    for name, calc_name in [("description", "description"), ("mana", "mana"),
                                            ("length", "length"), ("castsPer4Hours", "casts_per_4_hours"),
                                            ("total", "total")]:
                        want = row[calc_name] if row else None
                        if language == "de" and want == "N/A":
                            want = not_applicable
                        check(page[name] == want, f"{where}: {name} {page[name]!r}, velmora-calc {want!r}")
                    check(page["sentence"] == core["sentence"],
                          f"{where}: live region {page['sentence']!r}, core {core['sentence']!r}")
                else:
                    check(row is None, f"{where}: velmora-calc fails too")
                    check(page["dialog"], f"{where}: a failure dialog")
                    failures_of = WINDOW_FAILURES[language]
                    want = failures_of.get((circle, casts, index), failures_of.get((circle, casts)))
                    check((page["text"], page["informative"]) == want,
                          f"{where}: dialog {page['text']!r} / {page['informative']!r}, the window's {want}")
                    check(page["sentence"] == "", f"{where}: nothing announced for a failure")
            # The window's sentence, word for word, for cases written out here.
            known = {
                "en": [(11, "20", "3", "(307) Benediction: mana 12, 19 minutes a cast, "
                                       "12 casts in 4 hours, 58 minutes in all")],
                "de": [(11, "20", "3", "(307) Benediction: 12 Mana, 19 Minuten je Zauber, "
                                       "12 Zauber in 4 Stunden, 58 Minuten insgesamt")],
            }[language]
            for index, circle, casts, sentence in known:
                page = driver.execute_async_script(CHOOSE_ALL, [(index, circle, casts)])[0]
                check(page["sentence"] == sentence, f"{language}: sentence {page['sentence']!r}")
            # About in either language gives the program's version ("Version" in German too).
            driver.execute_script("mnuAbout.click()")
            version = driver.find_element("id", "lblVersion").text
            want = "Version " + program_version(args.calc)
            check(version == want, f"{language}: About's {version!r}, velmora-calc's {want!r}")


def test_browser_language(args):
    """A German browser gets the German page without asking, with the comma; an
    English one, or one in a language without a translation, the English page."""
    for language, page_language, circle, length, caption in [
            ("de-DE", "de", "20,5", "1,5", "Zirkelstufe:"), ("de-AT,en", "de", "20,5", "1,5", "Zirkelstufe:"),
            ("en-GB", "en", "20.5", "1.5", "Circle Level:"), ("fr-FR", "en", "20,5", "1,5", "Circle Level:")]:
        with engines.session(args.engine, args.site, args.modules, language=language) as (site, driver):
            driver.get(site.url)
            wait_ready(driver)
            where = f"browser language {language}"
            shown = driver.execute_script("return [document.documentElement.lang, Label2.textContent]")
            check(shown == [page_language, caption], f"{where}: the page's language and caption {shown}")
            choice = driver.execute_async_script(CHOOSE_ALL, [(5, circle, "3")])[0]
            check(choice["length"] == length and not choice["dialog"],
                  f"{where}: (140) at circle {circle!r} lasts {choice['length']!r}")


keys = engines.keys


def wait_ready(driver, timeout=20):
    """Until the page says it is ready for input; a page that never gets there (a throw
    on the way) fails with what it threw, which the page records for every engine."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if driver.execute_script("return document.documentElement.dataset.ready === 'true'"):
            return
        time.sleep(0.05)
    raise RuntimeError(f"{driver.engine}: the page never became ready")


def active(driver):
    return driver.execute_script(
        "const e = document.activeElement; return [e.id, e.getAttribute('role'), e.textContent.trim()]")


def test_keyboard(args):
    """Entries typed and a spell chosen by keyboard alone, through the nested menus by
    their access keys and by the arrow keys; Esc backs out one menu at a time."""
    from selenium.webdriver.common.keys import Keys

    with engines.session(args.engine, args.site, args.modules) as (site, driver):
        driver.get(site.url)
        wait_ready(driver)
        check(active(driver)[0] == "txtCircle", f"the focus starts in Circle Level: {active(driver)}")
        keys(driver).send_keys("20").send_keys(Keys.TAB).send_keys("3").perform()
        check(driver.execute_script("return [txtCircle.value, txtCasts.value]") == ["20", "3"],
              "typing replaces the selected 0 in each field")
        # Alt+S opens Spells on its first submenu; 3 is Cleric Circle's access key.
        keys(driver).key_down(Keys.ALT).send_keys("s").key_up(Keys.ALT).perform()
        check(active(driver)[0] == "mnuMinSpirit", f"Alt+S opens Spells at its first entry: {active(driver)}")
        check(driver.find_element("id", "mnuSpellS").get_attribute("aria-expanded") == "true",
              "Spells is expanded")
        keys(driver).send_keys("3").perform()
        check(active(driver)[0] == "mnuPOW", f"3 opens Cleric Circle at its first spell: {active(driver)}")
        keys(driver).send_keys(Keys.ARROW_DOWN).send_keys(Keys.ENTER).perform()
        time.sleep(0.1)
        check(driver.find_element("id", "lblSpellName").text == "(307) Benediction", "Benediction chosen")
        check(active(driver)[0] == "txtCasts", f"the focus is back in Casts: {active(driver)}")
        check(driver.execute_script("return document.querySelectorAll('[role=menu]:not([hidden])').length") == 0,
              "every menu closed after the choice")
        # The arrow keys: Down into Spells, Down to Major Spirit, Right into it, Up to
        # its last spell, Enter.
        keys(driver).send_keys(Keys.F10).perform()
        check(active(driver)[0] == "mnuSpellS", f"F10 moves into the menu bar: {active(driver)}")
        keys(driver).send_keys(Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ARROW_RIGHT).perform()
        check(active(driver)[0] == "mnuSpiritShield", f"Right opens Major Spirit: {active(driver)}")
        keys(driver).send_keys(Keys.ARROW_UP).perform()
        check(active(driver)[0] == "mnuSpellShield", f"Up wraps to the last spell: {active(driver)}")
        keys(driver).send_keys(Keys.ESCAPE).perform()
        check(active(driver)[0] == "mnuMajSpirit", f"Esc closes the submenu only: {active(driver)}")
        check(driver.find_element("id", "mnuMajSpirit").get_attribute("aria-expanded") == "false",
              "Major Spirit collapsed")
        keys(driver).send_keys(Keys.ARROW_RIGHT, Keys.END, Keys.ENTER).perform()
        time.sleep(0.1)
        check(driver.find_element("id", "lblSpellName").text == "(219) Spell Shield", "Spell Shield chosen by arrows")
        # Right from Spells reaches Character, then About; Enter opens it, Esc closes
        # it, nothing changed.
        before = driver.execute_script("return [lblSpellName, lblMana, lblLength, lbl4Hours, lblTotal, "
                                       "txtCircle, txtCasts].map((e) => e.value ?? e.textContent)")
        keys(driver).send_keys(Keys.F10, Keys.ARROW_RIGHT).perform()
        check(active(driver)[0] == "mnuCharacter", f"Right moves to Character: {active(driver)}")
        keys(driver).send_keys(Keys.ARROW_RIGHT).perform()
        check(active(driver)[0] == "mnuAbout", f"Right moves to About: {active(driver)}")
        keys(driver).send_keys(Keys.ENTER).perform()
        check(driver.execute_script("return frmSpell.hidden && !frmAbout.hidden"), "About replaces the main view")
        check(active(driver)[0] == "cmdOK", "the focus on OK")
        check(driver.title == "About Velmora", f"the title {driver.title!r}")
        version = driver.find_element("id", "lblVersion").text
        check(version == "Version " + program_version(args.calc), f"About's {version!r}, velmora-calc's "
              f"{program_version(args.calc)}")
        keys(driver).send_keys(Keys.ESCAPE).perform()
        check(driver.execute_script("return !frmSpell.hidden && frmAbout.hidden"), "Esc closes About")
        after = driver.execute_script("return [lblSpellName, lblMana, lblLength, lbl4Hours, lblTotal, "
                                      "txtCircle, txtCasts].map((e) => e.value ?? e.textContent)")
        check(before == after, f"the main view as it was: {before} {after}")
        # Esc in Spells leaves the menus for the field the focus came from.
        driver.find_element("id", "txtCircle").click()
        keys(driver).key_down(Keys.ALT).send_keys("s").key_up(Keys.ALT).send_keys(Keys.ESCAPE).perform()
        check(active(driver)[0] == "mnuSpellS", f"Esc closes Spells onto its menu bar item: {active(driver)}")
        keys(driver).send_keys(Keys.ESCAPE).perform()
        check(active(driver)[0] == "txtCircle", f"a second Esc returns to the field: {active(driver)}")
        # A click into a field selects its text too; leaving Casts selects Circle Level's.
        driver.find_element("id", "txtCasts").click()
        selection = driver.execute_script("return [txtCasts.selectionStart, txtCasts.selectionEnd, "
                                          "txtCasts.value.length]")
        check(selection[0] == 0 and selection[1] == selection[2], f"a click selects all of Casts: {selection}")
        keys(driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
        selection = driver.execute_script("return [document.activeElement.id, txtCircle.selectionStart, "
                                          "txtCircle.selectionEnd, txtCircle.value.length]")
        check(selection[0] == "txtCircle" and selection[1] == 0 and selection[2] == selection[3],
              f"back in Circle Level, all of it selected: {selection}")
        # The menus' structure as a screen reader meets it.
        structure = driver.execute_script("""
            const names = (menu) => [...menu.children].map((li) => li.firstElementChild)
              .filter((e) => e.getAttribute('role') === 'menuitem');
            return names(document.getElementById('mnuSpellS-menu')).map((item) =>
              [item.textContent, item.getAttribute('aria-haspopup'), item.dataset.key,
               names(item.nextElementSibling).length]);""")
        check([s[0] for s in structure] == ["Minor Spirit (100's)", "Major Spirit (200's)", "Cleric Circle (300's)",
                                            "Minor Elemental (400's)", "Major Elemental (500's)",
                                            "Ranger Circle (600's)", "Wizard Circle (900's)",
                                            "Empath Circle (1100's)", "Paladin Circle (1600's)"],
              f"the submenus without the 700s: {structure}")
        check([s[2] for s in structure] == ["1", "2", "3", "4", "5", "6", "9", "", ""], "their access keys")
        keys(driver).key_down(Keys.ALT).send_keys("s").key_up(Keys.ALT).perform()
        ids = driver.execute_script("return [...document.querySelectorAll('#mnuSpellS-menu > li > [role=menuitem]')]"
                                    ".map((e) => e.id)")
        for item_id, (caption, *_) in zip(ids, structure):
            check(engines.named(driver, item_id, caption, "menuitem"), f"{item_id}'s accessible name is its "
                  f"caption alone, {caption!r}: {engines.name_of(driver, item_id)!r}")
        keys(driver).send_keys(Keys.ESCAPE, Keys.ESCAPE).perform()
        check([s[3] for s in structure] == [8, 4, 4, 5, 4, 7, 4, 3, 8], "their items")
        for field, name in [("txtCircle", "Circle Level"), ("txtCasts", "Casts")]:
            check(engines.named(driver, field, name, "textbox"),
                  f"{field}'s accessible name {engines.name_of(driver, field)!r}, not {name!r}")


def test_failure(args):
    """A failure by keyboard, the entries typed (a backslash too): the modal dialog, its
    button described by the window's facts and advice and holding the focus, and
    afterwards the focus in the field to fix, its text selected."""
    from selenium.webdriver.common.keys import Keys

    for query, circle, casts, field, language in [("", "20", "x3", "txtCasts", "en"),
                                                  ("", "abc", "3", "txtCircle", "en"),
                                                  ("", "20\\", "3", "txtCircle", "en"),
                                                  ("", "20", "3\\", "txtCasts", "en"),
                                                  ("?lang=de", "20.5", "3", "txtCircle", "de"),
                                                  ("?lang=de", "20,5\\", "3", "txtCircle", "de")]:
        with engines.session(args.engine, args.site, args.modules) as (site, driver):
            driver.get(site.url + query)
            wait_ready(driver)
            keys(driver).send_keys(circle, Keys.TAB, casts).perform()
            typed = driver.execute_script("return [txtCircle.value, txtCasts.value]")
            check(typed == [circle, casts], f"{language} typed {typed}")
            keys(driver).key_down(Keys.ALT).send_keys("zs"[language == "en"]).key_up(Keys.ALT).perform()
            keys(driver).send_keys("3", Keys.ARROW_DOWN, Keys.ENTER).perform()
            time.sleep(0.1)
            dialog = driver.find_element("id", "msgFailure")
            expected = WINDOW_FAILURES[language][(circle, casts)]
            where = f"{language} {circle!r} {casts!r}"
            check(dialog.get_attribute("open") is not None, f"{where}: the dialog is open")
            check(driver.execute_script("return msgFailure.matches(':modal')"), f"{where}: a modal dialog")
            check(engines.named(driver, "msgFailure", "Velmora", "dialog"),
                  f"{where}: named {engines.name_of(driver, 'msgFailure')!r}")
            description = driver.execute_script(
                "return msgFailureOK.getAttribute('aria-describedby').split(' ')"
                ".map((id) => document.getElementById(id).textContent).join(' ')")
            check(description == " ".join(expected),
                  f"{where}: described as {description!r}")
            check(active(driver)[0] == "msgFailureOK", f"{where}: the focus on its button: {active(driver)}")
            driver.find_element("id", "msgFailureOK").send_keys(Keys.ENTER)
            time.sleep(0.1)
            check(dialog.get_attribute("open") is None, f"{where}: Enter closes it")
            state = driver.execute_script("const e = document.activeElement; "
                                          "return [e.id, e.selectionStart, e.selectionEnd, e.value.length]")
            check(state[0] == field and state[1] == 0 and state[2] == state[3],
                  f"{where}: the focus in {field}, its text selected: {state}")
            check(driver.find_element("id", "lblSpellName").text != "(307) Benediction",
                  f"{where}: the results unchanged")
            # Tab stays inside the modal dialog, or leaves the page for the browser's own
            # controls (Firefox's toolbar), never reaching the page behind it.
            driver.execute_script("document.querySelector('[data-index=\"11\"]').click()")
            time.sleep(0.1)
            keys(driver).send_keys(Keys.TAB).perform()
            check(driver.execute_script("return msgFailure.contains(document.activeElement) || "
                                        "document.activeElement === document.body || !document.hasFocus()"),
                  f"{where}: Tab stays in the dialog: {active(driver)}")


def test_live_region(args):
    """The sentence in the role=status region, once per choice, again when the same
    spell is chosen twice."""
    from selenium.webdriver.common.keys import Keys

    with engines.session(args.engine, args.site, args.modules) as (site, driver):
        driver.get(site.url)
        wait_ready(driver)
        driver.execute_script("""
            window.additions = [];
            new MutationObserver((records) => { for (const r of records) for (const n of r.addedNodes)
              additions.push(n.textContent); }).observe(announcement, {childList: true, subtree: true,
              characterData: true});
            txtCircle.value = '20'; txtCasts.value = '3';""")
        region = driver.find_element("id", "announcement")
        check(region.get_attribute("role") == "status", "the region's role is status")
        for _ in range(2):
            keys(driver).key_down(Keys.ALT).send_keys("s").key_up(Keys.ALT).perform()
            keys(driver).send_keys("3", Keys.ARROW_DOWN, Keys.ENTER).perform()
            time.sleep(0.1)
        sentence = "(307) Benediction: mana 12, 19 minutes a cast, 12 casts in 4 hours, 58 minutes in all"
        additions = driver.execute_script("return additions")
        check(additions == [sentence, sentence], f"announced once per choice: {additions}")
        held = region.get_attribute("textContent")
        check(held == sentence, f"the region holds {held!r}")


tap = engines.tap


def field_state(driver):
    return driver.execute_script("const e = document.activeElement; "
                                 "return [e.id, txtCircle.value, txtCasts.value]")


def test_selection(args):
    """Typing after a click or tap replaces the field's text, whichever engine: into a
    field without the focus, into the one that has it, and into the field the focus
    came back to after a failure; by mouse and by a finger."""
    for kind in ["mouse", "touch"]:
        with engines.session(args.engine, args.site, args.modules) as (site, driver):
            driver.get(site.url)
            wait_ready(driver)
            circle, casts = "txtCircle", "txtCasts"
            driver.execute_script("txtCircle.value = '17'; txtCasts.value = '10'; txtCasts.focus()")
            for target, typed, want, what in [
                    (circle, "45", ["txtCircle", "45", "10"], "into Circle Level from Casts"),
                    (circle, "103", ["txtCircle", "103", "10"], "into Circle Level, which has the focus"),
                    (casts, "4", ["txtCasts", "103", "4"], "into Casts"),
                    (casts, "5", ["txtCasts", "103", "5"], "into Casts again")]:
                tap(driver, target, kind)
                keys(driver).send_keys(typed).perform()
                check(field_state(driver) == want, f"{kind}, {what}, typed {typed}: {field_state(driver)}")
            # After a failure the focus is back in the field to fix; a click into it
            # selects its text all the same, and the choice then gives its results.
            driver.execute_script("txtCasts.value = 'x'; document.querySelector('[data-index=\"2\"]').click()")
            time.sleep(0.1)
            tap(driver, "msgFailureOK", kind)
            time.sleep(0.1)
            check(field_state(driver)[0] == "txtCasts", f"{kind}: the focus back in Casts: {field_state(driver)}")
            tap(driver, casts, kind)
            keys(driver).send_keys("10").perform()
            check(field_state(driver) == ["txtCasts", "103", "10"],
                  f"{kind}: typed into Casts after the failure: {field_state(driver)}")
            tap(driver, circle, kind)
            keys(driver).send_keys("45").perform()
            choice = driver.execute_async_script(CHOOSE_ALL, [(2, "45", "10")])[0]
            row = calc_texts(args.calc, "45", "10", ".", [2])[2]
            check(field_state(driver)[1] == "45" and [choice["length"], choice["total"]] ==
                  [row["length"], row["total"]], f"{kind}: (103) at 45 with 10 casts: {choice}")


def results(driver):
    return driver.execute_script("return [lblSpellName, lblMana, lblLength, lbl4Hours, lblTotal]"
                                 ".map((e) => e.textContent)")


def choose_by_pointer(driver, index):
    """Spells, the spell's submenu and the spell clicked by a real mouse, as a user does."""
    path = driver.execute_script("""
        const ids = [];
        for (let e = document.querySelector(`[data-index="${arguments[0]}"]`); e;
             e = e.closest('[role=menu]')?.parentElement.querySelector(':scope > [role=menuitem]'))
          ids.unshift(e.id);
        return ids;""", index)
    for item_id in path:
        tap(driver, item_id)
        time.sleep(0.05)


def test_pointer(args):
    """Entries typed after a click into each field, and spells chosen by a real mouse
    through the menus: the results are velmora-calc's, and the focus goes back to the
    field it came from; a failure chosen by the mouse gives the window's dialog, its OK
    clicked puts the focus in the field to fix."""
    for circle, casts, index, start, calc_args in [
            ("20", "3", 11, "txtCasts", ["20", "3", "."]), ("57", "12", 5, "txtCircle", ["57", "12", "."]),
            ("20.5", "3", 30, "txtCasts", ["20.5", "3", "."])]:
        with engines.session(args.engine, args.site, args.modules) as (site, driver):
            driver.get(site.url)
            wait_ready(driver)
            where = f"{args.engine} #{index} at {circle}/{casts} from {start}"
            tap(driver, "txtCircle")
            keys(driver).send_keys(circle).perform()
            tap(driver, "txtCasts")
            keys(driver).send_keys(casts).perform()
            tap(driver, start)
            choose_by_pointer(driver, index)
            row = calc_texts(args.calc, *calc_args, [index])[index]
            want = [row[k] for k in ("description", "mana", "length", "casts_per_4_hours", "total")]
            check(results(driver) == want, f"{where}: {results(driver)}, velmora-calc {want}")
            check(active(driver)[0] == start, f"{where}: the focus back in {start}: {active(driver)}")
            check(driver.execute_script("return document.querySelectorAll('[role=menu]:not([hidden])').length") == 0,
                  f"{where}: every menu closed")
            # Casts made wrong and the same spell clicked: the dialog, its OK by the mouse.
            tap(driver, "txtCasts")
            keys(driver).send_keys("x3").perform()
            choose_by_pointer(driver, 11)
            time.sleep(0.1)
            shown = driver.execute_script("return [msgFailure.open, msgFailureText.textContent, "
                                          "msgFailureInformative.textContent, document.activeElement.id]")
            check(shown == [True, *WINDOW_FAILURES["en"][("20", "x3")], "msgFailureOK"],
                  f"{where}: x3 chosen by the mouse: {shown}")
            tap(driver, "msgFailureOK")
            time.sleep(0.1)
            state = driver.execute_script("const e = document.activeElement; "
                                          "return [msgFailure.open, e.id, e.selectionStart, e.selectionEnd]")
            check(state == [False, "txtCasts", 0, 2], f"{where}: OK clicked, Casts' x3 selected: {state}")
            check(results(driver) == want, f"{where}: the results kept: {results(driver)}")


def item_centre(driver, item_id):
    return driver.execute_script(
        "const r = document.getElementById(arguments[0]).getBoundingClientRect();"
        "return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)]", item_id)


def test_resting_pointer(args):
    """A mouse pointer at rest where a submenu opens takes nothing from the keyboard;
    once it moves, the item under it takes the focus, as in the window."""
    from selenium.webdriver.common.keys import Keys

    with engines.session(args.engine, args.site, args.modules) as (site, driver):
        driver.get(site.url)
        wait_ready(driver)
        driver.execute_script("txtCircle.value = '20'; txtCasts.value = '3'")
        # Where (120) Lesser Shroud, the fifth spell of Minor Spirit, will be.
        keys(driver).key_down(Keys.ALT).send_keys("s").key_up(Keys.ALT).send_keys("1").perform()
        x, y = item_centre(driver, driver.execute_script("return document.querySelector('[data-index=\"4\"]').id"))
        keys(driver).send_keys(Keys.ESCAPE, Keys.ESCAPE, Keys.ESCAPE).perform()

        def rest_at(x, y):
            engines.move_to(driver, x, y)

        rest_at(x, y)
        driver.find_element("id", "txtCircle").click()
        rest_at(x, y)
        keys(driver).key_down(Keys.ALT).send_keys("s").key_up(Keys.ALT).send_keys("1").perform()
        time.sleep(0.3)  # time for the browser's own moves under a pointer at rest
        check(active(driver)[0] == "mnuSpiritWard1", f"the keyboard keeps the focus: {active(driver)}")
        keys(driver).send_keys(Keys.ARROW_DOWN).perform()
        time.sleep(0.3)
        keys(driver).send_keys(Keys.ENTER).perform()
        time.sleep(0.1)
        chosen = driver.find_element("id", "lblSpellName").text
        check(chosen == "(102) Spirit Barrier", f"Alt+S, 1, Down, Enter under a resting pointer: {chosen}")
        # A real move over an item gives it the focus.
        keys(driver).key_down(Keys.ALT).send_keys("s").key_up(Keys.ALT).send_keys("1").perform()
        rest_at(x, y + 2)
        time.sleep(0.1)
        check(active(driver)[2] == "(120) Lesser Shroud", f"a moving pointer takes the focus: {active(driver)}")


def test_language_tags(args):
    """Whatever language the page is given, it starts: a locale name is read as the
    tag it names, a tag no language has gives English words with the mark of the
    nearest language there is, and an invalid one English."""
    for asked, page_language, circle, length in [
            ("de_DE", "de", "20,5", "1,5"), ("de_AT.UTF-8", "de", "20,5", "1,5"), ("C", "en", "20.5", "1.5"),
            ("C.UTF-8", "en", "20.5", "1.5"), ("POSIX", "en", "20.5", "1.5"), ("fr_FR@euro", "en", "20,5", "1,5"),
            ("de-DE-!!", "de", "20,5", "1,5"), ("!!", "en", "20.5", "1.5"), ("", "en", "20.5", "1.5")]:
        with engines.session(args.engine, args.site, args.modules) as (site, driver):
            driver.get(site.url + "?lang=" + asked)
            wait_ready(driver)
            where = f"?lang={asked}"
            shown = driver.execute_script("return document.documentElement.lang")
            check(shown == page_language, f"{where}: the page's language {shown}")
            choice = driver.execute_async_script(CHOOSE_ALL, [(5, circle, "3")])[0]
            check(choice["length"] == length and not choice["dialog"],
                  f"{where}: (140) at circle {circle!r} lasts {choice['length']!r}")


def test_broken_core(args):
    """A core that cannot load is shown in the failure dialog, not swallowed."""
    import shutil
    import tempfile

    with tempfile.TemporaryDirectory() as folder:
        shutil.copytree(args.site, folder, dirs_exist_ok=True)
        with open(os.path.join(folder, "velmora-core.wasm"), "wb") as f:
            f.write(b"not WebAssembly")
        with engines.session(args.engine, folder, args.modules) as (site, driver):
            driver.get(site.url)
            deadline = time.monotonic() + 20
            while time.monotonic() < deadline and not driver.execute_script("return msgFailure.open"):
                time.sleep(0.05)
            shown = driver.execute_script("return [msgFailure.open, msgFailureText.textContent, "
                                          "document.activeElement.id]")
            check(shown[0] and shown[1] != "" and shown[2] == "msgFailureOK",
                  f"the failed start shown in the dialog, its button focused: {shown}")


# axe-core's violations; and the texts whose contrast axe could not tell (a text in a
# box that overlaps another, such as the failure's advice), measured here instead:
# the text's colour against its box's background, blended down to the first opaque
# one, at least 4.5:1.
AXE = """
const done = arguments[arguments.length - 1];
const rgba = (c) => { const v = c.match(/[\\d.]+/g).map(Number); return v.length === 3 ? [...v, 1] : v; };
const over = ([r, g, b, a], [R, G, B]) => [r * a + R * (1 - a), g * a + G * (1 - a), b * a + B * (1 - a)];
const behind = (e) => {
  const layers = [];
  for (; e; e = e.parentElement) {
    const c = rgba(getComputedStyle(e).backgroundColor);
    if (c[3] > 0) layers.push(c);
    if (c[3] === 1) break;
  }
  return layers.reverse().reduce((under, layer) => over(layer, under), [255, 255, 255]);
};
const luminance = (rgb) => rgb.map((v) => v / 255).map((v) => v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4)
  .reduce((sum, v, i) => sum + v * [0.2126, 0.7152, 0.0722][i], 0);
const contrast = (e) => {
  const background = behind(e);
  const [a, b] = [luminance(over(rgba(getComputedStyle(e).color), background)), luminance(background)];
  return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
};
axe.run(document, {resultTypes: ['violations', 'incomplete']}).then((r) => {
  const problems = r.violations.map((v) => [v.id, v.impact, v.nodes.map((n) => n.target.join(' ')).join(', ')]);
  for (const v of r.incomplete.filter((v) => v.id === 'color-contrast')) {
    for (const n of v.nodes) {
      const ratio = contrast(document.querySelector(n.target[0]));
      if (!(ratio >= 4.5)) problems.push(['contrast', ratio.toFixed(2), n.target.join(' ')]);
    }
  }
  done(problems);
});
"""


def run_axe(driver, axe_source):
    driver.execute_script(axe_source)
    return driver.execute_async_script(AXE)


def test_axe(args):
    """axe-core over every state of the page: the main view, the menus open, a
    failure, About, the spell-up with a failing spell; in English and German, light, dark and with forced colours (which
    WebKit does not have)."""
    from selenium.webdriver.common.keys import Keys

    with open(args.axe, encoding="utf-8") as f:
        axe_source = f.read()
    schemes = [("", "light"), ("?lang=de", "light"), ("", "dark"), ("?lang=de", "dark"), ("", "forced")]
    for query, scheme in schemes if args.engine != "webkit" else schemes[:-1]:
        with engines.session(args.engine, args.site, args.modules, dark=scheme == "dark",
                             forced_colors=scheme == "forced") as (site, driver):
            driver.get(site.url + query)
            wait_ready(driver)
            where = f"{args.engine} {query or 'en'} {scheme}"
            media = driver.execute_script("return [matchMedia('(prefers-color-scheme: dark)').matches, "
                                          "matchMedia('(forced-colors: active)').matches]")
            check(media == [scheme == "dark", scheme == "forced"], f"{where}: dark and forced colours {media}")
            if scheme == "dark":
                background = driver.execute_script("return getComputedStyle(document.body).backgroundColor")
                check(background != "rgb(255, 255, 255)", f"{where}: dark background: {background}")
            check(run_axe(driver, axe_source) == [], f"{where} main: {run_axe(driver, axe_source)}")
            keys(driver).key_down(Keys.ALT).send_keys("zs"[query == ""]).key_up(Keys.ALT).perform()
            keys(driver).send_keys(Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ARROW_RIGHT).perform()
            check(run_axe(driver, axe_source) == [], f"{where} menus open: {run_axe(driver, axe_source)}")
            keys(driver).send_keys(Keys.ESCAPE, Keys.ESCAPE, Keys.ESCAPE).perform()
            driver.execute_script("txtCircle.value = 'abc'; document.querySelector('[data-index=\"11\"]').click()")
            time.sleep(0.1)
            check(run_axe(driver, axe_source) == [], f"{where} failure: {run_axe(driver, axe_source)}")
            driver.execute_script("msgFailure.close(); mnuAbout.click()")
            check(run_axe(driver, axe_source) == [], f"{where} About: {run_axe(driver, axe_source)}")
            driver.execute_script("cmdOK.click()")
            open_spell_up(driver, "0", "0")
            check(run_axe(driver, axe_source) == [], f"{where} spell-up: {run_axe(driver, axe_source)}")


def test_install_offline(args):
    """Chromium finds no installability error; in every engine, once the service worker
    has cached the site, the page loads and computes with the server gone. The core,
    on a network slow enough that it arrives after the page's script has run, is
    downloaded once: the worker takes the page's copy (WebKit's automation session
    has no HTTP cache to take it from)."""
    core = "/" + next(name for name in os.listdir(args.site) if name.endswith(".wasm"))
    with engines.session(args.engine, args.site, args.modules, delayed=[core]) as (site, driver):
        driver.get(site.url)
        wait_ready(driver)
        driver.execute_async_script(
            "const done = arguments[0]; navigator.serviceWorker.ready.then(() => done(true))")
        check(site.requests.count(core) == 1, f"the core downloaded once: {site.requests}")
        if args.engine == "chromium":
            errors = driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
            check(errors.get("installabilityErrors") == [], f"installability errors: {errors}")
            manifest = driver.execute_cdp_cmd("Page.getAppManifest", {})
            check(not manifest.get("errors"), f"manifest errors: {manifest.get('errors')}")
        site.stop()
        driver.get(site.url + "?lang=de")
        wait_ready(driver)
        choice = driver.execute_async_script(CHOOSE_ALL, [(11, "20,5", "3")])[0]
        check(choice["mana"] == "12" and choice["description"] == "(307) Benediction",
              f"offline, a choice computes: {choice}")
        check(driver.execute_script("return document.querySelector('#picIcon').complete") is not None,
              "the About picture is there")
        files = sorted(os.path.relpath(os.path.join(d, f), args.site)
                       for d, _, fs in os.walk(args.site) for f in fs)
        cached = driver.execute_async_script(
            "const done = arguments[0]; caches.keys().then((names) => caches.open(names[0]))"
            ".then((c) => c.keys()).then((rs) => done(rs.map((r) => new URL(r.url).pathname.slice(1))))")
        # The browser keeps the worker's own script with its registration, and the
        # page is cached once, as "./", which also answers for index.html. The home
        # screen's icon is downloaded by the browser when it installs the page.
        files.remove("service-worker.js")
        files.remove("index.html")
        files.remove("icons/velmora-256.png")
        check(sorted(cached) == sorted(files + [""]), f"every file cached: {sorted(cached)} {files}")
        driver.get(site.url + "index.html")
        wait_ready(driver)
        check(driver.execute_async_script(CHOOSE_ALL, [(11, "20", "3")])[0]["mana"] == "12",
              "offline, index.html by its name computes too")


def no_cut(driver):
    """Elements whose text is cut, or that overlap a neighbour: none expected."""
    return driver.execute_script("""
        const shown = [...document.querySelectorAll('.client > *, .value-unit > *, .about > *')]
          .filter((e) => e.offsetParent !== null && !e.classList.contains('value-unit')
                         && !e.classList.contains('visually-hidden'));
        const problems = [];
        // Where the element's text is drawn, which may run out of its box, or the box.
        const extent = (e) => {
          if (e.tagName === 'INPUT' || e.tagName === 'IMG' || !e.textContent.trim()) return e.getBoundingClientRect();
          const range = document.createRange();
          range.selectNodeContents(e);
          return range.getBoundingClientRect();
        };
        for (const e of shown) {
          if (e.scrollWidth > e.clientWidth + 1 && getComputedStyle(e).overflow !== 'visible')
            problems.push('cut ' + e.id);
          const a = extent(e);
          for (const f of shown) {
            if (f === e || f.contains(e) || e.contains(f)) continue;
            const b = extent(f);
            if (a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5)
              problems.push(e.id + ' overlaps ' + f.id);
          }
          if (a.right > document.documentElement.scrollWidth + 0.5) problems.push('beyond the page ' + e.id);
        }
        return problems;""")


def test_zoom(args):
    """At 200 % zoom (a 1280 pixel wide window showing 640 CSS pixels), with results
    far longer than the window's fields were made for, nothing is cut or overlaps,
    so no number is shown with a wrong magnitude; in German too."""
    for query, circle, casts in [("", "123456789012", "98765.4321"), ("?lang=de", "123456789012", "98765,4321"),
                                 ("", "20", "3")]:
        with engines.session(args.engine, args.site, args.modules, width=640, height=400, scale=2) as (site, driver):
            driver.get(site.url + query)
            wait_ready(driver)
            for index in offered_indices(driver):
                driver.execute_async_script(CHOOSE_ALL, [(index, circle, casts)])
                problems = no_cut(driver)
                if not check(problems == [], f"{query} #{index} {circle}/{casts}: {problems}"):
                    break
            driver.execute_script("mnuAbout.click()")
            check(no_cut(driver) == [], f"{query} About at 200 %: {no_cut(driver)}")


# What lies outside the viewport, what overlaps, and what is too small to touch, on
# the page as it is shown: every element with a box, every text against every
# other, every target at least 24 by 24 CSS pixels. Open menus and dialogs must lie
# inside the viewport as a whole; the page itself may scroll downwards, never sideways.
FIT_PROBLEMS = """
const problems = [];
const root = document.documentElement;
const width = root.clientWidth, height = innerHeight;
if (root.scrollWidth > width + 0.5) problems.push(`scrolls sideways: ${root.scrollWidth} > ${width}`);
const shown = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden'
  && !e.closest('.visually-hidden, [hidden]') && e.offsetParent !== null || e.tagName === 'DIALOG' && e.open;
const name = (e) => e.id || e.textContent.trim().slice(0, 24) || e.tagName;
const boxes = [...document.body.querySelectorAll('*')].filter((e) => shown(e) && e.tagName !== 'U');
for (const e of boxes) {
  const box = e.getBoundingClientRect();
  if (box.width === 0 && box.height === 0) continue;
  if (box.left < -0.5 || box.right > width + 0.5) problems.push(`outside the viewport: ${name(e)} ${box.left}-${box.right}`);
  // A panel placed by itself, not one that flows inside another's scrolling panel.
  const panel = e.tagName === 'DIALOG' || e.matches('[role=menu]') && getComputedStyle(e).position !== 'static';
  if (panel && (box.top < -0.5 || box.bottom > height + 0.5))
    problems.push(`panel outside the viewport: ${name(e)} ${box.top}-${box.bottom} of ${height}`);
  if (e.matches('[role=menuitem], input, button') && (box.width < 24 || box.height < 24))
    problems.push(`target smaller than 24 px: ${name(e)} ${box.width}x${box.height}`);
  if (e.scrollWidth > e.clientWidth + 1 && !['visible', 'auto', 'scroll'].includes(getComputedStyle(e).overflowX)
      && e.tagName !== 'INPUT')
    problems.push('cut ' + name(e));
  if (e.scrollWidth > e.clientWidth + 1 && ['auto', 'scroll'].includes(getComputedStyle(e).overflowX))
    problems.push('scrolls sideways inside: ' + name(e));
}
// Each text where it is drawn; inside a scrolling panel only what the panel shows.
const texts = [];
const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
for (let node = walker.nextNode(); node; node = walker.nextNode()) {
  const owner = node.parentElement;
  if (!node.textContent.trim() || !shown(owner) || owner.closest('script, #velmoraTexts')) continue;
  const range = document.createRange();
  range.selectNodeContents(node);
  for (const r of range.getClientRects()) {
    let box = {left: r.left, right: r.right, top: r.top, bottom: r.bottom};
    // Cut to what each panel and scrolling box around it shows; a header that stays
    // in view over the rows scrolling under it lies above them.
    let sticky = false;
    for (let around = owner; around !== document.body; around = around.parentElement) {
      const style = getComputedStyle(around);
      sticky ||= style.position === 'sticky';
      if (!around.matches('[role=menu], dialog') && style.overflowX === 'visible' && style.overflowY === 'visible') continue;
      const p = around.getBoundingClientRect();
      box = {left: Math.max(box.left, p.left), right: Math.min(box.right, p.right),
             top: Math.max(box.top, p.top), bottom: Math.min(box.bottom, p.bottom)};
    }
    if (box.left >= box.right || box.top >= box.bottom) continue;
    const layer = (owner.closest('[role=menu], dialog') ? 1 : 0) + (sticky ? 2 : 0);
    if (r.width > 0) texts.push({owner, box, layer});
  }
}
for (let i = 0; i < texts.length; ++i) {
  for (let j = i + 1; j < texts.length; ++j) {
    const [a, b] = [texts[i], texts[j]];
    if (a.owner === b.owner || a.layer !== b.layer) continue;  // a menu or dialog lies above the page
    if (a.box.left < b.box.right - 0.5 && b.box.left < a.box.right - 0.5 && a.box.top < b.box.bottom - 0.5
        && b.box.top < a.box.bottom - 0.5)
      problems.push(`${name(a.owner)} overlaps ${name(b.owner)}`);
  }
}
return [...new Set(problems)];
"""

# (what, window width, height, zoom): the zoom emulated as a viewport that many
# times smaller with as many device pixels to each CSS pixel.
SCREENS = [("320 px", 320, 568, 1), ("390 px phone", 390, 844, 1), ("768 px", 768, 1024, 1),
           ("1024 px", 1024, 768, 1), ("200 % of 1280x800", 1280, 800, 2), ("400 % of 1280x800", 1280, 800, 4)]


def open_screen(driver, url, width, height):
    """The page at url in a viewport of width x height CSS pixels. WebKit's window
    cannot be made narrower than about 447 CSS pixels: there the page is shown in a
    frame of the size wanted, and the driver works inside that frame."""
    driver.get(url)
    wait_ready(driver)
    if driver.execute_script("return innerWidth") <= width + 1:
        return
    driver.execute_script("""
        const frame = document.createElement('iframe');
        frame.src = arguments[0];
        frame.style = `position: fixed; left: 0; top: 0; border: 0; width: ${arguments[1]}px; height: ${arguments[2]}px`;
        document.body.replaceChildren(frame);
        document.body.style.overflow = 'hidden';""", url, width, height)
    driver.switch_to.frame(driver.find_element("css selector", "iframe"))
    wait_ready(driver)


def test_reflow(args):
    """On a 320 px screen, a phone, a tablet, a small laptop and at 200 % and 400 %
    zoom, in English and German with short and very long results: nothing outside
    the viewport, no sideways scrolling, no text over another, every target at
    least 24 px; each submenu opened by keyboard, About, a failure and the spell-up
    dialog too; and a spell chosen by touch alone through the panels, with the way
    back."""
    from selenium.webdriver.common.keys import Keys

    for what, width, height, zoom in SCREENS:
        for query, circle, casts in [("", "20", "3"), ("?lang=de", "123456789012", "98765,4321")]:
            with engines.session(args.engine, args.site, args.modules, width=width // zoom, height=height // zoom,
                                 scale=zoom) as (site, driver):
                open_screen(driver, site.url + query, width // zoom, height // zoom)
                where = f"{what} {query or 'en'} {circle}/{casts}"
                driver.execute_async_script(CHOOSE_ALL, [(46, circle, casts)])
                check(driver.execute_script(FIT_PROBLEMS) == [], f"{where}: {driver.execute_script(FIT_PROBLEMS)}")
                # Each submenu in turn, by keyboard.
                for n in range(9):
                    keys(driver).key_down(Keys.ALT).send_keys("zs"[query == ""]).key_up(Keys.ALT).perform()
                    keys(driver).send_keys(*([Keys.ARROW_DOWN] * n), Keys.ARROW_RIGHT).perform()
                    problems = driver.execute_script(FIT_PROBLEMS)
                    focused = driver.execute_script(
                        "const b = document.activeElement.getBoundingClientRect();"
                        "return document.activeElement.matches('[role=menuitem]') && b.top >= 0 "
                        "&& b.bottom <= innerHeight && b.left >= 0 && b.right <= innerWidth")
                    check(problems == [] and focused, f"{where}, submenu {n + 1}: {problems}, focus shown {focused}")
                    keys(driver).send_keys(Keys.ESCAPE, Keys.ESCAPE, Keys.ESCAPE).perform()
                driver.execute_script("txtCasts.value = 'x3'; document.querySelector('[data-index=\"11\"]').click()")
                time.sleep(0.1)
                check(driver.execute_script(FIT_PROBLEMS) == [],
                      f"{where}, failure: {driver.execute_script(FIT_PROBLEMS)}")
                driver.execute_script("msgFailure.close(); mnuAbout.click()")
                check(driver.execute_script(FIT_PROBLEMS) == [], f"{where}, About: {driver.execute_script(FIT_PROBLEMS)}")
                keys(driver).send_keys(Keys.ESCAPE).perform()
                # The spell-up's table, at its top and scrolled to its last row.
                open_spell_up(driver, circle, casts)
                check(driver.execute_script(FIT_PROBLEMS) == [],
                      f"{where}, spell-up: {driver.execute_script(FIT_PROBLEMS)}")
                driver.execute_script("for (const e of [lstSpellUp, dlgSpellUp]) e.scrollTop = e.scrollHeight")
                check(driver.execute_script(FIT_PROBLEMS) == [],
                      f"{where}, spell-up scrolled: {driver.execute_script(FIT_PROBLEMS)}")
    # By touch alone on a phone: Spells, Paladin Circle, back, Paladin Circle again,
    # (1619) Faith Shield. WebKit's driver does not tap inside a frame: its narrowest
    # window, about 447 px, is narrower than the window's layout and serves as well.
    with engines.session(args.engine, args.site, args.modules, width=390, height=844) as (site, driver):
        if args.engine == "webkit":
            driver.get(site.url)
            wait_ready(driver)
        else:
            open_screen(driver, site.url, 390, 844)
        check(driver.execute_script("return document.documentElement.classList.contains('narrow')"),
              "the phone's layout, one column")
        driver.execute_script("txtCircle.value = '20'; txtCasts.value = '3'")
        shown_items = ("return [...mnuSpellS.nextElementSibling.children]"
                       ".filter((li) => li.getClientRects().length).length")
        tap(driver, "mnuSpellS", "touch")
        tap(driver, "mnuPaladin", "touch")
        siblings = driver.execute_script(shown_items)
        check(siblings == 1, f"the Paladin submenu in place of the others: {siblings} items of Spells shown")
        check(driver.execute_script(FIT_PROBLEMS) == [], f"touch, Paladin open: {driver.execute_script(FIT_PROBLEMS)}")
        tap(driver, "mnuPaladin", "touch")
        siblings = driver.execute_script(shown_items)
        check(siblings == 9, f"back: the submenus of Spells shown again: {siblings}")
        tap(driver, "mnuPaladin", "touch")
        tap(driver, "mnuFaithshield", "touch")
        time.sleep(0.1)
        row = calc_texts(args.calc, "20", "3", ".", [43])[43]
        shown = driver.execute_script("return [lblSpellName.textContent, lblTotal.textContent]")
        check(shown == [row["description"], row["total"]], f"chosen by touch: {shown}")


def test_screenshots(args):
    """Screenshots to look at: the main view after a choice at 1x and 2x, German,
    dark, a menu open, the failure dialog, About and the spell-up dialog; the
    spell-up at 1024 and 320 px."""
    from selenium.webdriver.common.keys import Keys

    shots = os.path.join(args.shots, args.engine)
    os.makedirs(shots, exist_ok=True)
    for name, scale, query, dark in [("page-1x", 1, "", False), ("page-2x", 2, "", False),
                                     ("page-de", 1, "?lang=de", False), ("page-dark", 1, "", True)]:
        with engines.session(args.engine, args.site, args.modules, width=720, height=480, scale=scale,
                             dark=dark) as (site, driver):
            driver.get(site.url + query)
            wait_ready(driver)
            circle = "20,5" if query else "20.5"
            driver.execute_async_script(CHOOSE_ALL, [(5, circle, "3")])
            driver.save_screenshot(os.path.join(shots, name + ".png"))
            keys(driver).key_down(Keys.ALT).send_keys("zs"[query == ""]).key_up(Keys.ALT).perform()
            keys(driver).send_keys("3").perform()
            driver.save_screenshot(os.path.join(shots, name + "-menu.png"))
            keys(driver).send_keys(Keys.ESCAPE, Keys.ESCAPE, Keys.ESCAPE).perform()
            driver.execute_script("txtCasts.value = 'x3'; document.querySelector('[data-index=\"11\"]').click()")
            time.sleep(0.2)
            driver.save_screenshot(os.path.join(shots, name + "-failure.png"))
            driver.execute_script("msgFailure.close(); mnuAbout.click()")
            driver.save_screenshot(os.path.join(shots, name + "-about.png"))
            driver.execute_script("cmdOK.click()")
            open_spell_up(driver, "0", "0")
            driver.save_screenshot(os.path.join(shots, name + "-spell-up.png"))
    # The spell-up dialog on a small laptop and on a 320 px phone, German on the phone.
    for name, width, height, query, circle in [("spell-up-1024", 1024, 768, "", "0"),
                                               ("spell-up-320-de", 320, 640, "?lang=de", "0")]:
        with engines.session(args.engine, args.site, args.modules, width=width, height=height) as (site, driver):
            open_screen(driver, site.url + query, width, height)
            open_spell_up(driver, circle, "0")
            driver.save_screenshot(os.path.join(shots, name + ".png"))
    # 200 % zoom with results far longer than the window's fields were made for.
    with engines.session(args.engine, args.site, args.modules, width=640, height=400, scale=2) as (site, driver):
        driver.get(site.url)
        wait_ready(driver)
        driver.execute_async_script(CHOOSE_ALL, [(11, "123456789012", "98765.4321")])
        driver.save_screenshot(os.path.join(shots, "page-zoom200-long.png"))
    print(f"screenshots in {shots}")


GROUPS = {
    "texts": test_texts,
    "browser_language": test_browser_language,
    "keyboard": test_keyboard,
    "failure": test_failure,
    "live_region": test_live_region,
    "pointer": test_pointer,
    "axe": test_axe,
    "install_offline": test_install_offline,
    "zoom": test_zoom,
    "reflow": test_reflow,
    "selection": test_selection,
    "resting_pointer": test_resting_pointer,
    "language_tags": test_language_tags,
    "broken_core": test_broken_core,
    "screenshots": test_screenshots,
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("group", choices=sorted(GROUPS))
    parser.add_argument("--site", required=True)
    # Commands with their words joined by "|".
    parser.add_argument("--calc", required=True, type=lambda s: s.split("|"))
    parser.add_argument("--expected", required=True, type=lambda s: s.split("|"))
    parser.add_argument("--axe", required=True)
    parser.add_argument("--ts", required=True)
    parser.add_argument("--shots", required=True)
    parser.add_argument("--engine", choices=engines.ENGINES, default="chromium")
    # The folder puppeteer-core is installed in (the npm modules' node_modules).
    parser.add_argument("--modules", required=True)
    args = parser.parse_args()
    engines.require(args.engine, args.modules)
    GROUPS[args.group](args)
    if failures:
        print(f"{len(failures)} checks failed", file=sys.stderr)
        sys.exit(1)
    print("passed")


if __name__ == "__main__":
    main()
