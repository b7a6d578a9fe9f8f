"""The three browser engines the page's tests run in, behind one small interface:

- chromium: Debian's Chromium, headless, driven by Selenium and chromium-driver;
- firefox: Debian's Firefox ESR, headless, driven over WebDriver BiDi by puppeteer-core
  (firefox_bridge.mjs), wrapped here in the part of Selenium's interface the tests use;
- webkit: WebKitGTK's MiniBrowser driven by Selenium and WebKitWebDriver, on a private
  Xvfb display, since it has no headless mode.

A session gives a driver with get, execute_script, execute_async_script, title,
save_screenshot and find_element("id", ...); keys(driver) gives key presses in the
manner of Selenium's ActionChains, tap(driver, id, kind) a real mouse's click or a
finger's tap, move_to(driver, x, y) a pointer's move, and
named(driver, id, name) asks the engine's own accessibility tree for a name, and
named_role(driver, id, name, role) for a name and a role.

Needs /usr/bin/python3 (Debian's selenium)."""

import contextlib
import json
import os
import shutil
import subprocess
import sys

import browser

ENGINES = ("chromium", "firefox", "webkit")
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
BRIDGE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "firefox_bridge.mjs")


def require(engine, modules):
    """Exits (skips, or fails under CI) when the engine or its driver is missing."""
    needs = {"chromium": ["chromium", "chromedriver"], "firefox": ["firefox-esr", "node"],
             "webkit": ["WebKitWebDriver", "Xvfb"]}[engine]
    missing = [name for name in needs if shutil.which(name) is None]
    if engine == "webkit" and not os.access(MINIBROWSER, os.X_OK):
        missing.append(MINIBROWSER)
    if engine == "firefox" and not os.path.isdir(os.path.join(modules, "puppeteer-core")):
        missing.append(os.path.join(modules, "puppeteer-core"))
    try:
        import selenium  # noqa: F401
    except ImportError:
        missing.append("python3-selenium (run with /usr/bin/python3)")
    if missing:
        print("missing: " + ", ".join(missing) + " (scripts/setup.sh installs them)", file=sys.stderr)
        sys.exit(1 if os.environ.get("CI") else browser.SKIP)


class Xvfb:
    """A private X display for an engine that cannot run headless, until stop()."""

    def __init__(self, width=1600, height=1200):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
            pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            self.display = ":" + f.readline().strip()

    def stop(self):
        self.process.terminate()
        self.process.wait()


def webkit(display, width, height, scale, language, dark):
    """MiniBrowser under WebKitWebDriver. It reads its languages from the environment,
    its device pixel ratio from GDK_SCALE, and takes the dark scheme as a flag."""
    from selenium import webdriver
    from selenium.webdriver.webkitgtk.options import Options

    options = Options()
    options.binary_location = MINIBROWSER
    options.add_argument("--automation")
    if dark:
        options.add_argument("--dark-mode")
    # WebKitWebDriver passes its own environment on to the browser it starts.
    saved = dict(os.environ)
    locale = language.split(",")[0].replace("-", "_")
    os.environ.update(DISPLAY=display, LANG=locale + ".UTF-8", LANGUAGE=":".join(
        tag.replace("-", "_") for tag in language.split(",")), GDK_SCALE=str(scale))
    os.environ.pop("LC_ALL", None)
    try:
        driver = webdriver.WebKitGTK(executable_path=shutil.which("WebKitWebDriver"), options=options)
    finally:
        os.environ.clear()
        os.environ.update(saved)
    driver.set_script_timeout(120)
    driver.set_window_size(width, height)
    return driver


