// The player's manual and the About box. The manual is a panel in the page
// as the desktop's help window is a window of its own: its chapters on the
// left, the page on the right, Back and Forward, its own close button and
// Escape to put it away; the game goes on beside it. The About box is
// modal, with the version picture and text; OK or Escape closes it.
import { mnemonicLabel } from './menu.js';

const kIndexPage = 'index.html';

let panel = null;   // the help panel, made when first shown
let aboutOpen = false;

// True while the About box waits for its OK.
export function dialogOpen() {
  return aboutOpen;
}

// True while the manual is the window in front: shown, and not clicked
// away from since. Its keys are then its own, as a focused window's are.
export function holdsKeys() {
  return !!panel && !panel.root.hidden && panel.active && !document.querySelector('dialog:modal');
}

export function helpShown() {
  return !!panel && !panel.root.hidden;
}

// The chapters of the contents page: its top-level list entries.
function readTopics(html) {
  const topics = [];
  for (const m of html.matchAll(/^<li><a href="([^"#]+)">([^<]+)<\/a>/gm))
    topics.push({ title: m[2], file: m[1] });
  return topics;
}

function button(text) {
  const b = document.createElement('button');
  b.type = 'button';
  const label = mnemonicLabel(text);
  b.append(label.element);
  b.dataset.key = label.key ?? '';
  return b;
}

class HelpPanel {
  constructor({ folder, caption, contents, back, forward }) {
    this.folder = new URL(folder, document.baseURI);
    this.history = [];
    this.at = -1;
    this.moving = false;  // a move through Back or Forward, not a new page
    this.active = false;  // in front: last clicked, or just shown

    const root = document.createElement('section');
    root.id = 'help';
    root.className = 'help';
    root.tabIndex = -1;
    root.setAttribute('role', 'dialog');
    root.setAttribute('aria-label', caption);
    const header = document.createElement('header');
    header.className = 'caption';
    const title = document.createElement('span');
    title.textContent = caption;
    this.closeButton = document.createElement('button');
    this.closeButton.type = 'button';
    this.closeButton.className = 'close';
    this.closeButton.textContent = '×';
    this.closeButton.title = 'Escape';
    header.append(title, this.closeButton);

    const tools = document.createElement('div');
    tools.className = 'tools';
    this.backButton = button(back);
    this.forwardButton = button(forward);
    tools.append(this.backButton, this.forwardButton);

    this.topics = document.createElement('ul');
    this.topics.className = 'topics';
    this.topics.setAttribute('role', 'listbox');
    this.addTopic(contents, kIndexPage);
    this.frame = document.createElement('iframe');
    this.frame.className = 'page';
    this.frame.title = caption;
    const split = document.createElement('div');
    split.className = 'split';
    split.append(this.topics, this.frame);
    root.append(header, tools, split);
    document.body.appendChild(root);
    this.root = root;

    this.closeButton.addEventListener('click', () => this.close());
    this.backButton.addEventListener('click', () => this.go(-1));
    this.forwardButton.addEventListener('click', () => this.go(1));
    // Ahead of the menu bar's and the game's keys while the manual is in front.
    window.addEventListener('keydown', (e) => { if (holdsKeys()) this.onKey(e); }, true);
    document.addEventListener('pointerdown', (e) => { this.active = root.contains(e.target); }, true);
    this.frame.addEventListener('load', () => this.onPage());
    fetch(new URL(kIndexPage, this.folder)).then((r) => (r.ok ? r.text() : ''))
      .then((html) => {
        for (const t of readTopics(html)) if (t.file !== kIndexPage) this.addTopic(t.title, t.file);
        this.selectTopic();
      }, () => {});
    this.updateButtons();
  }

  addTopic(title, file) {
    const li = document.createElement('li');
    li.textContent = title;
    li.dataset.file = file;
    li.setAttribute('role', 'option');
    li.addEventListener('click', () => this.open(file));
    this.topics.appendChild(li);
  }

  open(file) {
    this.frame.src = new URL(file, this.folder).href;
  }

  showContents() {
    this.root.hidden = false;
    this.active = true;
    this.open(kIndexPage);
    this.root.focus();
  }

  close() {
    this.root.hidden = true;
    this.frame.blur();
  }

  go(step) {
    const to = this.at + step;
    if (to < 0 || to >= this.history.length) return;
    this.at = to;
    this.moving = true;
    this.frame.src = this.history[to];
  }

  // A page came up: it joins the history (unless Back or Forward brought
  // it), its chapter is marked, and its keys and outside links are handled.
  onPage() {
    let doc;
    try {
      doc = this.frame.contentDocument;
    } catch {
      return;
    }
    if (!doc) return;
    const href = this.frame.contentWindow.location.href;
    if (this.moving) {
      this.moving = false;
    } else if (this.history[this.at] !== href) {
      this.history.splice(this.at + 1, Infinity, href);
      this.at = this.history.length - 1;
    }
    this.updateButtons();
    this.selectTopic();
    doc.addEventListener('keydown', (e) => this.onKey(e));
    doc.addEventListener('pointerdown', () => { this.active = true; }, true);
    // The page's text grows with the rest of the page's texts.
    const scale = getComputedStyle(document.documentElement).getPropertyValue('--ui-scale');
    doc.documentElement.style.zoom = scale.trim() || '1';
    // Pages of the manual open in the panel, anything else in a tab of its own.
    for (const a of doc.querySelectorAll('a[href]'))
      if (new URL(a.href).origin !== location.origin) a.target = '_blank';
  }

  updateButtons() {
    this.backButton.disabled = this.at <= 0;
    this.forwardButton.disabled = this.at >= this.history.length - 1;
  }

  selectTopic() {
    const href = this.history[this.at];
    const file = href ? new URL(href).pathname.split('/').pop() : '';
    for (const li of this.topics.children) li.classList.toggle('current', li.dataset.file === file);
  }

  onKey(e) {
    if (e.key === 'Escape') {
      e.preventDefault();
      e.stopPropagation();
      this.close();
    } else if (e.altKey && !e.ctrlKey) {
      const b = [this.backButton, this.forwardButton].find((x) => x.dataset.key === e.key.toLowerCase());
      if (b) {
        e.preventDefault();
        b.click();
      }
    }
  }
}

// Shows the manual's contents page and brings the panel to the front.
export function showHelp(texts) {
  panel ??= new HelpPanel(texts);
  panel.showContents();
}

// The About box; resolves when it is closed.
export function about(caption, version, picture) {
  const d = document.createElement('dialog');
  d.className = 'box about';
  const form = document.createElement('form');
  form.method = 'dialog';
  const header = document.createElement('header');
  header.className = 'caption';
  header.textContent = caption;
  const img = document.createElement('img');
  const url = URL.createObjectURL(new Blob([picture], { type: 'image/bmp' }));
  img.src = url;
  img.alt = '';
  const text = document.createElement('p');
  text.className = 'version';
  text.textContent = version;
  const buttons = document.createElement('footer');
  buttons.className = 'buttons';
  const ok = document.createElement('button');
  ok.value = 'ok';
  ok.textContent = 'OK';
  buttons.append(ok);
  form.append(header, img, text, buttons);
  d.append(form);
  document.body.appendChild(d);
  aboutOpen = true;
  return new Promise((resolve) => {
    d.addEventListener('close', () => {
      aboutOpen = false;
      URL.revokeObjectURL(url);
      d.remove();
      resolve();
    }, { once: true });
    d.showModal();
    ok.focus();
  });
}
