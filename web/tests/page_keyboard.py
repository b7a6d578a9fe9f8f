"""The page by keyboard alone: the entries typed, the nested menus by their access
keys and by the arrow keys, About, and the names a screen reader meets."""

import time

import engines
from page_helpers import active, check, keys, program_version, wait_ready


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
