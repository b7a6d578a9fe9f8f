#!/usr/bin/python3
"""How long an engine takes to compile and to instantiate the page's WebAssembly,
for one or more builds of it side by side: Debian's Chromium (headless) and
WebKitGTK (MiniBrowser, which needs a display: run under xvfb-run).

Each round compiles every module given a batch of times, in an order that turns
round each time, from bytes already downloaded, timed with performance marks
around the batch's WebAssembly.compile and then its WebAssembly.instantiate
calls. Each compile's bytes get a custom section of their own number first, so
that no engine can answer a compile from a cache of modules it has seen. The
figures are the medians over the rounds of a batch's time per module. With
--cold, each module is also compiled once in each of that many new browsers (the
engine's first compile, as a page's start has it), the modules taking turns.

Usage: compile_bench.py [--rounds N] [--batch N] [--engines chromium,webkit] NAME=FILE.wasm..."""

import argparse
import os
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web", "tests"))
import browser  # noqa: E402

MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"

PROBE = """<!doctype html><meta charset="utf-8"><title>compile</title><script>
// A custom section named "r" holding the round's number, put first.
function marked(bytes, round) {
  const name = new TextEncoder().encode('r'), payload = new TextEncoder().encode(String(round));
  const body = [name.length, ...name, ...payload];
  const out = new Uint8Array(bytes.length + 2 + body.length);
  out.set(bytes.subarray(0, 8));
  out.set([0, body.length, ...body], 8);
  out.set(bytes.subarray(8), 10 + body.length);
  return out;
}
// The imports the module asks for, each a function that does nothing.
function stubs(module) {
  const imports = {};
  for (const { module: from, name, kind } of WebAssembly.Module.imports(module)) {
    imports[from] = imports[from] || {};
    if (kind === 'function') imports[from][name] = () => 0;
    else if (kind === 'memory') imports[from][name] = new WebAssembly.Memory({ initial: 256 });
    else if (kind === 'table') imports[from][name] = new WebAssembly.Table({ initial: 1024, element: 'anyfunc' });
  }
  return imports;
}
// The first compile of a new browser, as the page's start has it.
window.cold = async (name) => {
  const bytes = new Uint8Array(await (await fetch(name + '.wasm')).arrayBuffer());
  performance.mark('c0');
  await WebAssembly.compile(bytes);
  performance.mark('c1');
  return performance.measure('compile', 'c0', 'c1').duration;
};
window.run = async (names, rounds, batch) => {
  const bytes = {};
  for (const name of names) bytes[name] = new Uint8Array(await (await fetch(name + '.wasm')).arrayBuffer());
  const times = Object.fromEntries(names.map((n) => [n, { compile: [], instantiate: [] }]));
  for (let round = 0; round < rounds + 2; ++round) {
    const order = round % 2 ? [...names].reverse() : names;
    for (const name of order) {
      // A batch of compiles, each of other bytes, timed together: the engines give
      // performance.now() to a millisecond or a tenth of one only.
      const inputs = Array.from({ length: batch }, (_, i) => marked(bytes[name], round * batch + i));
      const modules = [];
      performance.mark('c0');
      for (const input of inputs) modules.push(await WebAssembly.compile(input));
      performance.mark('c1');
      for (const module of modules) await WebAssembly.instantiate(module, stubs(module));
      performance.mark('i1');
      const compile = performance.measure('compile', 'c0', 'c1').duration / batch;
      const instantiate = performance.measure('instantiate', 'c1', 'i1').duration / batch;
      if (round >= 2) {  // the first two warm the engine up
        times[name].compile.push(compile);
        times[name].instantiate.push(instantiate);
      }
      await new Promise((r) => setTimeout(r, 20));
    }
  }
  return times;
};
</script>"""


def driver_for(engine):
    if engine == "chromium":
        return browser.chromium()
    from selenium import webdriver

    options = webdriver.WebKitGTKOptions()
    options.binary_location = MINIBROWSER
    options.add_argument("--automation")
    return webdriver.WebKitGTK(options=options)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rounds", type=int, default=40)
    parser.add_argument("--batch", type=int, default=10)
    parser.add_argument("--cold", type=int, default=0,
                        help="also this many new browsers per module, each timing its first compile")
    parser.add_argument("--engines", default="chromium,webkit")
    parser.add_argument("modules", nargs="+", metavar="NAME=FILE.wasm")
    args = parser.parse_args()
    browser.require_browser()
    with tempfile.TemporaryDirectory() as folder:
        names = []
        for given in args.modules:
            name, path = given.split("=", 1)
            shutil.copy(path, os.path.join(folder, name + ".wasm"))
            names.append(name)
            print(f"{name}: {os.path.getsize(path)} B, {path}")
        with open(os.path.join(folder, "index.html"), "w", encoding="utf-8") as f:
            f.write(PROBE)
        site = browser.Site(folder)
        try:
            for engine in args.engines.split(","):
                driver = driver_for(engine)
                try:
                    driver.set_script_timeout(600)
                    driver.get(site.url)
                    times = driver.execute_async_script(
                        "const done = arguments[arguments.length - 1];"
                        "run(arguments[0], arguments[1], arguments[2]).then(done, (e) => done(String(e)));",
                        names, args.rounds, args.batch)
                finally:
                    driver.quit()
                if isinstance(times, str):
                    raise RuntimeError(f"{engine}: {times}")
                colds = {name: [] for name in names}
                for session in range(args.cold):
                    for name in names if session % 2 == 0 else reversed(names):
                        driver = driver_for(engine)
                        try:
                            driver.get(site.url)
                            colds[name].append(driver.execute_async_script(
                                "const done = arguments[arguments.length - 1];"
                                "cold(arguments[0]).then(done, (e) => done(String(e)));", name))
                        finally:
                            driver.quit()
                for name in names:
                    if colds[name]:
                        print(f"{engine:8} {name:12} first compile of a new browser, median of "
                              f"{len(colds[name])}: {statistics.median(colds[name]):6.2f} ms")
                    compile_ms = statistics.median(times[name]["compile"])
                    instantiate_ms = statistics.median(times[name]["instantiate"])
                    print(f"{engine:8} {name:12} compile median {compile_ms:6.2f} ms, "
                          f"instantiate median {instantiate_ms:6.2f} ms ({len(times[name]['compile'])} rounds)")
        finally:
            site.stop()


if __name__ == "__main__":
    main()
