#!/usr/bin/python3
"""The page's weight and speed, measured in Debian's Chromium (headless):

- weight: every file of the site gzip-compressed (-9), since the service worker
  fetches them all on the first visit; the goal is 150 KiB at most;
- start: from navigation to the page ready for input (the core compiled and the
  menus built: the "velmora-ready" mark) against a static page with the same form,
  captions and stylesheet and no script (to its load event), loaded in turns in one
  Chromium with the HTTP cache and the service worker bypassed; the goal is 1.5
  times the static page's median at most;
- a choice: from the click on a menu item to its results on the screen, the median
  over many choices across every spell; the goal is under 4 ms. A frame is drawn
  only at the display's next beat, so what is timed is the page's own work: the
  click's task (the core's call, the fields' new texts) and the style and layout it
  causes, forced at once; the paint of five short texts follows in the compositor.

Usage: page_bench.py SITE_DIR [ROUNDS]. Run by scripts/bench-web.sh."""

import gzip
import os
import re
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web", "tests"))
import browser  # noqa: E402

KIB = 1024


def weight(site):
    rows = []
    for folder, _, names in os.walk(site):
        for name in names:
            path = os.path.join(folder, name)
            with open(path, "rb") as f:
                data = f.read()
            rows.append((os.path.relpath(path, site), len(data), len(gzip.compress(data, 9, mtime=0))))
    return sorted(rows)


def static_copy(site, folder):
    """The site with a static.html: index.html without its scripts, preload and manifest."""
    shutil.copytree(site, folder, dirs_exist_ok=True)
    with open(os.path.join(site, "index.html"), encoding="utf-8") as f:
        page = f.read()
    page = re.sub(r"<script\b.*?</script>\s*", "", page, flags=re.S)
    page = re.sub(r'<link rel="(preload|manifest)"[^>]*>\s*', "", page)
    with open(os.path.join(folder, "static.html"), "w", encoding="utf-8") as f:
        f.write(page)


CHOICES = """
const [rounds, done] = [arguments[0], arguments[arguments.length - 1]];
const items = [...document.querySelectorAll('[data-index]')];
txtCircle.value = '20'; txtCasts.value = '3';
const times = [];
(async () => {
  for (let i = 0; i < rounds; ++i) {
    const item = items[i % items.length];
    const start = performance.now();
    item.click();
    await null;  // the choice's handler awaits the compiled core once
    await null;
    lblTotal.getBoundingClientRect();  // style and layout, at once
    times.push(performance.now() - start);
    await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));  // painted before the next
  }
  done(times);
})();
"""


def main():
    site = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    browser.require_browser()

    rows = weight(site)
    total = sum(r[2] for r in rows)
    print("Weight (everything the page loads: the service worker caches every file)")
    for name, size, packed in rows:
        print(f"  {name:28} {size:8d} B  {packed:7d} B gzip")
    print(f"  total {total / KIB:.1f} KiB gzip (goal: at most 150 KiB) -> {'met' if total <= 150 * KIB else 'MISSED'}")

    with tempfile.TemporaryDirectory() as folder:
        static_copy(site, folder)
        with browser.session(folder) as (served, driver):
            driver.execute_cdp_cmd("Network.enable", {})
            driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
            driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
            page_times, static_times = [], []
            for i in range(rounds + 2):
                driver.get(served.url + "static.html")
                driver.execute_script("return document.readyState")
                static = driver.execute_script(
                    "return performance.getEntriesByType('navigation')[0].loadEventEnd")
                driver.get(served.url)
                browser.wait_ready(driver)
                ready = driver.execute_script("return performance.getEntriesByName('velmora-ready')[0].startTime")
                if i >= 2:  # the first two warm up the server and Chromium's processes
                    static_times.append(static)
                    page_times.append(ready)
            page, static = statistics.median(page_times), statistics.median(static_times)
            print("Start (navigation to ready for input, medians of "
                  f"{rounds} pairs): page {page:.1f} ms, static form {static:.1f} ms, "
                  f"ratio {page / static:.2f} (goal: at most 1.5) -> {'met' if page <= 1.5 * static else 'MISSED'}")

            driver.get(served.url)
            browser.wait_ready(driver)
            times = driver.execute_async_script(CHOICES, 50 * rounds)
            median = statistics.median(times)
            print(f"A choice (click to results laid out, median of {len(times)}): {median:.3f} ms, "
                  f"90th percentile {statistics.quantiles(times, n=10)[-1]:.3f} ms "
                  f"(goal: under 4 ms) -> {'met' if median < 4 else 'MISSED'}")


if __name__ == "__main__":
    main()
