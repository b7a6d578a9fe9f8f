"""The failure dialog and the focus after it, the live region's sentence, and a core
that cannot load."""

import os
import time

import engines
from page_helpers import WINDOW_FAILURES, active, check, keys, wait_ready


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
            # Modal a moment after the focus is in it: the rest of the page inert.
            modal = ("return msgFailure.getAttribute('aria-modal') === 'true' && [...document.body.children]"
                     ".every((e) => e === msgFailure || e.tagName === 'SCRIPT' || e.inert)")
            deadline = time.monotonic() + 2
            while time.monotonic() < deadline and not driver.execute_script(modal):
                time.sleep(0.05)
            check(driver.execute_script(modal), f"{where}: a modal dialog, the page behind it inert")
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
            # Esc closes it as Enter does, and the page behind is the reader's again.
            driver.execute_script("msgFailureOK.focus()")
            keys(driver).send_keys(Keys.ESCAPE).perform()
            time.sleep(0.1)
            state = driver.execute_script("return [msgFailure.open, document.activeElement.id, "
                                          "[...document.body.children].some((e) => e.inert)]")
            check(state == [False, field, False], f"{where}: Esc closes it, the focus in {field}: {state}")
            # The focus taken out of the dialog before the page behind is inert comes
            # back to its button, not left on what the dialog then makes inert.
            driver.execute_script("document.querySelector('[data-index=\"11\"]').click(); "
                                  "setTimeout(() => txtCircle.focus(), 50)")
            time.sleep(0.8)
            state = driver.execute_script("return [msgFailure.open, document.activeElement.id]")
            check(state == [True, "msgFailureOK"], f"{where}: the focus back in the dialog: {state}")
            keys(driver).send_keys(Keys.ESCAPE).perform()
            time.sleep(0.1)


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


def test_broken_core(args):
    """A core that cannot load is shown in the failure dialog, not swallowed: one that
    is not WebAssembly and one the server does not have, through whichever way the
    engine compiles it (from a stream, or from memory in WebKit)."""
    import shutil
    import tempfile

    def not_webassembly(path):
        with open(path, "wb") as f:
            f.write(b"not WebAssembly")

    # A missing core is named with the server's answer; the engine words the other.
    for case, spoil, words in [("not WebAssembly", not_webassembly, ""), ("missing", os.remove, "404")]:
        with tempfile.TemporaryDirectory() as folder:
            shutil.copytree(args.site, folder, dirs_exist_ok=True)
            spoil(os.path.join(folder, "velmora-core.wasm"))
            with engines.session(args.engine, folder, args.modules) as (site, driver):
                driver.get(site.url)
                deadline = time.monotonic() + 20
                while time.monotonic() < deadline and not driver.execute_script("return msgFailure.open"):
                    time.sleep(0.05)
                shown = driver.execute_script("return [msgFailure.open, msgFailureText.textContent, "
                                              "document.activeElement.id, document.documentElement.dataset.ready]")
                check(shown[0] and shown[1] != "" and words in shown[1] and shown[2] == "msgFailureOK"
                      and shown[3] != "true",
                      f"a core {case}: the failed start shown in the dialog, its button focused: {shown}")
