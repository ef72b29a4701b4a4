// The browser edition's page: starts the game's module and gives it its
// platform (Module.page): the windows on canvases, the engine timer, input,
// dialogs and the menu bar.
import createKorvane from './korvane-web.js';
import { Engine } from './engine.js';
import { Screen, WindowId } from './screen.js';
import { MenuBar, mnemonicLabel, shortcutOf } from './menu.js';
import * as dialogs from './dialogs.js';
import { Sound } from './sound.js';
import * as help from './help.js';
import { Panels } from './panels.js';
import * as settings from './settings.js';
import { createSaves, kExportId } from './storage.js';
import { registerOfflineApp } from './offline.js';

const params = new URLSearchParams(location.search);
const language = settings.visitLanguage(params);
// A seed for the game's random numbers, as korvane-sim's --seed (for tests).
const seed = /^\d+$/.test(params.get('seed') ?? '') ? Number(params.get('seed')) : -1;
document.documentElement.lang = language;

const screen = new Screen(document.getElementById('stage'));
const sound = new Sound(import.meta.url);
screen.chosenScale = settings.storedWindowScale();
const saves = createSaves(language);
let engine = null;
let panels = null;
let menuBar = null;
let ids = null;
let quit = false;

// The pointer as the page last saw it, and while a press is routed the
// states since the press, in order, for the game's tracking loops.
const pointer = { clientX: -1, clientY: -1, down: false };
let tracking = false;
let trail = [];

function nextFrame() {
  // A hidden page gets no animation frames: a short timer then.
  return new Promise((resolve) => {
    const t = setTimeout(resolve, 50);
    requestAnimationFrame(() => { clearTimeout(t); resolve(); });
  });
}

function takeQueuedInput() {
  engine.takeInput((e) => {
    if (tracking && e.sample) trail.push(e.sample);
  });
}

const page = {
  present: (...args) => screen.present(...args),
  setPalette: (rgb) => screen.setPalette(rgb),
  showWindow: (window, show) => screen.showWindow(window, show),
  setMenu(id, checked, enabled) {
    if (checked >= 0) menuBar.setChecked(id, !!checked);
    if (enabled >= 0) menuBar.setEnabled(id, !!enabled);
  },
  engineTimer: (period) => engine.setTimer(period),
  restEngine: (until) => engine.rest(until),
  discardInput: () => engine.takeInput(),
  enableToolWindows(enable) {
    for (const b of screen.titleDialog.querySelectorAll('button')) b.disabled = !enable;
    panels.setEnabled(enable);
  },
  measurePlaces: () => panels.measure(),
  applyPlaces: (records) => panels.apply(records),
  setCursor(shape) {
    screen.stage.classList.toggle('game-cursor', shape === 1);
  },
  quit() {
    quit = true;
    engine.setTimer(0);
    document.body.classList.add('ended');
    // A page cannot close itself: it says the game has ended and offers a new start.
    const kEnded = {
      ja: ['KORVANE を終了しました。', 'もう一度始める'],
      en: ['KORVANE has ended.', 'Start again'],
    };
    const [text, again] = kEnded[language] ?? kEnded.en;
    const note = document.createElement('div');
    note.id = 'ended';
    const p = document.createElement('p');
    p.textContent = text;
    const b = document.createElement('button');
    b.type = 'button';
    b.textContent = again;
    b.addEventListener('click', () => location.reload());
    note.append(p, b);
    document.body.append(note);
    b.focus();
    screen.titleDialog.hidden = true;
  },
  async pollPointer(window) {
    takeQueuedInput();
    if (!trail.length) {
      await nextFrame();
      takeQueuedInput();
    }
    const s = trail.length ? trail.shift() : { ...pointer };
    const p = screen.toGame(window, s.clientX, s.clientY);
    return { x: p.x, y: p.y, down: s.down };
  },
  messageBox: (caption, text, icon, labels) => dialogs.messageBox(caption, text, icon, labels),
  nameDialog: (...args) => dialogs.nameDialog(...args),
  playTune: (tune, loop) => sound.playTune(tune, loop),
  stopTune: () => sound.stopTune(),
  playEffect: (id) => sound.playEffect(id),
  stopEffect: () => sound.stopEffect(),
  takeTuneFinished: () => sound.takeTuneFinished(),
  about: (caption, version, picture) => help.about(caption, version, picture),
  showHelp: () => help.showHelp(describe.help),
  ...saves.page,
};

// Sound may start with the player's first click or key; a hidden page is silent.
for (const type of ['pointerdown', 'keydown'])
  window.addEventListener(type, () => sound.unlock(), { capture: true, once: true });
document.addEventListener('visibilitychange', () => sound.setHidden(document.hidden));
sound.onTuneFinished = () => engine.post({ kind: 'music', run: () => engine.call('korvane_musicNotice') });

