"""The page installed and working offline from its service worker's cache."""

import os

import engines
from page_helpers import CHOOSE_ALL, check, wait_ready


def test_install_offline(args):
    """Chromium finds no installability error; in every engine, once the service worker
    has cached the site, the page loads and computes with the server gone. The core,
    on a network slow enough that it arrives after the page's script has run, is
    downloaded once: the worker takes the page's copy (WebKit's automation session
    has no HTTP cache to take it from)."""
    core = "/" + next(name for name in os.listdir(args.site) if name.endswith(".wasm"))
    with engines.session(args.engine, args.site, args.modules, delayed=[core]) as (site, driver):
        driver.get(site.url)
        wait_ready(driver)
        driver.execute_async_script(
            "const done = arguments[0]; navigator.serviceWorker.ready.then(() => done(true))")
        check(site.requests.count(core) == 1, f"the core downloaded once: {site.requests}")
        if args.engine == "chromium":
            errors = driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
            check(errors.get("installabilityErrors") == [], f"installability errors: {errors}")
            manifest = driver.execute_cdp_cmd("Page.getAppManifest", {})
            check(not manifest.get("errors"), f"manifest errors: {manifest.get('errors')}")
        site.stop()
        driver.get(site.url + "?lang=de")
        wait_ready(driver)
        choice = driver.execute_async_script(CHOOSE_ALL, [(11, "20,5", "3")])[0]
        check(choice["mana"] == "12" and choice["description"] == "(307) Benediction",
              f"offline, a choice computes: {choice}")
        check(driver.execute_script("return document.querySelector('#picIcon').complete") is not None,
              "the About picture is there")
        files = sorted(os.path.relpath(os.path.join(d, f), args.site)
                       for d, _, fs in os.walk(args.site) for f in fs)
        cached = driver.execute_async_script(
            "const done = arguments[0]; caches.keys().then((names) => caches.open(names[0]))"
            ".then((c) => c.keys()).then((rs) => done(rs.map((r) => new URL(r.url).pathname.slice(1))))")
        # The browser keeps the worker's own script with its registration, and the
        # page is cached once, as "./", which also answers for index.html. The home
        # screen's icon is downloaded by the browser when it installs the page.
        files.remove("service-worker.js")
        files.remove("index.html")
        files.remove("icons/velmora-256.png")
        check(sorted(cached) == sorted(files + [""]), f"every file cached: {sorted(cached)} {files}")
        driver.get(site.url + "index.html")
        wait_ready(driver)
        check(driver.execute_async_script(CHOOSE_ALL, [(11, "20", "3")])[0]["mana"] == "12",
              "offline, index.html by its name computes too")
