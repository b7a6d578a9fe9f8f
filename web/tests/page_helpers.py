"""What the page's tests in every engine share: the failed checks, the texts
velmora-calc and the core give, the window's failure messages written out, and the
scripts that choose spells and open the spell-up through the page's own handlers."""

import json
import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree

import engines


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
  // A step that throws answers at once with what stood in the way, not after the
  // driver's two-minute wait for an answer.
  try {
    byId('mnuSpellUp').click();
    for (const index of checked) byId('tblSpellUp').querySelector(`input[value="${index}"]`).click();
    setTimeout(() => done(byId('dlgSpellUp').open), 0);
  } catch (error) {
    const open = [...document.querySelectorAll('dialog[open]')].map((dialog) => dialog.id);
    done(`${error}; open dialogs: ${open.join(', ') || 'none'}; focus on ${document.activeElement.id}`);
  }
}, 50);
"""


def open_spell_up(driver, circle, casts, checked=(11, 4)):
    opened = driver.execute_async_script(OPEN_SPELL_UP, circle, casts, list(checked))
    check(opened is True, f"the spell-up dialog open at {circle}/{casts}: {opened}")


def offered_indices(driver):
    return driver.execute_script(
        "return [...document.querySelectorAll('[data-index]')].map((e) => Number(e.dataset.index))")


keys = engines.keys
tap = engines.tap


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
