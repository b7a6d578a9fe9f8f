// A part of the page's script (see build_site.py, which joins the parts).
// The entry fields, the layout that fits the viewport, the live region and a
// spell's choice.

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
