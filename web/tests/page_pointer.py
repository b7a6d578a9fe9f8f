"""The page by mouse and by touch: typing after a click or a tap, spells chosen
through the menus by a real pointer, and a pointer at rest under an opening menu."""

import time

import engines
from page_helpers import CHOOSE_ALL, WINDOW_FAILURES, active, calc_texts, check, keys, tap, wait_ready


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
