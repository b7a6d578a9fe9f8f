// velmora-calc compiled for Node.js, run with this process's XDG_CONFIG_HOME: a
// program Emscripten builds sees an environment of its own making, not the real
// one, so the variable is put into it before main runs.
//     node calc_environment.js VELMORA_CALC_JS ARGUMENTS...
'use strict';
const fs = require('fs');
const path = require('path');
const vm = require('vm');

const calc = path.resolve(process.argv[2]);
process.argv = [process.argv[0], calc, ...process.argv.slice(3)];
Object.assign(globalThis, { require, __filename: calc, __dirname: path.dirname(calc) });
// Emscripten's loader takes a global Module's settings; run in this context, its
// top-level ENV is a global too, filled before main.
globalThis.Module = {
  preRun: [() => {
    globalThis.ENV.XDG_CONFIG_HOME = process.env.XDG_CONFIG_HOME;
  }],
};
vm.runInThisContext(fs.readFileSync(calc, 'utf8'), { filename: calc });
