// A part of the page's script (see build_site.py, which joins the parts).
// The spell-up dialog and the round said in the live region.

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
  showDialog(spellUpDialog);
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
