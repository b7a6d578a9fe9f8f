// A part of the page's script (see build_site.py, which joins the parts).
// The start: the page's language before the first paint, the characters once the
// core is ready, and the service worker.

// The page is written in English; another language replaces its texts before the
// first paint.
if (language !== 'en') applyLanguage();
// Circle Level takes the focus, and whether the window's layout fits is measured,
// in the engine's own first layout, not forced here: a resize observer's first
// report comes after that layout and before its paint, so the narrow layout is
// never shown wide first, and the start does not wait for a layout of its own. A
// page whose core is ready before that does both at once, so that it is never
// used undecided, and is ready only once it has done them.
let laidOut = false;
function firstLayout() {
  if (laidOut) return;
  laidOut = true;
  if (!document.activeElement || document.activeElement === document.body) txtCircle.focus();
  fitLayout();
}
const layoutObserver = new ResizeObserver(() => {
  layoutObserver.disconnect();
  firstLayout();
});
layoutObserver.observe(byId('frmSpell'));
core.then((ready) => {
  loadCharacters(ready);
  firstLayout();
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
