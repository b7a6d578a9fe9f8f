"""The page's dialogs open over a page that nothing reaches: in the moment before
the page behind is made inert (which waits for the screen reader to take in the
focus's move into the dialog) as after it, with a dialog over another, and with
the page given back the moment a dialog closes."""

import time

import engines
from page_helpers import check, keys, tap, wait_ready

# The moment before a dialog is made modal held back: each timer of the page's
# modal delay (300 ms) waits this long instead, and is counted.
HOLD_MODAL_DELAY = """
const later = window.setTimeout;
window.heldTimers = 0;
window.releaseTimers = () => { window.setTimeout = later; };
window.setTimeout = (callback, delay, ...rest) => {
  if (delay === 300) { ++window.heldTimers; delay = 60000; }
  return later(callback, delay, ...rest);
};"""

# When the failure dialog becomes aria-modal, as the page's own clock tells it.
WATCH_MODALITY = """
window.madeModal = [];
new MutationObserver(() => {
  if (msgFailure.getAttribute('aria-modal') === 'true') madeModal.push(performance.now());
}).observe(msgFailure, {attributes: true, attributeFilter: ['aria-modal']});"""

FAIL_A_CHOICE = "txtCasts.value = 'x3'; document.querySelector('[data-index=\"11\"]').click()"

STATE = """return {active: document.activeElement.id, open: [...document.querySelectorAll('dialog[open]')].map((d) => d.id),
  inert: [...document.body.children].filter((e) => e.inert).map((e) => e.id),
  modal: [...document.querySelectorAll('dialog[aria-modal="true"]')].map((d) => d.id),
  menus: [...document.querySelectorAll('[role=menu]:not([hidden])')].map((m) => m.id),
  circle: txtCircle.value, about: !frmAbout.hidden}"""


def state(driver):
    return driver.execute_script(STATE)


def state_when(driver, holds, timeout=5):
    """The state once holds(state) is true, or as it is after timeout seconds."""
    deadline = time.monotonic() + timeout
    now = state(driver)
    while not holds(now) and time.monotonic() < deadline:
        time.sleep(0.05)
        now = state(driver)
    return now


def test_dialogs(args):
    """Before the page behind a dialog is inert, a real click on the menu bar and
    Alt with a menu's key do nothing and the focus stays in the dialog; a dialog
    closed and opened again waits its full moment anew; one opened over another lies
    above it, takes the focus, and on closing gives it back to the one below; and
    the page is usable again the moment a dialog closes, not a task later."""
    from selenium.webdriver.common.keys import Keys

    with engines.session(args.engine, args.site, args.modules) as (site, driver):
        driver.get(site.url)
        wait_ready(driver)
        driver.execute_script("txtCircle.value = '20'; txtCasts.value = '3'")
        driver.execute_script(HOLD_MODAL_DELAY)
        driver.execute_script(FAIL_A_CHOICE)
        time.sleep(0.1)
        before = state(driver)
        check(driver.execute_script("return heldTimers") == 1 and before["modal"] == [] and before["inert"] == []
              and before["active"] == "msgFailureOK", f"the failure dialog before it is modal: {before}")
        # Clicks on Spells and About in the menu bar behind it, and the focus given to
        # the page by its own code: none reaches the page.
        tap(driver, "mnuSpellS", "mouse")
        tap(driver, "mnuAbout", "mouse")
        driver.execute_script("txtCircle.focus()")
        time.sleep(0.1)
        after = state(driver)
        check(after["menus"] == [] and not after["about"] and after["active"] == "msgFailureOK"
              and after["open"] == ["msgFailure"] and after["modal"] == [],
              f"clicks and the focus kept from the page behind the failure dialog: {after}")
        keys(driver).send_keys(Keys.ESCAPE).perform()
        time.sleep(0.1)

        # The New Character dialog, Alt+S, Alt+C and Alt+A typed in its field: the
        # menus and About behind it stay shut, the name field keeps the focus.
        driver.execute_script("mnuNewCharacter.click()")
        time.sleep(0.1)
        for key in "sca":
            keys(driver).key_down(Keys.ALT).send_keys(key).key_up(Keys.ALT).perform()
        time.sleep(0.1)
        named = state(driver)
        check(named["menus"] == [] and not named["about"] and named["active"] == "txtCharacterName"
              and named["open"] == ["dlgCharacterName"] and named["modal"] == [],
              f"the menus' keys kept from the page behind the New Character dialog: {named}")
        keys(driver).send_keys(Keys.ESCAPE).perform()
        time.sleep(0.1)
        driver.execute_script("releaseTimers(); mnuNewCharacter.click()")

        # A throw while it is open: the failure dialog over it, on top where they
        # overlap, with the focus; on closing, the focus back in the name field,
        # the name dialog modal again.
        time.sleep(0.4)
        # Which lies on top is asked at once: an inert dialog under it takes no pointer.
        on_top = driver.execute_script(
            "window.dispatchEvent(new ErrorEvent('error', {error: new Error('Broken here')}));"
            "const b = msgFailure.getBoundingClientRect();"
            "return msgFailure.contains(document.elementFromPoint((b.left + b.right) / 2, (b.top + b.bottom) / 2))")
        over = state_when(driver, lambda now: now["modal"] != [])
        check(over["open"] == ["msgFailure", "dlgCharacterName"] and over["active"] == "msgFailureOK" and on_top
              and over["modal"] == ["msgFailure"] and "dlgCharacterName" in over["inert"],
              f"the failure dialog over the New Character dialog: {over}, on top {on_top}")
        keys(driver).send_keys(Keys.ENTER).perform()
        under = state_when(driver, lambda now: now["modal"] == ["dlgCharacterName"])
        check(under["open"] == ["dlgCharacterName"] and under["active"] == "txtCharacterName"
              and under["modal"] == ["dlgCharacterName"] and "msgFailure" in under["inert"]
              and "dlgCharacterName" not in under["inert"],
              f"the New Character dialog again once the failure dialog over it closes: {under}")
        keys(driver).send_keys(Keys.ESCAPE).perform()
        time.sleep(0.1)

    with engines.session(args.engine, args.site, args.modules) as (site, driver):
        driver.get(site.url)
        wait_ready(driver)
        driver.execute_script(WATCH_MODALITY)
        # Closed and opened again 150 ms later: modal no sooner than 300 ms after the
        # second opening, its first moment's end cancelled with its closing.
        reopened = driver.execute_async_script(f"""
            const done = arguments[arguments.length - 1];
            {FAIL_A_CHOICE};
            setTimeout(() => {{
              msgFailure.close();
              {FAIL_A_CHOICE};
              const at = performance.now();
              const ended = () => done([msgFailure.open, madeModal.map((t) => t - at)]);
              const watch = setInterval(() => {{
                if (madeModal.length || performance.now() - at > 5000) {{ clearInterval(watch); ended(); }}
              }}, 50);
            }}, 150);""")
        check(reopened[0] and len(reopened[1]) == 1 and reopened[1][0] >= 290,
              f"reopened: modal once, 300 ms after the second opening: {reopened}")
        # Closed while modal, the page is the reader's at once: About opened in the
        # same moment takes the focus, and Esc closes it.
        active = driver.execute_script("msgFailure.close(); mnuAbout.click(); return document.activeElement.id")
        keys(driver).send_keys(Keys.ESCAPE).perform()
        time.sleep(0.1)
        back = state(driver)
        check(active == "cmdOK" and not back["about"] and back["inert"] == [],
              f"About opened as the failure dialog closes: the focus in {active!r}, then {back}")
