// A part of the page's script (see build_site.py, which joins the parts).
// The page's texts in its language, the decimal mark's language, and captions
// with their access keys.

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