// --- input ---

function windowAt(target) {
  for (const [id, c] of screen.canvases) if (c === target && !c.hidden) return id;
  return null;
}

function inputBlocked() {
  return quit || dialogs.dialogOpen() || menuBar.isOpen() || help.dialogOpen();
}

// F1, as Help > Help Topics; while the game waits, the page shows the manual itself.
document.addEventListener('keydown', (e) => {
  if (e.key !== 'F1' || e.ctrlKey || e.altKey || e.metaKey) return;
  e.preventDefault();
  // A modal box holds the keys, as on the desktop.
  if (!quit && !dialogs.dialogOpen() && !help.dialogOpen()) choose(ids.help);
});

screen.stage.addEventListener('pointerdown', (e) => {
  if (e.button !== 0 || inputBlocked()) return;
  const window = windowAt(e.target);
  if (window === null) return;
  e.preventDefault();
  e.target.setPointerCapture?.(e.pointerId);
  Object.assign(pointer, { clientX: e.clientX, clientY: e.clientY, down: true });
  const sample = { ...pointer };
  engine.post({
    kind: 'press', input: true, sample,
    run() {
      // The loops see the press first, then every move and release in turn.
      tracking = true;
      trail = [sample];
      const p = screen.toGame(window, sample.clientX, sample.clientY);
      return engine.call('korvane_press', ['number', 'number', 'number'], [window, p.x, p.y]);
    },
    after() {
      tracking = false;
      trail = [];
    },
  });
});

function pointerChange(e, down) {
  Object.assign(pointer, { clientX: e.clientX, clientY: e.clientY, down });
  const sample = { ...pointer };
  // The game hears of moves on its main window and the ten-key.
  const target = document.elementFromPoint(e.clientX, e.clientY);
  const window = windowAt(target);
  const routed = (window === WindowId.Main || window === WindowId.TenKey) && !inputBlocked();
  // Outside the game's windows a move matters only to a tracking loop.
  if (!routed && engine.idle()) return;
  engine.post({
    kind: routed ? 'move' : 'sample', window, input: true, sample,
    run() {
      if (!routed) return undefined;
      const p = screen.toGame(window, sample.clientX, sample.clientY);
      return engine.call('korvane_move', ['number', 'number', 'number'], [window, p.x, p.y]);
    },
  });
}
window.addEventListener('pointermove', (e) => pointerChange(e, pointer.down));
window.addEventListener('pointerup', (e) => { if (e.button === 0) pointerChange(e, false); });
window.addEventListener('pointercancel', (e) => pointerChange(e, false));
screen.stage.addEventListener('contextmenu', (e) => e.preventDefault());

// GameKey: Escape 0, Enter 1, Delete 2, Other 3.
function gameKey(e) {
  switch (e.key) {
    case 'Escape': return [0, 0];
    case 'Enter': return [1, 13];
    case 'Delete': return [2, 0];
    case 'Backspace': return [3, 8];
    default: return [3, e.key.length === 1 && e.key.charCodeAt(0) < 0x80 ? e.key.charCodeAt(0) : 0];
  }
}

document.addEventListener('keydown', (e) => {
  if (inputBlocked() || help.holdsKeys() || e.ctrlKey || e.altKey || e.metaKey || e.isComposing) return;
  // The title dialog's buttons answer their letters.
  if (!screen.titleDialog.hidden && !e.repeat) {
    const b = [...screen.titleDialog.querySelectorAll('button')]
      .find((x) => x.dataset.key === e.key.toLowerCase() && !x.disabled);
    if (b) {
      e.preventDefault();
      b.click();
      return;
    }
  }
  if (e.key === 'Tab' || /^F\d+$/.test(e.key)) return;  // function keys stay the browser's
  e.preventDefault();
  const [key, ch] = gameKey(e);
  engine.post({ kind: 'key', input: true, run: () => engine.call('korvane_key', ['number', 'number'], [key, ch]) });
});

// --- commands of the menu bar and the title dialog ---

function choose(id) {
  if (quit) return;
  // While the game waits in a pause the manual comes up at once, as the
  // desktop's does; other commands wait their turn in the queue, as the
  // desktop keeps the player's input till the pause ends (a modal box keeps
  // the menu out of reach meanwhile).
  if (id === ids.help && !engine.idle()) {
    help.showHelp(describe.help);
    return;
  }
  if (id === kExportId) {
    // It reads the game's file: not while a call of the game is suspended.
    engine.post({ kind: 'command', run: async () => saves.exportCurrent(module) });
    return;
  }
  if (id === ids.fullScreen) {
    if (document.fullscreenElement) document.exitFullscreen();
    else document.documentElement.requestFullscreen?.();
    return;
  }
  if (id >= ids.scale1 && id <= ids.scale3) {
    screen.chosenScale = id - ids.scale1 + 1;
    settings.storeWindowScale(screen.chosenScale);
    screen.layout();
    updateScaleItems();
    return;
  }
  // The language of the next start (the game says so); a reload starts it.
  if (id === ids.japanese || id === ids.english) settings.storeLanguage(id === ids.japanese ? 'ja' : 'en');
  engine.post({ kind: 'command', run: () => engine.call('korvane_command', ['number'], [id]) });
}

