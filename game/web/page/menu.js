// The menu bar as the desktop's: the same menus and items from the game's
// table, `&` mnemonics underlined (Alt and the letter opens a menu), check
// marks and greying as the game sets them.

// "開く(&O)..." -> the text with the letter after & underlined, and the letter.
export function mnemonicLabel(text) {
  const span = document.createElement('span');
  const at = text.search(/&[^&]/);
  const plain = (s) => s.replace(/&&/g, '&');
  if (at < 0) {
    span.textContent = plain(text);
    return { element: span, key: null };
  }
  span.append(plain(text.slice(0, at)));
  const u = document.createElement('u');
  u.textContent = text[at + 1];
  span.append(u, plain(text.slice(at + 2)));
  return { element: span, key: text[at + 1].toLowerCase() };
}

// The usual keys of the items, where the browser leaves them to the page
// (it keeps Ctrl+N, Ctrl+Q and the like for itself): by the item's role.
const kMac = /Mac|iPhone|iPad/.test(navigator.platform);
const mod = kMac ? '⌘' : 'Ctrl+';
export const kShortcuts = {
  open: { key: 'o', shift: false, label: `${mod}O` },
  save: { key: 's', shift: false, label: `${mod}S` },
  saveAs: { key: 's', shift: true, label: kMac ? '⇧⌘S' : 'Ctrl+Shift+S' },
  help: { key: 'F1', label: 'F1' },
};

// The role whose key the event is (the command key: Ctrl, or ⌘ on a Mac).
export function shortcutOf(e) {
  if (e.altKey || (kMac ? !e.metaKey || e.ctrlKey : !e.ctrlKey || e.metaKey)) return null;
  for (const [role, s] of Object.entries(kShortcuts))
    if (s.key.length === 1 && e.key.toLowerCase() === s.key && e.shiftKey === s.shift) return role;
  return null;
}

export class MenuBar {
  constructor(nav, menus, onChoose) {
    this.nav = nav;
    this.onChoose = onChoose;
    this.items = new Map();  // id -> { button, check, checked, enabled }
    this.topMenus = [];
    for (const m of menus) nav.appendChild(this.buildMenu(m, true));
    document.addEventListener('pointerdown', (e) => {
      if (!nav.contains(e.target)) this.closeAll();
    });
    document.addEventListener('keydown', (e) => this.onKey(e), true);
  }

  buildMenu(m, top) {
    const el = document.createElement(top ? 'div' : 'li');
    el.className = 'menu';
    const button = document.createElement('button');
    button.type = 'button';
    const label = mnemonicLabel(m.text);
    button.append(label.element);
    el.appendChild(button);
    const list = document.createElement('ul');
    list.setAttribute('role', 'menu');
    for (const item of m.items) list.appendChild(this.buildItem(item));
    el.appendChild(list);
    if (top) {
      this.topMenus.push({ el, key: label.key });
      button.addEventListener('click', () => {
        const open = el.classList.contains('open');
        this.closeAll();
        if (!open) el.classList.add('open');
      });
      button.addEventListener('pointerenter', () => {
        if (this.topMenus.some((t) => t.el.classList.contains('open')) && !el.classList.contains('open')) {
          this.closeAll();
          el.classList.add('open');
        }
      });
    } else {
      const openSub = () => {
        for (const s of el.parentElement.querySelectorAll(':scope > li.menu.open')) s.classList.remove('open');
        el.classList.add('open');
      };
      button.addEventListener('click', openSub);
      button.addEventListener('pointerenter', openSub);
    }
    return el;
  }

  buildItem(item) {
    if (item.separator) {
      const li = document.createElement('li');
      li.className = 'separator';
      return li;
    }
    if (item.items) return this.buildMenu(item, false);
    const li = document.createElement('li');
    const button = document.createElement('button');
    button.type = 'button';
    button.dataset.id = item.id;
    const check = document.createElement('span');
    check.className = 'check';
    button.append(check, mnemonicLabel(item.text).element);
    const shortcut = kShortcuts[item.key];
    if (shortcut) {
      const s = document.createElement('span');
      s.className = 'shortcut';
      s.textContent = shortcut.label;
      button.append(s);
    }
    li.appendChild(button);
    li.addEventListener('pointerenter', () => {
      for (const s of li.parentElement.querySelectorAll(':scope > li.menu.open')) s.classList.remove('open');
    });
    button.addEventListener('click', () => {
      this.closeAll();
      this.onChoose(item.id);
    });
    this.items.set(item.id, { button, check, checkable: item.checkable });
    return li;
  }

  closeAll() {
    for (const open of this.nav.querySelectorAll('.open')) open.classList.remove('open');
  }

  isOpen() {
    return this.nav.querySelector('.open') !== null;
  }

  setChecked(id, checked) {
    const item = this.items.get(id);
    if (item) item.check.textContent = checked ? '✓' : '';
  }

  isEnabled(id) {
    const item = this.items.get(id);
    return !!item && !item.button.disabled;
  }

  setEnabled(id, enabled) {
    const item = this.items.get(id);
    if (item) item.button.disabled = !enabled;
  }

  setVisible(id, visible) {
    const item = this.items.get(id);
    if (item) item.button.parentElement.hidden = !visible;
  }

  onKey(e) {
    if (e.altKey && !e.ctrlKey) {
      const m = this.topMenus.find((t) => t.key === e.key.toLowerCase());
      if (m) {
        e.preventDefault();
        e.stopPropagation();
        this.closeAll();
        m.el.classList.add('open');
      }
      return;
    }
    if (!this.isOpen()) return;
    e.stopPropagation();
    if (e.key === 'Escape') {
      this.closeAll();
      e.preventDefault();
      return;
    }
    // A letter chooses the item (or submenu) of the open menu it underlines.
    const lists = [...this.nav.querySelectorAll('.open > ul')];
    const list = lists[lists.length - 1];
    for (const li of list.children) {
      const b = li.querySelector(':scope > button');
      const u = b?.querySelector('u');
      if (u && u.textContent.toLowerCase() === e.key.toLowerCase() && !b.disabled && !li.hidden) {
        e.preventDefault();
        b.click();
        return;
      }
    }
  }
}
