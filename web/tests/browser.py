"""What the page's tests and its benchmark share: the site served on localhost and
Debian's Chromium driven by Selenium, headless.

Needs /usr/bin/python3 (Debian's selenium), chromium and chromium-driver."""

import contextlib
import functools
import http.server
import os
import shutil
import sys
import threading
import time

SKIP = 77  # ctest's skip code, for a machine without the browser (never under CI)


def require_browser():
    """Exits (skips, or fails under CI) when Chromium, its driver or Selenium is missing."""
    missing = [name for name in ("chromium", "chromedriver") if shutil.which(name) is None]
    try:
        import selenium  # noqa: F401
    except ImportError:
        missing.append("python3-selenium (run with /usr/bin/python3)")
    if missing:
        print("missing: " + ", ".join(missing) + " (scripts/setup.sh installs them)", file=sys.stderr)
        sys.exit(1 if os.environ.get("CI") else SKIP)


class _Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript"}

    def __init__(self, *args, requests, delayed, **kwargs):
        self.requests, self.delayed = requests, delayed
        super().__init__(*args, **kwargs)

    def send_head(self):
        path = self.path.split("?")[0]
        self.requests.append(path)
        if path in self.delayed:
            time.sleep(1)  # a slow network for this file: it arrives after the page's script has run
        return super().send_head()

    def log_message(self, *args):
        pass


class _Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        pass  # a browser that navigates away closes its connections mid-file


class Site:
    """The site folder served on 127.0.0.1 at a free port, until stop(); every path
    asked for is listed in `requests`, and the paths in `delayed` are answered a
    second late."""

    def __init__(self, folder, delayed=()):
        self.folder = folder
        self.requests = []
        self.server = _Server(
            ("127.0.0.1", 0),
            functools.partial(_Handler, directory=folder, requests=self.requests, delayed=set(delayed)))
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.server.shutdown()
        self.server.server_close()


def chromium(width=900, height=600, scale=1, language="en-US", dark=False):
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service

    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium")
    options.add_argument("--headless=new")
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium's sandbox refuses to run as root
    options.add_argument(f"--window-size={width},{height}")
    options.add_argument(f"--force-device-scale-factor={scale}")
    options.add_argument(f"--lang={language}")
    options.add_argument("--disable-gpu")
    options.add_argument("--disable-dev-shm-usage")  # a container's /dev/shm is often small
    options.add_experimental_option("prefs", {"intl.accept_languages": language})
    if dark:
        options.add_argument("--force-dark-mode")
        options.add_argument("--blink-settings=preferredColorScheme=0")
    driver = webdriver.Chrome(service=Service(executable_path=shutil.which("chromedriver")),
                              options=options)
    driver.set_script_timeout(120)
    return driver


@contextlib.contextmanager
def session(folder, **kwargs):
    site = Site(folder)
    driver = chromium(**kwargs)
    try:
        yield site, driver
    finally:
        driver.quit()
        site.stop()


def wait_ready(driver, timeout=20):
    from selenium.webdriver.support.ui import WebDriverWait

    WebDriverWait(driver, timeout).until(
        lambda d: d.execute_script("return document.documentElement.dataset.ready === 'true'"))
