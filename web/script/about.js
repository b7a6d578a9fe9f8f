// A part of the page's script (see build_site.py, which joins the parts).
// The About view.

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
