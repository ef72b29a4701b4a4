// The game's modal dialogs as HTML dialogs: message boxes with the game's
// texts and buttons, the nation-name field (the system's input method works
// in it).
import { mnemonicLabel } from './menu.js';

// The message boxes' icons, drawn here so that they look the same on every
// system (emoji fonts differ, and some systems have none).
// MessageIcon: Information, Warning, Error, Question.
const circle = (fill, mark) => `<svg viewBox="0 0 32 32" aria-hidden="true"><circle cx="16" cy="16" r="14" fill="${fill}" stroke="#000" stroke-width="1.5"/>${mark}</svg>`;
const glyph = (c) => `<text x="16" y="23" text-anchor="middle" font-family="serif" font-weight="bold" font-size="20" fill="#fff">${c}</text>`;
const kIcons = [
  circle('#0050d0', glyph('i')),
  '<svg viewBox="0 0 32 32" aria-hidden="true"><path d="M16 2 L31 29 H1 Z" fill="#f0d000" stroke="#000" stroke-width="1.5" stroke-linejoin="round"/><text x="16" y="26" text-anchor="middle" font-family="sans-serif" font-weight="bold" font-size="18" fill="#000">!</text></svg>',
  circle('#d00000', '<path d="M10 10 L22 22 M22 10 L10 22" stroke="#fff" stroke-width="4" stroke-linecap="round"/>'),
  circle('#0050d0', glyph('?')),
];

let openDialogs = 0;
export function dialogOpen() {
  return openDialogs > 0;
}

export function run(dialog, setUp) {
  return new Promise((resolve) => {
    const finish = setUp(resolve);
    ++openDialogs;
    dialog.addEventListener('close', () => {
      --openDialogs;
      finish?.();
    }, { once: true });
    dialog.showModal();
  });
}

// Resolves to the index of the button pressed; Escape answers -1.
export function messageBox(caption, text, icon, labels) {
  const d = document.getElementById('message-box');
  d.querySelector('.caption').textContent = caption;
  d.querySelector('.text').textContent = text;
  d.querySelector('.icon').innerHTML = kIcons[icon] ?? '';
  const row = d.querySelector('.buttons');
  row.replaceChildren();
  const keys = new Map();
  labels.forEach((l, i) => {
    const b = document.createElement('button');
    b.value = String(i);
    const label = mnemonicLabel(l);
    b.append(label.element);
    if (label.key) keys.set(label.key, b);
    row.appendChild(b);
  });
  return run(d, (resolve) => {
    d.returnValue = '-1';
    const onKey = (e) => {
      const b = keys.get(e.key.toLowerCase());
      if (b && !e.ctrlKey && !e.altKey) {
        e.preventDefault();
        b.click();
      }
    };
    d.addEventListener('keydown', onKey);
    setTimeout(() => row.firstChild?.focus());
    return () => {
      d.removeEventListener('keydown', onKey);
      resolve(Number(d.returnValue));
    };
  });
}

// Resolves to what the player typed; there is no cancel.
export function nameDialog(caption, prompt, suffix, initial, refusal) {
  const d = document.getElementById('name-dialog');
  d.querySelector('.caption').textContent = caption;
  d.querySelector('.prompt').textContent = prompt;
  d.querySelector('.suffix').textContent = suffix;
  const refused = d.querySelector('.refusal');
  refused.textContent = refusal;
  refused.hidden = !refusal;
  const input = d.querySelector('input');
  input.value = initial;
  return run(d, (resolve) => {
    // Escape does not close it: the nation must have a name.
    const onCancel = (e) => e.preventDefault();
    const onInput = () => { refused.hidden = true; };
    d.addEventListener('cancel', onCancel);
    input.addEventListener('input', onInput);
    setTimeout(() => input.focus());
    return () => {
      d.removeEventListener('cancel', onCancel);
      input.removeEventListener('input', onInput);
      resolve(input.value);
    };
  });
}
