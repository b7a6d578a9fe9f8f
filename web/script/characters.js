// A part of the page's script (see build_site.py, which joins the parts).
// The Character menu: the characters kept in the browser's storage, their names,
// the file saved and opened, and forgetting one.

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
  showDialog(failure, byId('msgFailureOK'));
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
  // Storage that holds nothing reads as no characters and no problem: the core is
  // not asked on every first visit's start.
  const read = stored === '' ? { characters: [], problem: '' } : characterCore.readCharacters(stored, storedFile);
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
  showDialog(nameDialog, nameField);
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
    showDialog(forgetDialog, byId('cmdForgetCancel'));
  }),
  mnuSpellUp: openSpellUp,
  mnuSayRound: sayRound,
  mnuSaveFile: saveFile,
  mnuOpenFile: () => fileInput.click(),
};
