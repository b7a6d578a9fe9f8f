// The page's script: it maps the reader's events onto the core, which runs as
// WebAssembly (velmora-core.js). It computes nothing itself: every text it shows
// after a choice is the core's, worded by the same code as the window's.
'use strict';

(function () {
  const texts = JSON.parse(document.getElementById('velmoraTexts').textContent);
  const byId = (id) => document.getElementById(id);

  // The page's language: ?lang=de, else the first of the browser's languages that
  // has a translation, else English. The decimal mark follows the same language,
  // as the window's follows its locale. A browser may report a POSIX locale name
  // ("de_DE.UTF-8", "C"), which Intl refuses: it is read as the tag it names, and a
  // tag Intl still refuses loses its last subtags until Intl takes it.
  function validTag(reported) {
    const name = String(reported).trim().replace(/[.@].*$/, '').replace(/_/g, '-');
    if (name === 'C' || name === 'POSIX' || name === '') return 'en';
    for (let parts = name.split('-'); parts.length > 0; parts.pop()) {
      try {
        return Intl.getCanonicalLocales(parts.join('-'))[0];
      } catch (refused) {
        // a shorter tag next
      }
    }
    return null;
  }
  function chooseLanguage() {
    const asked = new URLSearchParams(location.search).get('lang');
    const wanted = (asked ? [asked] : [...(navigator.languages || []), navigator.language])
      .map(validTag).filter(Boolean);
    for (const tag of wanted) {
      const primary = tag.toLowerCase().split('-')[0];
      if (primary === 'en') return { language: 'en', tag };
      if (Object.prototype.hasOwnProperty.call(texts.translations, primary)) return { language: primary, tag };
    }
    return { language: 'en', tag: wanted[0] || 'en' };
  }
  const { language, tag: languageTag } = chooseLanguage();
  const words = language === 'en' ? texts.english : texts.translations[language];
  const word = (id) => words[id] ?? texts.english[id];
  const withArguments = (pattern, args) =>
    pattern.replace(/%([1-9])/g, (all, n) => (args[n - 1] !== undefined ? args[n - 1] : all));

  // A caption with an access key: "&Spells" shows "Spells" with the S underlined.
  function showCaption(element, caption) {
    const at = caption.search(/&[^&]/);
    element.replaceChildren();
    if (at < 0) {
      element.textContent = caption.replace(/&&/g, '&');
      return '';
    }
    const key = document.createElement('u');
    key.textContent = caption[at + 1];
    element.append(caption.slice(0, at), key, caption.slice(at + 2));
    return caption[at + 1].toLowerCase();
  }

  function applyLanguage() {
    document.documentElement.lang = language === 'en' ? 'en' : language;
    for (const element of document.querySelectorAll('[data-text]')) {
      const pattern = word(element.dataset.text);
      const args = element.dataset.arguments ? element.dataset.arguments.split('.') : [];
      element.textContent = withArguments(pattern, args);
    }
    for (const element of document.querySelectorAll('[data-name]')) {
      element.setAttribute('aria-label', word(element.dataset.name));
    }
    for (const element of document.querySelectorAll('[data-alt]')) {
      element.alt = word(element.dataset.alt);
    }
    for (const element of document.querySelectorAll('[data-caption]')) {
      const key = showCaption(element, word(element.dataset.caption));
      element.dataset.key = key;
      if (key) element.setAttribute('aria-keyshortcuts', 'Alt+' + key.toUpperCase());
    }
    document.title = texts.title;
  }

  // The core, once its WebAssembly is compiled.
  // The module compiled in the page's head, as it downloaded, when the browser can.
  const compiled = window.velmoraCompiled;
  const settings = {
    locateFile: () => window.velmoraCore,
    ...(compiled && {
      instantiateWasm(imports, receive) {
        compiled.then((module) => WebAssembly.instantiate(module, imports)).then((instance) => receive(instance));
        return {};
      },
    }),
  };
  const core = createVelmoraCore(settings).then((module) => {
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

  const txtCircle = byId('txtCircle');
  const txtCasts = byId('txtCasts');
  const fields = { circle: txtCircle, casts: txtCasts };
  const menubar = byId('menubar');
  const announcement = byId('announcement');
  const failure = byId('msgFailure');
  let returnFocus = txtCircle;
  let fieldToFix = null;
  let openedByPointer = null;  // the submenu the pointer opened, which its click keeps open

  // An entry field selects all its text when it gains the focus, so that typing
  // replaces it; leaving Casts selects Circle Level's text, as the window does. A
  // click or tap selects it all too, also in the field that has the focus already:
  // the browser's own handling of the press would put the caret where it landed
  // (WebKit does so even as the field gains the focus), and typing would add to
  // the old value.
  for (const field of [txtCircle, txtCasts]) {
    field.addEventListener('focus', () => field.select());
    field.addEventListener('mousedown', (event) => {
      if (event.button !== 0) return;
      event.preventDefault();
      field.focus();
      field.select();
    });
    field.addEventListener('click', () => field.select());
  }
  txtCasts.addEventListener('blur', () => txtCircle.setSelectionRange(0, txtCircle.value.length));

  // The window's layout where it fits the viewport; else one column, captions above
  // their values, and the menus as panels, a submenu in place of its parent. What
  // fits depends on the texts shown, so it is decided again after each change.
  const root = document.documentElement;
  function fitLayout() {
    const view = byId('frmSpell').hidden ? byId('frmAbout') : byId('frmSpell');
    root.classList.remove('narrow');
    if (view.getBoundingClientRect().width > root.clientWidth) root.classList.add('narrow');
  }
  window.addEventListener('resize', () => {
    fitLayout();
    root.classList.remove('stacked');
    for (const open of menubar.querySelectorAll('[role="menu"]:not([hidden])')) placeMenus(open);
  });

  // The sentence goes into the live region as a new paragraph, so that choosing the
  // same spell twice is announced twice, and each choice once.
  function announce(sentence) {
    const paragraph = document.createElement('p');
    paragraph.textContent = sentence;
    announcement.replaceChildren(paragraph);
  }

  async function chooseSpell(index) {
    let choice;
    try {
      choice = (await core).choose(index, txtCircle.value, txtCasts.value);
    } catch (error) {
      showBroken(error);
      return;
    }
    if (choice.ok === '1') {
      byId('lblSpellName').textContent = choice.description;
      byId('lblMana').textContent = choice.mana;
      byId('lblLength').textContent = choice.length;
      byId('lbl4Hours').textContent = choice.castsPer4Hours;
      byId('lblTotal').textContent = choice.total;
      fitLayout();
      returnFocus.focus();
      announce(choice.sentence);
      keepEntries();
    } else if (choice.field) {
      showFailure(choice);
    }
  }

  function showFailure(choice) {
    byId('msgFailureText').textContent = choice.text;
    byId('msgFailureInformative').textContent = choice.informative;
    fieldToFix = fields[choice.field];
    failure.showModal();
    byId('msgFailureOK').focus();
  }
  // What the page cannot recover from (the core not loading, a throw in a handler)
  // is shown in the same dialog, in the browser's own words, never swallowed.
  function showBroken(error) {
    document.documentElement.dataset.broken = 'true';
    byId('msgFailureText').textContent = String(error ?? 'Error');
    byId('msgFailureInformative').textContent = '';
    fieldToFix = null;
    if (failure.open) return;
    if (typeof failure.showModal === 'function') failure.showModal();
    else failure.setAttribute('open', '');
    byId('msgFailureOK').focus();
  }
  window.addEventListener('error', (event) => showBroken(event.error || event.message));
  window.addEventListener('unhandledrejection', (event) => showBroken(event.reason));
  // Once the message is gone the focus is in the field to fix, its text selected.
  failure.addEventListener('close', () => {
    const field = fieldToFix || txtCircle;
    fieldToFix = null;
    field.focus();
    field.select();
  });

  // The menu bar, as the WAI-ARIA menubar pattern has it.
  const topItems = () => [...menubar.children].map((li) => li.querySelector(':scope > [role="menuitem"]')).filter(Boolean);
  const submenuOf = (item) => item.parentElement.querySelector(':scope > [role="menu"]');
  const itemsOf = (menu) => [...menu.children].map((li) => li.querySelector(':scope > [role^="menuitem"]'));
  const parentItemOf = (item) => {
    const menu = item.closest('[role="menu"]');
    return menu ? menu.parentElement.querySelector(':scope > [role="menuitem"]') : null;
  };
  const isTop = (item) => item.parentElement.parentElement === menubar;

  function openMenu(item, focus) {
    const menu = submenuOf(item);
    if (!menu) return;
    for (const sibling of item.parentElement.parentElement.querySelectorAll(':scope > li > [aria-expanded="true"]')) {
      if (sibling !== item) closeMenu(sibling);
    }
    menu.hidden = false;
    item.setAttribute('aria-expanded', 'true');
    placeMenus(menu);
    const items = itemsOf(menu);
    if (focus === 'first') items[0].focus();
    if (focus === 'last') items[items.length - 1].focus();
  }
  function closeMenu(item) {
    const menu = submenuOf(item);
    if (!menu) return;
    for (const open of menu.querySelectorAll('[aria-expanded="true"]')) closeMenu(open);
    menu.hidden = true;
    item.setAttribute('aria-expanded', 'false');
    if (openedByPointer === item) openedByPointer = null;
  }
  function closeAll() {
    for (const item of topItems()) closeMenu(item);
    root.classList.remove('stacked');
  }
  // A submenu opens beside its parent where it fits; where it would reach past the
  // viewport's edge, every menu is one panel inside the viewport, a submenu in place
  // of its parent's items under the parent's own item, which leads back. The panel
  // scrolls when the viewport is shorter than it.
  function placeMenus(menu) {
    const panel = menubar.querySelector(':scope > li > [role="menu"]:not([hidden])');
    if (!panel) return;
    const inside = (element) => {
      const box = element.getBoundingClientRect();
      return box.left >= 0 && box.right <= root.clientWidth && box.bottom <= window.innerHeight;
    };
    if (!root.classList.contains('narrow') && !root.classList.contains('stacked') && !inside(menu)) {
      root.classList.add('stacked');
    }
    if (root.classList.contains('narrow') || root.classList.contains('stacked')) {
      panel.style.maxHeight = `${Math.max(window.innerHeight - panel.getBoundingClientRect().top, 48)}px`;
    } else {
      panel.style.maxHeight = '';
    }
  }
  function focusTop(item) {
    for (const top of topItems()) top.tabIndex = top === item ? 0 : -1;
    item.focus();
  }
  function leaveMenus() {
    closeAll();
    returnFocus.focus();
  }
  function activate(item) {
    if (submenuOf(item)) {
      openMenu(item, 'first');
      return;
    }
    closeAll();
    if (item.id === 'mnuAbout') {
      openAbout();
    } else if (characterActions[item.id]) {
      characterActions[item.id]();
    } else if (item.dataset.character !== undefined) {
      chooseCharacter(item.dataset.character);
    } else if (item.dataset.index !== undefined) {
      chooseSpell(Number(item.dataset.index));
    }
  }
  function move(items, item, step) {
    const at = items.indexOf(item);
    return items[(at + step + items.length) % items.length];
  }

  menubar.addEventListener('focusin', (event) => {
    if (!menubar.contains(event.relatedTarget) && event.relatedTarget && event.relatedTarget !== failure) {
      if (event.relatedTarget === txtCircle || event.relatedTarget === txtCasts) returnFocus = event.relatedTarget;
    }
  });
  menubar.addEventListener('focusout', (event) => {
    if (!menubar.contains(event.relatedTarget)) closeAll();
  });

  menubar.addEventListener('keydown', (event) => {
    const item = event.target.closest('[role^="menuitem"]');
    if (!item || event.ctrlKey || event.metaKey) return;
    const top = isTop(item);
    const menu = item.closest('[role="menu"]');
    let handled = true;
    switch (event.key) {
      case 'ArrowRight':
        if (top) {
          closeAll();
          focusTop(move(topItems(), item, 1));
        } else if (submenuOf(item)) {
          openMenu(item, 'first');
        } else {
          const next = move(topItems(), topItems()[0], 1);
          closeAll();
          focusTop(next);
        }
        break;
      case 'ArrowLeft':
        if (top) {
          closeAll();
          focusTop(move(topItems(), item, -1));
        } else {
          const parent = parentItemOf(item);
          if (isTop(parent)) {
            closeAll();
            focusTop(move(topItems(), parent, -1));
          } else {
            closeMenu(parent);
            parent.focus();
          }
        }
        break;
      case 'ArrowDown':
        if (top) openMenu(item, 'first');
        else move(itemsOf(menu), item, 1).focus();
        break;
      case 'ArrowUp':
        if (top) openMenu(item, 'last');
        else move(itemsOf(menu), item, -1).focus();
        break;
      case 'Home':
        (top ? topItems()[0] : itemsOf(menu)[0]).focus();
        break;
      case 'End':
        (top ? topItems().at(-1) : itemsOf(menu).at(-1)).focus();
        break;
      case 'Enter':
      case ' ':
        activate(item);
        break;
      case 'Escape':
        if (top) {
          leaveMenus();
        } else {
          const parent = parentItemOf(item);
          closeMenu(parent);
          parent.focus();
        }
        break;
      case 'Tab':
        closeAll();
        handled = false;
        break;
      default: {
        // An access key inside an open menu chooses its item.
        const key = event.key.length === 1 && !event.altKey ? event.key.toLowerCase() : '';
        const match = key && (top ? [] : itemsOf(menu)).find((i) => i.dataset.key === key);
        if (match) activate(match);
        else handled = false;
      }
    }
    if (handled) event.preventDefault();
  });

  menubar.addEventListener('click', (event) => {
    const item = event.target.closest('[role^="menuitem"]');
    if (!item) return;
    if (submenuOf(item) && item.getAttribute('aria-expanded') === 'true') {
      // A click on a submenu the pointer has just opened keeps it open; a second
      // click or tap closes it: on a narrow screen this is the way back to its
      // parent's items.
      if (openedByPointer === item) {
        openedByPointer = null;
        return;
      }
      closeMenu(item);
      item.focus();
      return;
    }
    if (isTop(item) && submenuOf(item)) {
      openMenu(item, 'first');
      return;
    }
    activate(item);
  });
  // A pointer that moves over a menu item takes the focus to it, as in the window.
  // Only a real move counts: browsers also send a move when a menu opens or the page
  // changes under a pointer at rest, and that pointer must not take the focus from
  // the keyboard. The pointer's last place is kept from every event that gives it.
  let pointerAt = null;
  const pointerMoved = (event) => {
    const moved = pointerAt !== null && (pointerAt.x !== event.screenX || pointerAt.y !== event.screenY);
    pointerAt = { x: event.screenX, y: event.screenY };
    return moved;
  };
  document.addEventListener('pointerdown', pointerMoved, true);
  document.addEventListener('pointermove', (event) => {
    if (!pointerMoved(event) || event.pointerType === 'touch') return;
    const item = event.target.closest && event.target.closest('[role^="menuitem"]');
    if (!item || isTop(item) || !menubar.contains(item) || document.activeElement === item) return;
    item.focus();
    // Where a submenu takes its parent's place, a pointer passing by opens none: the
    // menu would change under it. A click or a tap does.
    if (submenuOf(item)) {
      if (!root.classList.contains('narrow') && !root.classList.contains('stacked')) {
        openMenu(item);
        openedByPointer = item;
      }
    } else {
      const menu = item.closest('[role="menu"]');
      for (const open of menu.querySelectorAll(':scope > li > [aria-expanded="true"]')) closeMenu(open);
    }
  });

  // Alt with a menu bar item's access key opens its menu (or runs About), anywhere
  // on the main page; F10 moves into the menu bar.
  document.addEventListener('keydown', (event) => {
    if (!byId('frmSpell').hidden && !failure.open) {
      if (event.key === 'F10' && !event.altKey && !event.ctrlKey) {
        event.preventDefault();
        if (!menubar.contains(document.activeElement)) returnFocus = document.activeElement === txtCasts ? txtCasts : txtCircle;
        focusTop(topItems()[0]);
        return;
      }
      if (event.altKey && !event.ctrlKey && !event.metaKey && event.key.length === 1) {
        const item = topItems().find((i) => i.dataset.key === event.key.toLowerCase());
        if (item) {
          event.preventDefault();
          if (!menubar.contains(document.activeElement)) returnFocus = document.activeElement === txtCasts ? txtCasts : txtCircle;
          if (submenuOf(item)) {
            focusTop(item);
            openMenu(item, 'first');
          } else {
            activate(item);
          }
        }
      }
    }
  });

  // The player's characters, in the browser's storage as the very characters file
  // the window and velmora-calc read, which the core reads and writes: the script
  // only keeps the list the core hands it. Nothing is stored before the first
  // character is made.
  const storedFile = 'velmora.characters';
  const storedChoice = 'velmora.character';
  let characterCore = null;
  let characters = [];
  let chosen = null;
  const characterMenu = byId('mnuCharacter-menu');
  const fileText = () => (characters.length ? characterCore.writeCharacters(characters) : '');
  const chosenCharacter = () => characters.find((c) => c.name === chosen) || null;

  function showMessage(text) {
    byId('msgFailureText').textContent = text;
    byId('msgFailureInformative').textContent = '';
    fieldToFix = null;
    failure.showModal();
    byId('msgFailureOK').focus();
  }
  function storeCharacters() {
    try {
      localStorage.setItem(storedFile, fileText());
      if (chosen === null) localStorage.removeItem(storedChoice);
      else localStorage.setItem(storedChoice, chosen);
    } catch (error) {
      showMessage(String(error)); // storage full or refused: the list stays while the page is open
    }
  }
  function showCharacters() {
    for (const old of characterMenu.querySelectorAll(':scope > li[data-character-item]')) old.remove();
    const after = byId('mnuNewCharacter').parentElement;
    for (const character of [...characters].reverse()) {
      const li = document.createElement('li');
      li.setAttribute('role', 'none');
      li.dataset.characterItem = '';
      const item = document.createElement('span');
      item.setAttribute('role', 'menuitemradio');
      item.setAttribute('aria-checked', String(character.name === chosen));
      item.tabIndex = -1;
      item.dataset.character = character.name;
      item.textContent = character.name;
      li.append(item);
      after.after(li);
    }
    document.title = chosen === null ? texts.title : `${texts.title} \u2013 ${chosen}`;
  }
  function takeList(read) {
    characters = read.characters;
    if (!chosenCharacter()) chosen = null;
    showCharacters();
  }
  function loadCharacters(ready) {
    characterCore = ready;
    let stored = '';
    try {
      stored = localStorage.getItem(storedFile) || '';
      chosen = localStorage.getItem(storedChoice);
    } catch (refused) {
      // a browser that keeps nothing: characters last while the page is open
    }
    const read = characterCore.readCharacters(stored, storedFile);
    takeList(read);
    const character = chosenCharacter();
    if (character) {
      txtCircle.value = character.circle;
      txtCasts.value = character.casts;
    }
    if (read.problem) showMessage(read.problem);
  }
  function chooseCharacter(name) {
    chosen = name;
    const character = chosenCharacter();
    txtCircle.value = character.circle;
    txtCasts.value = character.casts;
    showCharacters();
    storeCharacters();
    returnFocus = txtCircle;
    returnFocus.focus();
  }
  // Entries that computed without failure become the chosen character's.
  function keepEntries() {
    const character = chosenCharacter();
    if (!character || (character.circle === txtCircle.value && character.casts === txtCasts.value)) return;
    character.circle = txtCircle.value;
    character.casts = txtCasts.value;
    storeCharacters();
  }

  const nameDialog = byId('dlgCharacterName');
  const nameField = byId('txtCharacterName');
  nameDialog.querySelector('form').addEventListener('submit', (event) => {
    if (event.submitter && event.submitter.value !== 'ok') return;
    const renamed = nameDialog.dataset.renaming === 'true' ? chosenCharacter() : null;
    const others = characters.filter((c) => c !== renamed);
    const problem = characterCore.nameProblem(nameField.value, others.length ? characterCore.writeCharacters(others) : '');
    byId('lblNameProblem').textContent = problem;
    if (problem) {
      event.preventDefault();
      nameField.focus();
      nameField.select();
      return;
    }
    // Kept at once, not when the dialog's closing is told later: a page left at
    // once still has it.
    if (renamed) renamed.name = nameField.value;
    else characters.push({ name: nameField.value, circle: txtCircle.value, casts: txtCasts.value, spellUp: [] });
    takeList(characterCore.readCharacters(characterCore.writeCharacters(characters), storedFile));
    chosen = nameField.value;
    showCharacters();
    storeCharacters();
  });
  nameDialog.addEventListener('close', () => returnFocus.focus());

  // The spell-up dialog: every spell of the Spells menu as a check box, in its order.
  const spellUpDialog = byId('dlgSpellUp');
  const spellList = byId('lstSpellUp');
  function roundOf(character, indices) {
    return characterCore.spellUp(indices, character.circle, character.casts, character.name);
  }
  function showRound() {
    const character = chosenCharacter();
    const boxes = [...spellList.querySelectorAll('input')];
    const round = roundOf(character, boxes.filter((b) => b.checked).map((b) => Number(b.value)));
    for (const box of boxes) box.parentElement.querySelector('.figures').textContent = '';
    for (const spell of round.spells) {
      const figures = spellList.querySelector(`input[value="${spell.index}"]`).parentElement.querySelector('.figures');
      figures.textContent = spell.failure
        || `${word('main.manaCaption')} ${spell.mana}, ${word('main.lengthCaption')} ${spell.length}, ${word('main.castsPer4HoursCaption')} ${spell.castsPer4Hours}`;
    }
    byId('lblRound').textContent = round.sentence;
  }
  function openSpellUp() {
    const character = chosenCharacter();
    if (!character) {
      announce(word('character.none'));
      returnFocus.focus();
      return;
    }
    byId('dlgSpellUpTitle').textContent = withArguments(word('character.spellUpTitle'), [character.name]);
    byId('lblSpellUpEntries').textContent = withArguments(word('character.entries'), [character.circle, character.casts]);
    spellList.replaceChildren();
    for (const item of menubar.querySelectorAll('#mnuSpellS-menu [data-index]')) {
      const row = document.createElement('label');
      const box = document.createElement('input');
      box.type = 'checkbox';
      box.value = item.dataset.index;
      box.checked = character.spellUp.includes(Number(item.dataset.index));
      box.addEventListener('change', showRound);
      const figures = document.createElement('span');
      figures.className = 'figures';
      row.append(box, ` ${item.textContent} `, figures);
      spellList.append(row);
    }
    showRound();
    spellUpDialog.showModal();
    spellList.querySelector('input').focus();
  }
  spellUpDialog.querySelector('form').addEventListener('submit', (event) => {
    const character = chosenCharacter();
    if (event.submitter && event.submitter.value === 'ok' && character) {
      character.spellUp = [...spellList.querySelectorAll('input:checked')].map((b) => Number(b.value));
      storeCharacters();
    }
  });
  spellUpDialog.addEventListener('close', () => returnFocus.focus());

  function sayRound() {
    const character = chosenCharacter();
    returnFocus.focus();
    announce(character ? roundOf(character, character.spellUp).sentence : word('character.none'));
  }

  // The same file as the window's characters.json, downloaded and opened.
  function saveFile() {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([fileText()], { type: 'application/json' }));
    link.download = 'characters.json';
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    returnFocus.focus();
  }
  const fileInput = byId('filCharacters');
  fileInput.addEventListener('change', async () => {
    const file = fileInput.files[0];
    if (!file) return;
    fileInput.value = '';
    const read = characterCore.readCharacters(await file.text(), file.name);
    // The file's characters join the page's; one of the same name is the file's.
    const kept = characters.filter((c) => !read.characters.some((r) => r.name.toLowerCase() === c.name.toLowerCase()));
    if (read.characters.length) {
      takeList(characterCore.readCharacters(characterCore.writeCharacters([...kept, ...read.characters]), storedFile));
      storeCharacters();
    }
    if (read.problem) showMessage(read.problem);
    else returnFocus.focus();
  });

  function askName(renaming) {
    nameDialog.dataset.renaming = String(renaming);
    byId('dlgCharacterNameTitle').textContent = word(renaming ? 'character.renameTitle' : 'character.newTitle');
    nameField.value = renaming ? chosen : '';
    byId('lblNameProblem').textContent = '';
    nameDialog.showModal();
    nameField.focus();
    nameField.select();
  }
  // Rename and Forget are the chosen character's; without one they say so.
  function withChosen(action) {
    return () => {
      if (chosenCharacter()) {
        action();
        return;
      }
      returnFocus.focus();
      announce(word('character.none'));
    };
  }
  const forgetDialog = byId('dlgForget');
  forgetDialog.querySelector('form').addEventListener('submit', (event) => {
    if (!event.submitter || event.submitter.value !== 'ok' || !chosenCharacter()) return;
    const name = chosen;
    characters = characters.filter((c) => c.name !== name);
    chosen = null;
    showCharacters();
    storeCharacters();
    forgetDialog.dataset.forgotten = name;
  });
  forgetDialog.addEventListener('close', () => {
    returnFocus.focus();
    if (forgetDialog.dataset.forgotten) announce(withArguments(word('character.forgotten'), [forgetDialog.dataset.forgotten]));
    delete forgetDialog.dataset.forgotten;
  });

  const characterActions = {
    mnuNewCharacter: () => askName(false),
    mnuRename: withChosen(() => askName(true)),
    mnuForget: withChosen(() => {
      byId('lblForgetQuestion').textContent = withArguments(word('character.forgetQuestion'), [chosen]);
      forgetDialog.showModal();
      byId('cmdForgetCancel').focus();
    }),
    mnuSpellUp: openSpellUp,
    mnuSayRound: sayRound,
    mnuSaveFile: saveFile,
    mnuOpenFile: () => fileInput.click(),
  };

  // About hides the main page and shows the About view; OK, Enter or Esc brings the
  // main page back as it was.
  const about = byId('frmAbout');
  function openAbout() {
    byId('frmSpell').hidden = true;
    about.hidden = false;
    fitLayout();
    document.title = withArguments(word('about.title'), [texts.title]);
    byId('cmdOK').focus();
  }
  function closeAbout() {
    about.hidden = true;
    byId('frmSpell').hidden = false;
    fitLayout();
    document.title = texts.title;
    returnFocus.focus();
  }
  byId('cmdOK').addEventListener('click', closeAbout);
  about.addEventListener('keydown', (event) => {
    if (event.key === 'Escape' || (event.key === 'Enter' && event.target.id !== 'cmdOK')) {
      event.preventDefault();
      closeAbout();
    }
  });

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

  // The service worker is registered once the page has loaded, so that the files it
  // caches are in the browser's HTTP cache already and are not downloaded again.
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    // The core the page has downloaded goes into the worker's cache first, which
    // then takes only what it does not hold (an engine without an HTTP cache for
    // the worker would download it again).
    const handOver = window.velmoraCoreResponse && 'caches' in window
      ? caches.open(window.velmoraCache).then((cache) => cache.put(window.velmoraCore, window.velmoraCoreResponse))
      : Promise.resolve();
    const register = () => handOver.catch(() => {}).then(() => navigator.serviceWorker.register('service-worker.js'))
      .catch(() => {}); // without it the page works, only not offline
    if (document.readyState === 'complete') register();
    else window.addEventListener('load', register);
  }
})();
