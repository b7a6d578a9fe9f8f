// A part of the page's script (see build_site.py, which joins the parts).
// The core: the WebAssembly module and the calls the rest of the script makes on it.

// The core, once the page's head has instantiated it (core_load.js).
const core = window.velmoraStart.module.then((module) => {
  const choose = module.cwrap('velmora_choose', 'number', ['number', 'number', 'number', 'number', 'number']);
  const separatorFor = module.cwrap('velmora_separator', 'number', ['number']);
  const toCore = (text) => {
    const size = module.lengthBytesUTF8(text) + 1;
    const pointer = module._malloc(size);
    module.stringToUTF8(text, pointer, size);
    return pointer;
  };
  const call = (fn, ...textArgs) => {
    const pointers = textArgs.map((a) => (typeof a === 'string' ? toCore(a) : a));
    try {
      return fn(...pointers);
    } finally {
      textArgs.forEach((a, i) => typeof a === 'string' && module._free(pointers[i]));
    }
  };
  const readCharacters = module.cwrap('velmora_read_characters', 'number', ['number', 'number', 'number']);
  const writeCharacters = module.cwrap('velmora_write_characters', 'number', ['number']);
  const nameProblem = module.cwrap('velmora_name_problem', 'number', ['number', 'number', 'number']);
  const spellUp = module.cwrap('velmora_spell_up', 'number',
    ['number', 'number', 'number', 'number', 'number', 'number']);
  // A text the core returns is the caller's to free.
  const taken = (pointer) => {
    try {
      return module.UTF8ToString(pointer);
    } finally {
      module._free(pointer);
    }
  };
  const mark = new Intl.NumberFormat(languageTag).formatToParts(1.5).find((p) => p.type === 'decimal');
  const separator = call(separatorFor, mark ? mark.value : '.');
  return {
    readCharacters: (fileText, fileName) => JSON.parse(taken(call(readCharacters, fileText, fileName, language))),
    writeCharacters: (list) => taken(call(writeCharacters, JSON.stringify(list))),
    nameProblem: (name, fileText) => taken(call(nameProblem, name, fileText, language)),
    spellUp: (indices, circle, casts, name) =>
      JSON.parse(taken(call(spellUp, indices.join(','), circle, casts, name, separator, language))),
    choose(index, circle, casts) {
      const pointer = call(choose, index, circle, casts, separator, language);
      try {
        return JSON.parse(module.UTF8ToString(pointer));
      } finally {
        module._free(pointer);
      }
    },
  };
});
