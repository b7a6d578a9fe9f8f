// A part of the page's script (see build_site.py, which joins the parts).
// The page's dialogs: how one opens over the page, and how the page behind it is
// kept from the pointer, the keys and the focus until it closes.

// Firefox takes the rest of the page out of its accessibility tree for a modal
// dialog (showModal, or aria-modal). Done before the focus is in the dialog, Orca
// 43 finds its place gone, moves to the dialog's first field unsaid and takes the
// focus's arrival there as said already: neither the dialog nor its control is
// heard. So a dialog opens non-modal, the focus moves to its control, and once the
// screen reader has had time to take that in (Orca reads the tree as it handles
// the event, a little after the browser sends it; two frames were too few) the
// rest of the page turns inert and the dialog aria-modal.
//
// The page behind is no one's to use in that moment either: from its opening the
// top dialog alone takes presses, clicks, keys and the focus. Its closing (which
// the browser tells at once, before the dialog's own close handlers run a task
// later) cancels its turn to become modal and gives the page back at once, or to
// the dialog under it.
const modalDelay = 300;
const openDialogs = []; // in the order they opened, the top one last
const modalDialogs = new Set();
const modalTimers = new Map();
const dialogFocus = new Map(); // where the focus was last in each open dialog

function topDialog() {
  for (let at = openDialogs.length - 1; at >= 0; --at) {
    if (openDialogs[at].open) return openDialogs[at];
  }
  return null;
}
// Inert behind the top dialog once it is modal; nothing is, before or without one.
function settleModality() {
  const top = topDialog();
  const modal = top !== null && modalDialogs.has(top);
  for (const element of document.body.children) {
    if (element.tagName !== 'SCRIPT') element.inert = modal && element !== top;
  }
  for (const dialog of document.querySelectorAll('dialog')) {
    if (modal && dialog === top) dialog.setAttribute('aria-modal', 'true');
    else dialog.removeAttribute('aria-modal');
  }
}
function dropDialog(dialog) {
  clearTimeout(modalTimers.get(dialog));
  modalTimers.delete(dialog);
  modalDialogs.delete(dialog);
  dialogFocus.delete(dialog);
  for (let at = openDialogs.indexOf(dialog); at >= 0; at = openDialogs.indexOf(dialog)) openDialogs.splice(at, 1);
  settleModality();
}

// A modal dialog takes the page out of the accessibility tree and puts it back when
// it closes; Chromium then has a screen reader read the region's last sentence again,
// as if a spell had just been chosen. So a dialog opens with the region empty.
function showDialog(dialog, control) {
  announcement.replaceChildren();
  dropDialog(dialog);
  dialog.show();
  openDialogs.push(dialog);
  dialog.style.zIndex = String(10 + openDialogs.length); // above the dialog it opened over
  settleModality(); // a dialog opened over a modal one is not left inert
  dialogFocus.set(dialog, control);
  control.focus();
  if (control.type === 'text') control.select();
  modalTimers.set(dialog, setTimeout(() => {
    modalTimers.delete(dialog);
    modalDialogs.add(dialog);
    settleModality();
    // A focus moved while the browser's window had none is told of no event.
    if (topDialog() === dialog) focusBackInDialog();
  }, modalDelay));
}
document.addEventListener('beforetoggle', (event) => {
  if (event.target.tagName === 'DIALOG' && event.newState === 'closed') dropDialog(event.target);
}, true);
// Where the browser tells no closing beforehand, its close event does, a task
// later: by then the dialog may be open again, and is left so.
document.addEventListener('close', (event) => {
  const dialog = event.target;
  if (dialog.tagName === 'DIALOG' && !dialog.open && openDialogs.includes(dialog)) dropDialog(dialog);
}, true);

// Outside the top dialog a press, click or key does nothing, and the focus taken
// there (by Tab past the dialog's last control, or by a handler of the page) goes
// back to where it was in the dialog.
function keptInDialog(event) {
  const top = topDialog();
  return top !== null && !(event.target instanceof Node && top.contains(event.target));
}
function focusBackInDialog() {
  const top = topDialog();
  if (top === null || top.contains(document.activeElement)) return;
  const last = dialogFocus.get(top);
  if (last && top.contains(last)) last.focus();
  else top.querySelector('input, button')?.focus();
}
for (const type of ['pointerdown', 'pointerup', 'mousedown', 'mouseup', 'click', 'auxclick', 'dblclick',
  'contextmenu']) {
  window.addEventListener(type, (event) => {
    if (!keptInDialog(event)) return;
    event.preventDefault();
    event.stopImmediatePropagation();
  }, true);
}
window.addEventListener('keydown', (event) => {
  if (!keptInDialog(event)) return;
  event.preventDefault();
  event.stopImmediatePropagation();
  focusBackInDialog();
}, true);
window.addEventListener('focusin', (event) => {
  const top = topDialog();
  if (top === null) return;
  if (top.contains(event.target)) dialogFocus.set(top, event.target);
  else queueMicrotask(focusBackInDialog); // once the move out is done, not from inside it
}, true);
// A key pressed in a dialog is the dialog's: the page's own keys (Alt with a menu's
// access key, F10) do not reach the menus behind it. Escape closes it, as it does a
// modal one.
for (const dialog of document.querySelectorAll('dialog')) {
  dialog.addEventListener('keydown', (event) => {
    event.stopPropagation();
    if (event.key !== 'Escape' || event.defaultPrevented) return;
    event.preventDefault();
    if (dialog.dispatchEvent(new Event('cancel', { cancelable: true }))) dialog.close();
  });
}
