"""Screenshots of the page to look at, in each engine."""

import os
import time

import engines
from page_helpers import CHOOSE_ALL, keys, open_spell_up, wait_ready
from page_layout import open_screen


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
