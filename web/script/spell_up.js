// A part of the page's script (see build_site.py, which joins the parts).
// The spell-up dialog, its table of spells, and the round said in the live region.

// The spell-up dialog: a table of every spell of the Spells menu, in its order and
// under its submenus as the window's list has them. Each row is a check box with
// the spell's name, then its mana, minutes a cast and casts in 4 hours at the
// character's entries, or for a spell that fails at them the failure's own words.
// Every row is computed when the dialog opens, checked or not, so that a player
// sees what a spell would add; a check or an uncheck says the round anew.
const spellUpDialog = byId('dlgSpellUp');
const spellList = byId('lstSpellUp');
const spellTable = byId('tblSpellUp');
function roundOf(character, indices) {
  return characterCore.spellUp(indices, character.circle, character.casts, character.name);
}
function showRound() {
  const checked = [...spellTable.querySelectorAll('input:checked')].map((b) => Number(b.value));
  byId('lblRound').textContent = roundOf(chosenCharacter(), checked).sentence;
}
function tableCell(kind, text) {
  const cell = document.createElement(kind);
  cell.textContent = text;
  return cell;
}
function spellRow(item, spell, checked) {
  const box = document.createElement('input');
  box.type = 'checkbox';
  box.value = item.dataset.index;
  box.checked = checked;
  box.addEventListener('change', showRound);
  const label = document.createElement('label');
  label.append(box, item.textContent);
  const name = tableCell('th', '');
  name.scope = 'row';
  name.append(label);
  const row = document.createElement('tr');
  row.append(name);
  if (spell.failure) {
    const failed = document.createElement('td');
    failed.append(tableCell('span', spell.failure));
    failed.colSpan = 3;
    failed.className = 'failure';
    row.append(failed);
  } else {
    row.append(tableCell('td', spell.mana), tableCell('td', spell.length), tableCell('td', spell.castsPer4Hours));
  }
  return row;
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
  const items = [...menubar.querySelectorAll('#mnuSpellS-menu [data-index]')];
  const every = roundOf(character, items.map((item) => Number(item.dataset.index))).spells;
  const spells = new Map(every.map((spell) => [spell.index, spell]));
  for (const old of spellTable.querySelectorAll('tbody')) old.remove();
  for (const submenu of byId('mnuSpellS-menu').children) {
    const group = document.createElement('tbody');
    const caption = tableCell('th', submenu.querySelector(':scope > [role="menuitem"]').textContent);
    caption.scope = 'rowgroup';
    caption.colSpan = 4;
    group.append(document.createElement('tr'));
    group.firstChild.append(caption);
    for (const item of submenu.querySelectorAll('[data-index]')) {
      const index = Number(item.dataset.index);
      group.append(spellRow(item, spells.get(index), character.spellUp.includes(index)));
    }
    spellTable.append(group);
  }
  showRound();
  showDialog(spellUpDialog, spellTable.querySelector('input'));
  spellList.scrollTop = 0;
}
spellUpDialog.querySelector('form').addEventListener('submit', (event) => {
  const character = chosenCharacter();
  if (event.submitter && event.submitter.value === 'ok' && character) {
    character.spellUp = [...spellTable.querySelectorAll('input:checked')].map((b) => Number(b.value));
    storeCharacters();
  }
});
spellUpDialog.addEventListener('close', () => returnFocus.focus());

function sayRound() {
  const character = chosenCharacter();
  returnFocus.focus();
  announce(character ? roundOf(character, character.spellUp).sentence : word('character.none'));
}
