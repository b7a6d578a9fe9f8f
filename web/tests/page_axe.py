"""axe-core over every state of the page, with the contrasts axe cannot tell measured
here, in light, dark and forced colours."""

import time

import engines
from page_helpers import check, keys, open_spell_up, wait_ready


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
