// Firefox for the page's tests: Debian's firefox-esr, headless, driven over WebDriver
// BiDi by puppeteer-core, which engines.py talks to through this process's stdin and
// stdout, one JSON object a line each way. Each request is {op, ...}; each answer is
// {value} or {error}. The first request is "launch" with the session's settings.
//
// Usage: node firefox_bridge.mjs (with NODE_PATH naming the folder puppeteer-core is in)
import { createRequire } from 'node:module';
import readline from 'node:readline';

const require = createRequire(import.meta.url);
const puppeteer = require(require.resolve('puppeteer-core', { paths: (process.env.NODE_PATH || '').split(':') }));

let browser = null;
let page = null;

// Firefox's own settings for what the other engines take as flags or emulation: the
// accepted languages, a dark colour scheme, and forced colours (the page's colours
// replaced by the system's, as Windows' contrast themes do).
function preferences({ language, dark, forcedColors }) {
  const prefs = { 'intl.accept_languages': language.split(',').join(', ') };
  if (dark) prefs['layout.css.prefers-color-scheme.content-override'] = 0;
  if (forcedColors) prefs['browser.display.document_color_use'] = 2;
  return prefs;
}

const operations = {
  async launch(request) {
    browser = await puppeteer.launch({
      browser: 'firefox',
      executablePath: request.executable,
      headless: true,
      extraPrefsFirefox: preferences(request),
    });
    // The tab Firefox starts with never has the focus (its page gets no focus events,
    // and Enter on a button does nothing); a new one has it, as a user's page has.
    const first = await browser.pages();
    page = await browser.newPage();
    for (const tab of first) await tab.close();
    await page.setViewport({ width: request.width, height: request.height, deviceScaleFactor: request.scale });
    page.setDefaultTimeout(120000);
    return true;
  },
  async goto({ url }) {
    await page.goto(url, { waitUntil: 'load' });
    return true;
  },
  async evaluate({ expression }) {
    return page.evaluate(expression);
  },
  async title() {
    return page.title();
  },
  // Keys as the user presses them: ["down", key], ["up", key], ["press", key] and
  // ["type", text], with puppeteer's key names.
  async keys({ actions }) {
    for (const [kind, key] of actions) {
      if (kind === 'down') await page.keyboard.down(key);
      else if (kind === 'up') await page.keyboard.up(key);
      else if (kind === 'press') await page.keyboard.press(key);
      else await page.keyboard.type(key);
    }
    return true;
  },
  // A real pointer: moved to the element's centre, pressed and released there.
  async click({ selector }) {
    const element = await page.$(selector);
    if (!element) throw new Error(`nothing matches ${selector}`);
    await element.click();
    return true;
  },
  async tap({ selector, kind }) {
    const element = await page.$(selector);
    if (!element) throw new Error(`nothing matches ${selector}`);
    if (kind === 'touch') await element.tap();
    else await element.click();
    return true;
  },
  async move({ x, y }) {
    await page.mouse.move(x, y);
    return true;
  },
  // The ids of the elements whose accessible name (and role, when given) is the one
  // asked for, as Firefox's accessibility tree gives it.
  async named({ name, role }) {
    const quote = (text) => JSON.stringify(text);
    const query = `::-p-aria([name=${quote(name)}]${role ? `[role=${quote(role)}]` : ''})`;
    const found = await page.$$(query);
    return Promise.all(found.map((element) => element.evaluate((e) => e.id)));
  },
  async screenshot({ path }) {
    await page.screenshot({ path });
    return true;
  },
  async quit() {
    if (browser) await browser.close();
    browser = null;
    return true;
  },
};

const lines = readline.createInterface({ input: process.stdin });
for await (const line of lines) {
  const request = JSON.parse(line);
  let answer;
  try {
    answer = { value: (await operations[request.op](request)) ?? null };
  } catch (error) {
    answer = { error: String(error && error.stack ? error.stack : error) };
  }
  process.stdout.write(JSON.stringify(answer) + '\n');
  if (request.op === 'quit') break;
}
if (browser) await browser.close();
