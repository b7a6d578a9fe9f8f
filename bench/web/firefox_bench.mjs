// Firefox ESR's part of page_bench.py, driven over WebDriver BiDi by puppeteer-core
// (NODE_PATH names the folder that holds it). Prints JSON.
//   firefox_bench.mjs visit URL         a first visit with a new profile, until the
//                                       service worker has installed
//   firefox_bench.mjs start URL ROUNDS  pairs of [page, static] start times in ms, in
//                                       alternating order, and the choices' times
import { createRequire } from 'node:module';
import path from 'node:path';

const require = createRequire(path.join(process.env.NODE_PATH || '.', 'index.js'));
const puppeteer = require('puppeteer-core');

const [command, url, roundsText] = process.argv.slice(2);
const browser = await puppeteer.launch({
  browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true,
  extraPrefsFirefox: { 'intl.accept_languages': 'en-US, en' },
});
const ready = (page) => page.waitForFunction(() => document.documentElement.dataset.ready === 'true', { timeout: 30000 });
try {
  const page = await browser.newPage();
  if (command === 'visit') {
    await page.goto(url);
    await ready(page);
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => caches.keys()));
    await new Promise((r) => setTimeout(r, 1500));
    console.log(JSON.stringify({ ok: true }));
  } else {
    const rounds = Number(roundsText);
    const pairs = [];
    for (let i = 0; i < rounds + 2; ++i) {
      const times = {};
      for (const kind of i % 2 === 0 ? ['static', 'page'] : ['page', 'static']) {
        if (kind === 'static') {
          await page.goto(url + 'static.html', { waitUntil: 'load' });
          await page.waitForFunction(() => performance.getEntriesByType('navigation')[0].loadEventEnd > 0);
          times.static = await page.evaluate(() => performance.getEntriesByType('navigation')[0].loadEventEnd);
        } else {
          await page.goto(url);
          await ready(page);
          times.page = await page.evaluate(() => performance.getEntriesByName('velmora-ready')[0].startTime);
        }
      }
      if (i >= 2) pairs.push([times.page, times.static]);
    }
    await page.goto(url);
    await ready(page);
    const choices = await page.evaluate(async (n) => {
      const items = [...document.querySelectorAll('[data-index]')];
      txtCircle.value = '20'; txtCasts.value = '3';
      const times = [];
      for (let i = 0; i < n; ++i) {
        const start = performance.now();
        items[i % items.length].click();
        await null;
        await null;
        lblTotal.getBoundingClientRect();
        times.push(performance.now() - start);
        await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));
      }
      return times;
    }, 50 * rounds);
    console.log(JSON.stringify({ pairs, choices }));
  }
} finally {
  await browser.close();
}
