// What the page keeps for the next visit, as the desktop keeps its settings:
// the language and the window scale, in the browser's local storage. A
// storage the browser refuses keeps nothing and breaks nothing.
const kLanguage = 'korvane.language';
const kWindowScale = 'korvane.windowScale';

function read(key) {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

function write(key, value) {
  try {
    localStorage.setItem(key, value);
  } catch {
    // Private windows and full storage: the choice lasts for this visit.
  }
}

// The language of a start without `?lang=`: the player's choice, else the
// browser's (Japanese for ja*, English otherwise).
export function startLanguage() {
  const stored = read(kLanguage);
  if (stored === 'ja' || stored === 'en') return stored;
  return (navigator.language || '').toLowerCase().startsWith('ja') ? 'ja' : 'en';
}

// This visit's language: `?lang=ja` or `?lang=en` for this visit only.
export function visitLanguage(params) {
  const asked = params.get('lang');
  return asked === 'ja' || asked === 'en' ? asked : startLanguage();
}

export function storeLanguage(code) {
  write(kLanguage, code);
}

// The chosen window scale (1..3), 0 for the largest that fits.
export function storedWindowScale() {
  const s = Number(read(kWindowScale));
  return Number.isInteger(s) && s >= 1 && s <= 3 ? s : 0;
}

export function storeWindowScale(scale) {
  write(kWindowScale, String(scale));
}
