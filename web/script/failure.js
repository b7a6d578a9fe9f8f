// A part of the page's script (see build_site.py, which joins the parts).
// The failure dialog: a choice's failure and what the page cannot recover from.

function showFailure(choice) {
  byId('msgFailureText').textContent = choice.text;
  byId('msgFailureInformative').textContent = choice.informative;
  fieldToFix = fields[choice.field];
  showDialog(failure, byId('msgFailureOK'));
}
// What the page cannot recover from (the core not loading, a throw in a handler)
// is shown in the same dialog, in the browser's own words, never swallowed.
function showBroken(error) {
  document.documentElement.dataset.broken = 'true';
  byId('msgFailureText').textContent = String(error ?? 'Error');
  byId('msgFailureInformative').textContent = '';
  fieldToFix = null;
  if (failure.open) return;
  if (typeof failure.show === 'function') {
    showDialog(failure, byId('msgFailureOK'));
    return;
  }
  failure.setAttribute('open', '');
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