# Selenium's key values (its Keys constants) by the names puppeteer gives the same keys.
def _key_names():
    from selenium.webdriver.common.keys import Keys

    return {Keys.ALT: "Alt", Keys.SHIFT: "Shift", Keys.CONTROL: "Control", Keys.ENTER: "Enter",
            Keys.RETURN: "Enter", Keys.TAB: "Tab", Keys.ESCAPE: "Escape", Keys.BACKSPACE: "Backspace",
            Keys.DELETE: "Delete", Keys.SPACE: " ", Keys.ARROW_DOWN: "ArrowDown", Keys.ARROW_UP: "ArrowUp",
            Keys.ARROW_LEFT: "ArrowLeft", Keys.ARROW_RIGHT: "ArrowRight", Keys.HOME: "Home", Keys.END: "End",
            Keys.F10: "F10", Keys.PAGE_DOWN: "PageDown", Keys.PAGE_UP: "PageUp"}


class _BridgeActions:
    """Key presses for the Firefox bridge, built as Selenium's ActionChains builds them."""

    def __init__(self, driver):
        self.driver = driver
        self.actions = []
        self.names = _key_names()

    def key_down(self, key):
        self.actions.append(["down", self.names.get(key, key)])
        return self

    def key_up(self, key):
        self.actions.append(["up", self.names.get(key, key)])
        return self

    def send_keys(self, *texts):
        for text in texts:
            for char in text:
                if char in self.names:
                    self.actions.append(["press", self.names[char]])
                elif self.actions and self.actions[-1][0] == "type":
                    self.actions[-1][1] += char
                else:
                    self.actions.append(["type", char])
        return self

    def perform(self):
        self.driver.call("keys", actions=self.actions)
        self.actions = []


class _BridgeElement:
    def __init__(self, driver, element_id):
        self.driver = driver
        self.id = element_id

    def get_attribute(self, name):
        return self.driver.execute_script(
            "const e = document.getElementById(arguments[0]); const v = e[arguments[1]];"
            "if (typeof v === 'boolean') return v ? 'true' : null;"
            "return v !== undefined && v !== null && typeof v !== 'object' ? String(v) : e.getAttribute(arguments[1])",
            self.id, name)

    @property
    def text(self):
        return self.driver.execute_script("return document.getElementById(arguments[0]).innerText.trim()", self.id)

    def click(self):
        self.driver.call("click", selector="#" + self.id)

    def send_keys(self, *texts):
        self.driver.execute_script("document.getElementById(arguments[0]).focus()", self.id)
        _BridgeActions(self.driver).send_keys(*texts).perform()