function updateScaleItems() {
  for (let s = 1; s <= 3; ++s) {
    const id = ids.scale1 + s - 1;
    menuBar.setChecked(id, s === screen.scale);
    menuBar.setVisible(id, s <= Math.max(screen.scale, screen.largestFittingScale()));
  }
  menuBar.setChecked(ids.fullScreen, !!document.fullscreenElement);
}

// --- start ---

let describe = null;
const module = await createKorvane({ page, locateFile: (f) => new URL(f, import.meta.url).href });
engine = new Engine(module);
describe = JSON.parse(module.UTF8ToString(module.ccall('korvane_describe', 'number', ['string'], [language])));
ids = describe.ids;
document.title = describe.caption;
saves.addExportItem(describe.menuBar, ids.saveAs);
menuBar = new MenuBar(document.getElementById('menubar'), describe.menuBar, choose);
// The usual keys of the menu's items (Ctrl+O, Ctrl+S...), as on the desktop.
const shortcutIds = new Map();
(function collect(nodes) {
  for (const n of nodes) {
    if (n.items) collect(n.items);
    else if (n.key) shortcutIds.set(n.key, n.id);
  }
})(describe.menuBar);
document.addEventListener('keydown', (e) => {
  const role = shortcutOf(e);
  if (!role) return;
  e.preventDefault();  // not the browser's own Open or Save
  if (quit || dialogs.dialogOpen() || help.dialogOpen()) return;
  const id = shortcutIds.get(role);
  if (id !== undefined && menuBar.isEnabled(id)) choose(id);
});
saves.watchExport(module, menuBar);
const titleButtons = [ids.newGame, ids.open, ids.exit].map((id, i) => {
  const b = document.createElement('button');
  b.type = 'button';
  const { dataset } = b;
  const label = describe.title[i];
  const m = label.match(/&([^&])/);
  dataset.key = m ? m[1].toLowerCase() : '';
  b.append(mnemonicLabel(label).element);
  b.addEventListener('click', () => choose(id));
  return b;
});
screen.titleDialog.replaceChildren(...titleButtons);
panels = new Panels(screen, describe, {
  close: (id) => choose(id),
  listPress: (tableY, double) => engine.post({
    kind: 'list', input: true,
    run: () => engine.call('korvane_listPress', ['number', 'number'], [tableY, double ? 1 : 0]),
  }),
  listResize: (w, h) => engine.post({
    kind: 'list-size', run: () => engine.call('korvane_listResize', ['number', 'number'], [w, h]),
  }),
});

window.addEventListener('resize', () => { screen.layout(); updateScaleItems(); });
document.addEventListener('fullscreenchange', () => { screen.layout(); updateScaleItems(); });
screen.layout();
engine.post({
  kind: 'start',
  run: () => engine.call('korvane_start', ['string', 'string', 'number'], [language, settings.startLanguage(), seed]),
});
engine.post({
  kind: 'list-size',
  run: () => engine.call('korvane_listResize', ['number', 'number'], [panels.listSize.w, panels.listSize.h]),
});
updateScaleItems();
document.body.classList.add('running');
registerOfflineApp();

// For tests and the curious: the state of the page.
window.korvane = {
  idle: () => engine.idle(),
  titleShown: () => !screen.titleDialog.hidden,
  presents: () => screen.presents,
  scale: () => screen.scale,
  language,
  // Read only, between the game's calls: where the engine stands, and where
  // a city's marker and a command-panel button are in game pixels.
  state: () => module.UTF8ToString(module.ccall('korvane_state', 'number', [], [])),
  cityPoint: (city) => module.ccall('korvane_cityPoint', 'number', ['number'], [city]),
  buttonPoint: (entry) => module.ccall('korvane_buttonPoint', 'number', ['number'], [entry]),
  sound,
  // The tool windows: where each stands (its place and its client's
  // rectangle in the page) and the city list's origin in table pixels.
  panels: () => Object.fromEntries([...panels.panels].map(([id, p]) => {
    const c = screen.canvas(id).getBoundingClientRect();
    return [id, { shown: !p.panel.hidden, place: panels.places.get(id), client: p.client.getBoundingClientRect().toJSON(), canvas: c.toJSON() }];
  })),
  listOrigin: () => panels.listOrigin(),
  cssScale: () => screen.cssScale,
};
