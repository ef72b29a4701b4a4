// The saved games in the browser: the Open list (the stored saves with
// their dates, newest first, an import from the computer, and Delete), the Save As
// name, the question before a save is replaced, and the File menu's Export,
// which downloads the game's file as last saved or opened.
import { run, messageBox } from './dialogs.js';

export const kExportId = 'export';

const kTexts = {
  ja: {
    importFile: 'このコンピューターから .kvd ファイルを読み込む...',
    none: '保存されたゲームはありません。',
    fileName: 'ファイル名:',
    name: '名前',
    date: '更新日時',
    replace: (name) => `${name} は既に存在します。\n置き換えますか?`,
    exportItem: 'エクスポート(&E)...',
    delete: '削除',
    deleteQuestion: (name) => `${name} を削除しますがよろしいですか？`,
    deleteFailed: (name) => `ブラウザの保存領域を変更できなかったため、${name} を削除できませんでした。`,
  },
  en: {
    importFile: 'Import a .kvd file from this computer...',
    none: 'No saved games.',
    fileName: 'File name:',
    name: 'Name',
    date: 'Date Modified',
    replace: (name) => `${name} already exists.\nDo you want to replace it?`,
    exportItem: '&Export...',
    delete: 'Delete',
    deleteQuestion: (name) => `Delete ${name}?`,
    deleteFailed: (name) => `${name} could not be deleted because the browser's storage could not be changed.`,
  },
};

function element(tag, className, text) {
  const e = document.createElement(tag);
  if (className) e.className = className;
  if (text !== undefined) e.textContent = text;
  return e;
}

function button(text, value) {
  const b = element('button', '', text);
  b.value = value;
  return b;
}

// A dialog of the page's own, made once: caption, a body, a row of buttons.
function makeDialog(id) {
  let d = document.getElementById(id);
  if (d) return d;
  d = element('dialog', 'box saves');
  d.id = id;
  const form = element('form');
  form.method = 'dialog';
  form.append(element('header', 'caption'), element('div', 'column'));
  d.append(form);
  document.body.append(d);
  return d;
}

