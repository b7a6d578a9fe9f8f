// The page's first script, in its head after Emscripten's loader of the core (see
// build_site.py): the core, whose download the script before it has started, is
// compiled and instantiated here, before the stylesheet and the body have arrived,
// so that it is not held up by the page's own script. That script, at the end of
// the body, takes the result.

window.velmoraStart = (() => {
  const url = window.velmoraCore;
  const fetched = window.velmoraFetched;
  // A copy for the service worker's cache, so that installing does not download it
  // again: taken before compiling reads the body (nothing to hand over if it failed).
  const copy = fetched.then((response) => response.clone(), () => null);
  // Chromium and Firefox compile a stream on other threads as it arrives. WebKit's
  // compileStreaming and instantiateStreaming hold its main thread for about 9 ms
  // with this core, longer than a whole static page takes there, while compiling
  // the same bytes read into memory takes about 1 ms; in Chromium that way is about
  // 2 ms slower. WebKit compiles and instantiates them at once, on the main thread
  // (about 2 ms): its asynchronous compile hands over its result only some
  // milliseconds later, after the page's first layout and more. Nothing a script
  // can ask tells the engines apart, so the engine is told by its name: WebKit's
  // names AppleWebKit without Chromium's Chrome/ (every browser on an iPhone is
  // WebKit).
  const agent = navigator.userAgent;
  const webKit = /AppleWebKit\//.test(agent) && !/Chrome\/|Chromium\//.test(agent);
  const streams = typeof WebAssembly.instantiateStreaming === 'function';
  const atOnce = (bytes, imports) => {
    const module = new WebAssembly.Module(bytes);
    return { module, instance: new WebAssembly.Instance(module, imports) };
  };
  const instantiate = (imports) => fetched.then((response) => {
    if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
    if (webKit) return response.arrayBuffer().then((bytes) => atOnce(bytes, imports));
    if (streams) return WebAssembly.instantiateStreaming(response, imports);
    return response.arrayBuffer().then((bytes) => WebAssembly.instantiate(bytes, imports));
  });
  // Emscripten's own promise never settles when the instantiation fails, so the
  // failure is raced with it.
  let refuse;
  const failed = new Promise((resolve, reject) => {
    refuse = reject;
  });
  const module = createVelmoraCore({
    locateFile: () => url,
    instantiateWasm(imports, receive) {
      instantiate(imports).then((result) => receive(result.instance), refuse);
      return {};
    },
  });
  return { module: Promise.race([module, failed]), copy };
})();
