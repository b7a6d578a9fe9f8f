// A part of the page's script (see build_site.py, which joins the parts).
// The start: the page's language before the first paint, the characters once the
// core is ready, and the service worker.

// The page is written in English; another language replaces its texts before the
// first paint.
if (language !== 'en') applyLanguage();
fitLayout();
txtCircle.focus();
core.then((ready) => {
  loadCharacters(ready);
  document.documentElement.dataset.ready = 'true';
  performance.mark('velmora-ready');
}, showBroken);

// The service worker is registered once the page has loaded and is ready for
// input: the files it caches are then in the browser's HTTP cache already and are
// not downloaded again, and its work does not hold up the page's start.
if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  const loaded = new Promise((resolve) => {
    if (document.readyState === 'complete') resolve();
    else window.addEventListener('load', resolve);
  });
  // The core the page has downloaded goes into the worker's cache first, which
  // then takes only what it does not hold (an engine without an HTTP cache for
  // the worker would download it again).
  const handOver = () => ('caches' in window
    ? Promise.all([window.velmoraStart.copy, caches.open(window.velmoraCache)])
      .then(([copy, cache]) => copy && cache.put(window.velmoraCore, copy))
    : Promise.resolve());
  Promise.all([loaded, core.catch(() => {})])
    .then(handOver)
    .catch(() => {})
    .then(() => navigator.serviceWorker.register('service-worker.js'))
    .catch(() => {}); // without it the page works, only not offline
}