export function createSaves(language) {
  const t = kTexts[language] ?? kTexts.en;
  const when = new Intl.DateTimeFormat(language, { dateStyle: 'short', timeStyle: 'short' });

  // Resolves to { path } of a stored save, { name, bytes } of an imported
  // file (at most `limit` + 1 bytes of it: the game refuses longer ones as
  // it refuses them from a disk), or null. `remove(path)` resolves to
  // whether the storage let a save go.
  function openSaveDialog(saves, labels, limit, remove) {
    const d = makeDialog('open-dialog');
    d.querySelector('.caption').textContent = labels.caption;
    const column = d.querySelector('.column');
    let chosen = null, imported = null;
    const list = element('ul', 'save-list');
    list.setAttribute('role', 'listbox');
    const head = element('li', 'head');
    head.append(element('span', 'name', t.name), element('span', 'date', t.date));
    list.append(head);
    const open = button(labels.open, 'open');
    open.className = 'default';
    const del = button(t.delete, 'delete');
    del.type = 'button';
    const select = (li, save) => {
      for (const s of list.querySelectorAll('.selected')) s.classList.remove('selected');
      li.classList.add('selected');
      chosen = save;
      open.disabled = del.disabled = false;
    };
    // Delete, after the game's kind of question; a save the storage keeps
    // stays in the list.
    let asking = false;
    const deleteChosen = async () => {
      const li = list.querySelector('li.selected');
      if (!chosen || !li || asking) return;
      asking = true;
      const save = chosen;
      let gone = false;
      if ((await messageBox(labels.question, t.deleteQuestion(save.name), 3, [labels.yes, labels.no])) === 0) {
        gone = await remove(save.path);
        if (!gone) await messageBox(labels.error, t.deleteFailed(save.name), 1, ['OK']);
      }
      asking = false;
      if (!gone) {
        li.focus();
        return;
      }
      const next = li.nextElementSibling ?? li.previousElementSibling;
      li.remove();
      chosen = null;
      open.disabled = del.disabled = true;
      if (next?.matches('[role=option]')) next.focus();
      else {
        list.append(element('li', 'empty', t.none));
        importButton.focus();
      }
    };
    del.addEventListener('click', deleteChosen);
    for (const save of saves) {
      const li = element('li', save.autosave ? 'autosave' : '');
      li.setAttribute('role', 'option');
      li.tabIndex = 0;
      li.append(element('span', 'name', save.name), element('span', 'date', when.format(save.time)));
      li.addEventListener('click', () => select(li, save));
      li.addEventListener('dblclick', () => { select(li, save); d.close('open'); });
      li.addEventListener('focus', () => select(li, save));
      li.addEventListener('keydown', (e) => {
        if (e.key !== 'Delete' || e.ctrlKey || e.altKey || e.metaKey) return;
        e.preventDefault();
        deleteChosen();
      });
      list.append(li);
    }
    if (!saves.length) list.append(element('li', 'empty', t.none));
    open.disabled = del.disabled = true;

    const file = element('input');
    file.type = 'file';
    file.accept = '.kvd';
    file.hidden = true;
    const importButton = button(t.importFile, 'import');
    importButton.type = 'button';
    importButton.className = 'import';
    importButton.addEventListener('click', () => file.click());
    file.addEventListener('change', async () => {
      const f = file.files[0];
      if (!f) return;
      imported = { name: f.name, bytes: new Uint8Array(await f.slice(0, limit + 1).arrayBuffer()) };
      d.close('import');
    });
    const buttons = element('footer', 'buttons');
    buttons.append(importButton, del, element('span', 'gap'), open, button(labels.cancel, 'cancel'));
    column.replaceChildren(list, file, buttons);

    return run(d, (resolve) => {
      d.returnValue = 'cancel';
      setTimeout(() => (list.querySelector('li[role=option]') ?? importButton).focus());
      return () => {
        if (d.returnValue === 'open' && chosen) resolve({ path: chosen.path });
        else if (d.returnValue === 'import' && imported) resolve(imported);
        else resolve(null);
      };
    });
  }

  // Resolves to the name typed, or null when cancelled.
  function saveNameDialog(names, labels, initial) {
    const d = makeDialog('save-dialog');
    d.querySelector('.caption').textContent = labels.caption;
    const column = d.querySelector('.column');
    const list = element('ul', 'save-list');
    const input = element('input');
    input.type = 'text';
    input.id = 'save-name';
    input.autocomplete = 'off';
    input.spellcheck = false;
    input.maxLength = 200;
    input.value = initial;
    for (const n of names) {
      const li = element('li', '', n);
      li.addEventListener('click', () => { input.value = n; input.focus(); });
      li.addEventListener('dblclick', () => { input.value = n; d.close('save'); });
      list.append(li);
    }
    list.hidden = !names.length;
    const label = element('label', '', t.fileName);
    label.htmlFor = input.id;
    const row = element('div', 'row');
    row.append(label, input);
    const save = button(labels.save, 'save');
    save.className = 'default';
    const update = () => { save.disabled = !input.value.trim(); };
    input.addEventListener('input', update);
    update();
    const buttons = element('footer', 'buttons');
    buttons.append(save, button(labels.cancel, 'cancel'));
    column.replaceChildren(list, row, buttons);

    return run(d, (resolve) => {
      d.returnValue = 'cancel';
      setTimeout(() => {
        input.focus();
        // The name selected without its ".kvd", as the desktop's dialog does.
        input.setSelectionRange(0, input.value.replace(/\.kvd$/i, '').length);
      });
      return () => resolve(d.returnValue === 'save' && input.value.trim() ? input.value : null);
    });
  }

  async function confirmReplace(caption, name, yes, no) {
    return (await messageBox(caption, t.replace(name), 1, [yes, no])) === 0;
  }

  // The File menu's Export, after Save As.
  function addExportItem(menuBar, saveAsId) {
    for (const menu of menuBar) {
      const at = menu.items?.findIndex((i) => i.id === saveAsId) ?? -1;
      if (at >= 0) menu.items.splice(at + 1, 0, { text: t.exportItem, id: kExportId, checkable: false });
    }
  }

  // Between the game's calls: the game's file downloads as a .kvd.
  function exportName(module) {
    return module.UTF8ToString(module.ccall('korvane_exportName', 'number', [], []));
  }

  function exportCurrent(module) {
    const name = exportName(module);
    if (!name) return;
    const data = module.ccall('korvane_exportData', 'number', [], []);
    const size = module.ccall('korvane_exportSize', 'number', [], []);
    const blob = new Blob([module.HEAPU8.slice(data, data + size)], { type: 'application/octet-stream' });
    const a = element('a');
    a.href = URL.createObjectURL(blob);
    a.download = name;
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 60000);
  }

  // Export is grey while the game has no file.
  function watchExport(module, menuBarView) {
    const update = () => menuBarView.setEnabled(kExportId, exportName(module) !== '');
    document.addEventListener('korvane-idle', update);
    update();
  }

  return {
    page: { openSaveDialog, saveNameDialog, confirmReplace },
    addExportItem,
    exportCurrent,
    watchExport,
  };
}
