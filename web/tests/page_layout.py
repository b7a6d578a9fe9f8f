"""The page's layout at every screen size and zoom: nothing cut, overlapping, outside
the viewport or too small to touch, and a spell chosen by touch on a phone."""

import os
import time

import engines
from page_helpers import CHOOSE_ALL, calc_texts, check, keys, offered_indices, open_spell_up, tap, wait_ready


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
                left = "return frmAbout.hidden && !frmSpell.hidden"
                deadline = time.monotonic() + 2
                while time.monotonic() < deadline and not driver.execute_script(left):
                    time.sleep(0.05)
                check(driver.execute_script(left), f"{where}: Esc leaves About")
                # The spell-up's table, at its top and scrolled to its last row.
                open_spell_up(driver, circle, casts)
                # The spell-up alone: no other dialog left open over or under it.
                dialogs = driver.execute_script(
                    "return [...document.querySelectorAll('dialog[open]')].map((d) => d.id + ': ' "
                    "+ d.textContent.replace(/\\s+/g, ' ').trim().slice(0, 200))")
                if not check(len(dialogs) == 1 and dialogs[0].startswith("dlgSpellUp"),
                             f"{where}, spell-up: the dialogs open: {dialogs}"):
                    os.makedirs(args.shots, exist_ok=True)
                    driver.save_screenshot(os.path.join(args.shots, f"reflow-spell-up-{args.engine}-{zoom}x.png"))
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
