#!/usr/bin/python3
"""The page's weight and speed, in each browser engine: Debian's Chromium
(headless), Firefox ESR (headless, through puppeteer-core) and WebKitGTK
(MiniBrowser, which needs a display: run under xvfb-run).

- weight: a first visit with a new profile, counted from the server's own log:
  every request the page and its service worker make, repeats included, each
  answer with a body counted as its file gzip-compressed (-9), since a server
  compresses what it sends and Python's does not; a "not modified" answer has no
  body. The goal is 120 KiB at most;
- start: from navigation to the page ready for input (the core compiled and the
  menus built: the "velmora-ready" mark) against a static page with the same form,
  captions and stylesheet and no script (to its load event). The two are loaded in
  pairs, which goes first alternating, each from the network (the server forbids
  caching and has no service worker to give); the figure is the median of the
  pairs' ratios, with their spread. The goal is 1.3 at most;
- a choice: from the click on a menu item to its results laid out, the median over
  many choices across every spell; the goal is under 4 ms. A frame is drawn only at
  the display's next beat, so what is timed is the page's own work: the click's task
  (the core's call, the fields' new texts) and the style and layout it causes,
  forced at once; the paint of five short texts follows in the compositor.

Usage: page_bench.py SITE_DIR [ROUNDS] [--engines chromium,firefox,webkit]
       [--modules NODE_MODULES] (the folder holding puppeteer-core, for Firefox)
Run by scripts/bench-web.sh."""

import argparse
import contextlib
import functools
import gzip
import http.server
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web", "tests"))
import browser  # noqa: E402

KIB = 1024
HERE = os.path.dirname(os.path.abspath(__file__))
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"


def packed_sizes(site):
    sizes = {}
    for folder, _, names in os.walk(site):
        for name in names:
            path = os.path.join(folder, name)
            with open(path, "rb") as f:
                sizes["/" + os.path.relpath(path, site)] = gzip.compress(f.read(), 9, mtime=0).__len__()
    return sizes


class LoggingSite:
    """The folder served on 127.0.0.1, every answer logged as (path, status).
    With fresh=True every answer forbids caching and no service worker is given."""

    def __init__(self, folder, fresh=False):
        self.log = []
        log, lock = self.log, threading.Lock()

        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                              ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                              ".js": "text/javascript"}

            def send_head(self):
                if fresh and self.path.startswith("/service-worker.js"):
                    self.send_error(404)
                    return None
                return super().send_head()

            def end_headers(self):
                if fresh:
                    self.send_header("Cache-Control", "no-store")
                super().end_headers()

            def log_request(self, code="-", size="-"):
                with lock:
                    log.append((self.path.split("?")[0], int(code) if str(code).isdigit() else code))

            def log_message(self, *args):
                pass

        class Server(http.server.ThreadingHTTPServer):
            daemon_threads = True

            def handle_error(self, request, client_address):
                pass

        self.server = Server(("127.0.0.1", 0), functools.partial(Handler, directory=folder))
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def stop(self):
        self.server.shutdown()
        self.server.server_close()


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
READY = "return document.documentElement.dataset.ready === 'true'"
READY_AT = "return performance.getEntriesByName('velmora-ready')[0].startTime"
LOADED_AT = "return performance.getEntriesByType('navigation')[0].loadEventEnd"
LOADED = "const n = performance.getEntriesByType('navigation')[0]; return !!n && n.loadEventEnd > 0"
WORKER_DONE = ("const done = arguments[arguments.length - 1]; navigator.serviceWorker.ready"
               ".then(() => caches.keys()).then(() => done(true))")


class SeleniumEngine:
    """Chromium or WebKitGTK through Selenium, with a new profile per session."""

    def __init__(self, name):
        self.name = name

    @contextlib.contextmanager
    def open(self):
        if self.name == "chromium":
            driver = browser.chromium()
        else:
            from selenium import webdriver

            options = webdriver.WebKitGTKOptions()
            options.binary_location = MINIBROWSER
            options.add_argument("--automation")
            driver = webdriver.WebKitGTK(options=options)
        driver.set_script_timeout(120)
        try:
            yield driver
        finally:
            driver.quit()

    @staticmethod
    def until(driver, script, timeout=30):
        end = time.monotonic() + timeout
        while not driver.execute_script(script):
            if time.monotonic() > end:
                raise RuntimeError(f"timed out: {script}")
            time.sleep(0.01)

    def first_visit(self, url):
        with self.open() as driver:
            driver.get(url)
            self.until(driver, READY)
            driver.execute_async_script(WORKER_DONE)
            time.sleep(1.5)  # the worker's last requests, the icons

    def start_pairs(self, site_url, rounds):
        pairs = []
        with self.open() as driver:
            for i in range(rounds + 2):
                times = {}
                for kind in (["static", "page"] if i % 2 == 0 else ["page", "static"]):
                    if kind == "static":
                        driver.get(site_url + "static.html")
                        self.until(driver, LOADED)
                        times[kind] = driver.execute_script(LOADED_AT)
                    else:
                        driver.get(site_url)
                        self.until(driver, READY)
                        times[kind] = driver.execute_script(READY_AT)
                if i >= 2:  # the first two warm up the server and the browser's processes
                    pairs.append((times["page"], times["static"]))
            driver.get(site_url)
            self.until(driver, READY)
            choices = driver.execute_async_script(CHOICES, 50 * rounds)
        return pairs, choices