class FirefoxDriver:
    """Firefox ESR through firefox_bridge.mjs, with the part of Selenium's WebDriver
    interface the tests use. Scripts are the bodies of functions, as in Selenium:
    their arguments in `arguments`, an async one's callback last."""

    name = "firefox"

    def __init__(self, modules, width, height, scale, language, dark, forced_colors):
        env = dict(os.environ, NODE_PATH=modules, PUPPETEER_SKIP_DOWNLOAD="1")
        self.process = subprocess.Popen(["node", BRIDGE], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        text=True, env=env)
        self.call("launch", executable=shutil.which("firefox-esr"), width=width, height=height, scale=scale,
                  language=language, dark=dark, forcedColors=forced_colors)

    def call(self, op, **request):
        self.process.stdin.write(json.dumps({"op": op, **request}) + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            raise RuntimeError(f"the Firefox bridge ended during {op}")
        answer = json.loads(line)
        if "error" in answer:
            raise RuntimeError(f"Firefox: {op}: {answer['error']}")
        return answer["value"]

    def get(self, url):
        self.call("goto", url=url)

    def execute_script(self, script, *args):
        return self.call("evaluate", expression=f"(function () {{ {script}\n}}).apply(null, {json.dumps(args)})")

    def execute_async_script(self, script, *args):
        return self.call("evaluate", expression=(
            f"new Promise((done) => (function () {{ {script}\n}}).apply(null, [...{json.dumps(args)}, done]))"))

    @property
    def title(self):
        return self.call("title")

    def save_screenshot(self, path):
        self.call("screenshot", path=os.path.abspath(path))

    def find_element(self, by, value):
        if by != "id":
            raise ValueError("the Firefox bridge finds elements by id only")
        if not self.execute_script("return document.getElementById(arguments[0]) !== null", value):
            raise LookupError(f"no element {value}")
        return _BridgeElement(self, value)

    def quit(self):
        if self.process.poll() is None:
            try:
                self.call("quit")
            finally:
                self.process.stdin.close()
                self.process.wait(timeout=30)


@contextlib.contextmanager
def session(engine, folder, modules, width=900, height=600, scale=1, language="en-US", dark=False,
            forced_colors=False, delayed=()):
    """The site served, and the engine showing a viewport of width x height CSS pixels
    at `scale` device pixels each, its languages `language` (comma-separated), the
    colour scheme dark or light, forced colours on or off (Chromium and Firefox:
    WebKit has no forced-colours mode); the site's files in `delayed` come a second late."""
    site = browser.Site(folder, delayed)
    display = None
    try:
        if engine == "chromium":
            driver = browser.chromium(width=width, height=height, scale=scale, language=language, dark=dark)
            features = [{"name": "prefers-color-scheme", "value": "dark" if dark else "light"}]
            if forced_colors:
                features.append({"name": "forced-colors", "value": "active"})
            driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": features})
        elif engine == "firefox":
            driver = FirefoxDriver(modules, width, height, scale, language, dark, forced_colors)
        else:
            if forced_colors:
                raise ValueError("WebKit has no forced-colours mode")
            display = Xvfb()
            driver = webkit(display.display, width, height, scale, language, dark)
        driver.engine = engine
        try:
            yield site, driver
        finally:
            driver.quit()
    finally:
        if display:
            display.stop()
        site.stop()


def keys(driver):
    """Key presses, built as with Selenium's ActionChains and sent by perform()."""
    if getattr(driver, "engine", "") == "firefox":
        return _BridgeActions(driver)
    from selenium.webdriver.common.action_chains import ActionChains
    return ActionChains(driver)


def tap(driver, element_id, kind="mouse"):
    """A click on the element's centre by a mouse, or a tap there by a finger."""
    if driver.engine == "firefox":
        driver.call("tap", selector="#" + element_id, kind=kind)
        return
    from selenium.webdriver.common.actions import interaction
    from selenium.webdriver.common.actions.action_builder import ActionBuilder
    from selenium.webdriver.common.actions.pointer_input import PointerInput

    device = PointerInput(interaction.POINTER_MOUSE if kind == "mouse" else interaction.POINTER_TOUCH, kind)
    actions = ActionBuilder(driver, mouse=device)
    actions.pointer_action.move_to(driver.find_element("id", element_id)).click()
    actions.perform()


def move_to(driver, x, y):
    """The mouse pointer moved to (x, y) in the viewport, and left there."""
    if driver.engine == "firefox":
        driver.call("move", x=x, y=y)
        return
    from selenium.webdriver.common.actions.action_builder import ActionBuilder

    actions = ActionBuilder(driver)
    actions.pointer_action.move_to_location(x, y)
    actions.perform()


def named(driver, element_id, name, role=None):
    """Whether the engine's accessibility tree gives the element this name."""
    if driver.engine == "firefox":
        return element_id in driver.call("named", name=name, role=role)
    return driver.find_element("id", element_id).accessible_name == name


def named_role(driver, element_id, name, role):
    """Whether the engine's accessibility tree gives the element this name and role
    (WebDriver's computed role in Chromium and WebKit, Firefox's own tree there)."""
    if driver.engine == "firefox":
        return element_id in driver.call("named", name=name, role=role)
    element = driver.find_element("id", element_id)
    given = element.accessible_name
    # WebKit's driver computes no name for a table's header cell, which VoiceOver
    # reads from the cell's contents: the contents stand for it there.
    if driver.engine == "webkit" and given == "" and role in ("columnheader", "rowheader"):
        given = driver.execute_script("return arguments[0].textContent.trim()", element)
    return given == name and element.aria_role == role


def name_of(driver, element_id):
    """The element's accessible name where the driver can tell it, for a failure's text."""
    if driver.engine == "firefox":
        return "(Firefox names no element)"
    return driver.find_element("id", element_id).accessible_name