class FirefoxEngine:
    """Firefox ESR through puppeteer-core (bench/web/firefox_bench.mjs)."""

    name = "firefox"

    def __init__(self, modules):
        self.modules = modules

    def run(self, *words):
        env = dict(os.environ, NODE_PATH=self.modules)
        run = subprocess.run(["node", os.path.join(HERE, "firefox_bench.mjs"), *map(str, words)],
                             capture_output=True, text=True, env=env, check=False, timeout=900)
        if run.returncode != 0:
            raise RuntimeError(f"firefox_bench.mjs: {run.stderr}")
        return json.loads(run.stdout)

    def first_visit(self, url):
        self.run("visit", url)

    def start_pairs(self, site_url, rounds):
        result = self.run("start", site_url, rounds)
        return [tuple(p) for p in result["pairs"]], result["choices"]


def weigh(engine, site, sizes):
    served = LoggingSite(site)
    try:
        engine.first_visit(served.url)
    finally:
        served.stop()
    total = 0
    rows = []
    for path, status in served.log:
        name = "/index.html" if path == "/" else path
        body = sizes.get(name, 0) if status == 200 else 0
        total += body
        rows.append((path, status, body))
    return total, rows


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("rounds", nargs="?", type=int, default=20)
    parser.add_argument("--engines", default="chromium,firefox,webkit")
    parser.add_argument("--modules", default=os.path.join(HERE, "..", "..", "build", "web", "web", "test-modules",
                                                          "node_modules"))
    args = parser.parse_args()
    browser.require_browser()
    sizes = packed_sizes(args.site)
    print("Files, gzip -9:")
    for name, size in sorted(sizes.items()):
        print(f"  {name:34} {size:7d} B")

    engines = []
    for name in args.engines.split(","):
        if name == "firefox":
            if not os.path.isdir(os.path.join(args.modules, "puppeteer-core")) or not shutil.which("firefox-esr"):
                print(f"firefox: skipped (no firefox-esr, or no puppeteer-core in {args.modules})")
                continue
            engines.append(FirefoxEngine(os.path.abspath(args.modules)))
        elif name == "webkit":
            if not os.path.exists(MINIBROWSER) or not shutil.which("WebKitWebDriver") or not os.environ.get("DISPLAY"):
                print("webkit: skipped (needs webkit2gtk-driver and a display: run under xvfb-run)")
                continue
            engines.append(SeleniumEngine("webkit"))
        else:
            engines.append(SeleniumEngine(name))

    with tempfile.TemporaryDirectory() as folder:
        static_copy(args.site, folder)
        for engine in engines:
            total, rows = weigh(engine, args.site, sizes)
            print(f"\n{engine.name}: first visit, {len(rows)} requests in the server's log:")
            for path, status, body in rows:
                print(f"  {status} {path:34} {body:7d} B gzip")
            print(f"  total {total / KIB:.1f} KiB gzip (goal: at most 120 KiB) -> "
                  f"{'met' if total <= 120 * KIB else 'MISSED'}")

            served = LoggingSite(folder, fresh=True)
            try:
                pairs, choices = engine.start_pairs(served.url, args.rounds)
            finally:
                served.stop()
            ratios = sorted(page / static for page, static in pairs)
            ratio = statistics.median(ratios)
            quartiles = statistics.quantiles(ratios, n=4)
            print(f"  start, navigation to ready, {len(pairs)} pairs in alternating order: page median "
                  f"{statistics.median(p for p, _ in pairs):.1f} ms, static form "
                  f"{statistics.median(s for _, s in pairs):.1f} ms; median of the pairs' ratios {ratio:.2f} "
                  f"(quartiles {quartiles[0]:.2f}-{quartiles[2]:.2f}; goal: at most 1.3) -> "
                  f"{'met' if ratio <= 1.3 else 'MISSED'}")
            median = statistics.median(choices)
            print(f"  a choice, click to results laid out, median of {len(choices)}: {median:.3f} ms, "
                  f"90th percentile {statistics.quantiles(choices, n=10)[-1]:.3f} ms "
                  f"(goal: under 4 ms) -> {'met' if median < 4 else 'MISSED'}")


if __name__ == "__main__":
    main()
