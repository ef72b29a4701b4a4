// Saved games in the browser, in headless Chromium: a game saved under a
// name survives a reload and opens from the list as it was; Export gives
// the bytes the native korvane-sim writes for the same game; an import goes
// through the game's own load (a damaged or oversized file is refused with
// the damaged-file message); a storage that refuses a save (a failing put,
// or a real quota the save exceeds) gets the save-failure message and the
// earlier save is kept, in the page and in storage; a save deleted from the
// Open list, after the question, is gone for good, and one the storage
// will not let go is kept.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { serve } from '../../tools/web-serve.mjs';
import {
  Phase, kWideButton, kPlayerTurnCommands, openPage, state, waitForState, canvasPixels, clickGame, point,
  startNewGame, waitForPicture,
} from './support.mjs';

const sim = process.env.KORVANE_SIM;
const site = process.env.KORVANE_SITE;
if (!sim || !site) throw new Error('set KORVANE_SIM (native korvane-sim) and KORVANE_SITE (build-web/site)');

const seed = 7, city = 12, name = 'テスト';
const WindowId = { TenKey: 3 };
const kSaveSize = 3240;  // the longest save file the game reads
const texts = {
  damaged: 'データファイルが壊れているので開くことができませんでした。',
  saveFailed: 'ファイルに書き込めなかったため、ゲームを保存できませんでした。',
  deleteQuestion: (save) => `${save} を削除しますがよろしいですか？`,
  deleteFailed: (save) => `ブラウザの保存領域を変更できなかったため、${save} を削除できませんでした。`,
};

let server, url, browser, work, passButton;

before(async () => {
  work = mkdtempSync(join(tmpdir(), 'korvane-saves-'));
  ({ server, url } = await serve(site, 0));
  browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args: ['--no-sandbox'] });
});

after(async () => {
  await browser?.close();
  server?.close();
  rmSync(work, { recursive: true, force: true });
});

// What the native korvane-sim saves after the new game and `clicks` passes
// ("何もしない"), each played on until the player's next command.
function nativeSave(passes) {
  const script = join(work, `passes-${passes}.txt`), out = join(work, `native-${passes}.kvd`);
  const lines = ['wait'];
  for (let i = 0; i < passes; ++i) lines.push(`click ${passButton.x} ${passButton.y}`, 'wait');
  writeFileSync(script, lines.join('\n') + '\n');
  execFileSync(sim, ['--seed', String(seed), '--city', String(city), '--name', name, '--script', script, '--out', out]);
  return readFileSync(out);
}

// The window records' fields in a save file (int16, high byte first), by offset.
const kWindowFields = {
  mainTop: 3010, mainLeft: 3012, tenKeyTop: 3014, tenKeyLeft: 3016, listTop: 3018, listLeft: 3020,
  listHeightValue: 3022, listWidthValue: 3024, marketTop: 3235, marketLeft: 3237,
};
function readWindowRecords(bytes) {
  return Object.fromEntries(Object.entries(kWindowFields).map(([k, at]) => [k, bytes.readInt16BE(at)]));
}
function withoutWindowRecords(bytes) {
  const copy = Buffer.from(bytes);
  for (const at of Object.values(kWindowFields)) copy.writeInt16BE(0, at);
  copy[copy.length - 1] = 0;  // the checksum
  return copy;
}

// "何もしない", then on to the player's next command.
async function pass(page) {
  const before = await state(page);
  await clickGame(page, passButton.x, passButton.y);
  await waitForState(page, `s.phase === ${Phase.PlayerTurn} && s.step === ${kPlayerTurnCommands} && `
    + `(s.month !== ${before.month} || s.year !== ${before.year})`, "the player's next command");
}

async function menu(page, text) {
  await page.click('#menubar > .menu:first-child > button');
  const items = await page.$$('#menubar > .menu:first-child li > button');
  for (const b of items) {
    if ((await b.evaluate((e) => e.textContent)).includes(text)) {
      assert.equal(await b.evaluate((e) => e.disabled), false, `${text} is grey`);
      await b.click();
      return;
    }
  }
  throw new Error(`no menu item ${text}`);
}

async function messageText(page) {
  await page.waitForSelector('#message-box[open]');
  return page.$eval('#message-box .text', (e) => e.textContent);
}

async function answer(page, label) {
  const buttons = await page.$$('#message-box[open] button');
  for (const b of buttons) if ((await b.evaluate((e) => e.textContent)).startsWith(label)) return b.click();
  throw new Error(`no button ${label}`);
}

// Open while a game is in play: an unsaved one is left without saving.
async function openWithoutSaving(page) {
  await menu(page, '開く');
  await page.waitForSelector('#message-box[open], #open-dialog[open]');
  if (await page.$('#message-box[open]')) await answer(page, 'いいえ');
}

async function storedSaves(page) {
  await page.waitForSelector('#open-dialog[open]');
  return page.$$eval('#open-dialog li[role=option]', (ls) => ls.map((l) => ({
    name: l.querySelector('.name').textContent, autosave: l.classList.contains('autosave'),
  })));
}

async function openStored(page, saveName) {
  await page.waitForSelector('#open-dialog[open]');
  const entries = await page.$$('#open-dialog li[role=option]');
  for (const e of entries) {
    if (await e.$eval('.name', (n) => n.textContent) === saveName) {
      await e.click();
      await page.click('#open-dialog button[value=open]');
      return;
    }
  }
  throw new Error(`${saveName} is not in the list`);
}

async function listedSaves(page) {
  return (await storedSaves(page)).map((s) => s.name);
}

async function chooseStored(page, saveName) {
  for (const e of await page.$$('#open-dialog li[role=option]'))
    if (await e.$eval('.name', (n) => n.textContent) === saveName) return e.click();
  throw new Error(`${saveName} is not in the list`);
}

async function saveAs(page, saveName) {
  await menu(page, '別名で保存');
  await page.waitForSelector('#save-dialog[open]');
  await page.$eval('#save-name', (i, v) => { i.value = v; i.dispatchEvent(new Event('input')); }, saveName);
  await page.click('#save-dialog button[value=save]');
  await waitForState(page, playing, `the game saved as ${saveName}`);
}

async function reloadToOpenList(page) {
  await page.reload();
  await page.waitForFunction(() => window.korvane?.titleShown() && window.korvane.idle(), { polling: 50 });
  await page.click('#title-dialog button:nth-child(2)');
}

async function importFile(page, path) {
  await page.waitForSelector('#open-dialog[open]');
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#open-dialog button.import')]);
  await chooser.accept([path]);
}

// Export, caught as the browser's download.
async function exportSave(page, context) {
  const dir = mkdtempSync(join(work, 'download-'));
  const cdp = await browser.target().createCDPSession();
  const done = new Promise((resolve) => cdp.on('Browser.downloadProgress', (e) => {
    if (e.state === 'completed' || e.state === 'canceled') resolve(e);
  }));
  const named = new Promise((resolve) => cdp.on('Browser.downloadWillBegin', (e) => resolve(e.suggestedFilename)));
  await cdp.send('Browser.setDownloadBehavior', {
    behavior: 'allowAndName', downloadPath: dir, browserContextId: context.id, eventsEnabled: true,
  });
  await menu(page, 'エクスポート');
  const [progress, fileName] = await Promise.all([done, named]);
  assert.equal(progress.state, 'completed');
  await cdp.detach();
  return { fileName, bytes: readFileSync(join(dir, progress.guid)) };
}

const playing = `s.phase === ${Phase.PlayerTurn} && s.step === ${kPlayerTurnCommands}`;

test('a saved game survives a reload, opens as it was and exports the desktop bytes', async () => {
  const context = await browser.createBrowserContext();
  const { page, errors } = await openPage(context, url, `lang=ja&seed=${seed}`);
  await startNewGame(page, city, name);
  passButton = point(await page.evaluate((n) => window.korvane.buttonPoint(n), kWideButton));
  // Nothing saved yet: Export is grey.
  assert.equal(await page.$eval('#menubar [data-id=export]', (b) => b.disabled), true);
  await pass(page);

  // Save As proposes the nation's name, as the desktop's dialog does.
  await menu(page, '別名で保存');
  await page.waitForSelector('#save-dialog[open]');
  assert.equal(await page.$eval('#save-name', (i) => i.value), `${name}国.kvd`);
  await page.click('#save-dialog button[value=save]');
  await waitForState(page, playing, 'the game after the save');
  const saved = await state(page);
  const picture = await canvasPixels(page);

  await page.reload();
  await page.waitForFunction(() => window.korvane?.titleShown() && window.korvane.idle(), { polling: 50 });
  await page.click('#title-dialog button:nth-child(2)');
  // Newest first: the save, then the autosave of the month's start.
  assert.deepEqual(await storedSaves(page), [
    { name: `${name}国.kvd`, autosave: false }, { name: '自動保存', autosave: true },
  ]);
  await openStored(page, `${name}国.kvd`);
  await waitForState(page, playing, 'the opened game');
  assert.deepEqual(await state(page), saved);
  await waitForPicture(page, picture);

  const exported = await exportSave(page, context);
  assert.equal(exported.fileName, `${name}国.kvd`);
  // The same game as the native one writes; only where the windows stood
  // (which korvane-sim, with no windows, records as nothing) and so the
  // checksum differ. The page's records are its panels' places.
  const native = nativeSave(1);
  assert.equal(exported.bytes.length, native.length);
  assert.deepEqual(withoutWindowRecords(exported.bytes), withoutWindowRecords(native));
  const records = readWindowRecords(exported.bytes);
  const places = await page.evaluate(() => window.korvane.panels());
  assert.deepEqual([records.tenKeyLeft - records.mainLeft, records.tenKeyTop - records.mainTop],
    [places[WindowId.TenKey].place.x, places[WindowId.TenKey].place.y].map(Math.round));
  assert.deepEqual(errors, []);
  await context.close();
});

test('an import loads through the game; a damaged or oversized one is refused', async () => {
  const context = await browser.createBrowserContext();
  const { page, errors } = await openPage(context, url, `lang=ja&seed=${seed}`);
  await startNewGame(page, city, name);
  passButton ??= point(await page.evaluate((n) => window.korvane.buttonPoint(n), kWideButton));
  const desktop = nativeSave(2);
  const good = join(work, 'desktop.kvd');
  writeFileSync(good, desktop);
  const damaged = Buffer.from(desktop);
  damaged[100] ^= 0xff;
  const cases = [
    ['damaged.kvd', damaged],
    ['oversized.kvd', Buffer.concat([desktop, Buffer.alloc(kSaveSize)])],
    ['empty.kvd', Buffer.alloc(0)],
  ];
  for (const [file, bytes] of cases) {
    const before = await state(page);
    const path = join(work, file);
    writeFileSync(path, bytes);
    await openWithoutSaving(page);
    await importFile(page, path);
    assert.equal(await messageText(page), texts.damaged, file);
    await answer(page, 'OK');
    await waitForState(page, playing, `the game after ${file}`);
    assert.deepEqual(await state(page), before, file);
  }

  await openWithoutSaving(page);
  await importFile(page, good);
  await waitForState(page, playing, 'the imported game');
  // Kept among the saves, and exported as it came.
  assert.equal((await exportSave(page, context)).bytes.equals(desktop), true);
  await menu(page, '開く');
  assert.deepEqual((await storedSaves(page)).map((s) => s.name), ['desktop.kvd', '自動保存']);
  await page.keyboard.press('Escape');
  assert.deepEqual(errors, []);
  await context.close();
});

// Ways the browser's storage refuses a new save: the object store's put
// throws, or the site's real quota (through the DevTools protocol) is below
// what it holds, so the transaction that would grow it aborts with
// QuotaExceededError.
const refusals = [
  ['a put that throws', async (page) => page.evaluate(() => {
    IDBObjectStore.prototype.put = () => { throw new DOMException('full', 'QuotaExceededError'); };
  })],
  ['a quota the save exceeds', async (page, origin) => {
    const cdp = await page.createCDPSession();
    await cdp.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 1 });
    // The browser looks at a site's quota again only after a while: until
    // a one-byte write to a scratch database of the site is refused.
    await page.waitForFunction(() => new Promise((resolve) => {
      const open = indexedDB.open('quota-probe', 1);
      open.onupgradeneeded = () => open.result.createObjectStore('s');
      open.onerror = () => resolve(false);
      open.onsuccess = () => {
        const transaction = open.result.transaction('s', 'readwrite');
        transaction.objectStore('s').put(new Uint8Array(1), 'p');
        transaction.oncomplete = () => { open.result.close(); resolve(false); };
        transaction.onabort = () => { open.result.close(); resolve(transaction.error?.name === 'QuotaExceededError'); };
      };
    }), { polling: 500, timeout: 90000 });
  }],
];

for (const [how, refuse] of refusals) {
  test(`a save refused by ${how} keeps the earlier one, in the page and in storage`, async () => {
    const context = await browser.createBrowserContext();
    const { page, errors } = await openPage(context, url, `lang=ja&seed=${seed}`);
    const warnings = [];
    page.on('console', (m) => { if (m.type() === 'warn') warnings.push(m.text()); });
    await startNewGame(page, city, name);
    passButton ??= point(await page.evaluate((n) => window.korvane.buttonPoint(n), kWideButton));
    await menu(page, '別名で保存');
    await page.waitForSelector('#save-dialog[open]');
    await page.click('#save-dialog button[value=save]');
    await waitForState(page, playing, 'the first save');
    const first = await exportSave(page, context);
    assert.deepEqual(withoutWindowRecords(first.bytes), withoutWindowRecords(nativeSave(0)));

    await pass(page);
    await refuse(page, new URL(url).origin);
    await menu(page, '別名で保存');
    await page.waitForSelector('#save-dialog[open]');
    await page.$eval('#save-name', (i) => { i.value = '二'; i.dispatchEvent(new Event('input')); });
    await page.click('#save-dialog button[value=save]');
    assert.match(await messageText(page), new RegExp(texts.saveFailed));
    await answer(page, 'OK');
    await waitForState(page, playing, 'the game after the failed save');
    assert.match(warnings.join('\n'), /did not keep the save/);
    // Still unsaved: leaving asks; the new save is not there (the month's
    // autosave, before the refusal, is), and the earlier one opens.
    await openWithoutSaving(page);
    assert.deepEqual(await listedSaves(page), ['自動保存', `${name}国.kvd`]);
    await openStored(page, `${name}国.kvd`);
    await waitForState(page, playing, 'the earlier save');
    assert.deepEqual((await exportSave(page, context)).bytes, first.bytes);

    await reloadToOpenList(page);
    assert.deepEqual(await listedSaves(page), ['自動保存', `${name}国.kvd`]);
    await openStored(page, `${name}国.kvd`);
    await waitForState(page, playing, 'the earlier save after a reload');
    assert.deepEqual((await exportSave(page, context)).bytes, first.bytes);
    assert.deepEqual(errors, []);
    await context.close();
  });
}

test('a save deleted from the Open list is gone for good; one the storage keeps stays', async () => {
  const context = await browser.createBrowserContext();
  const { page, errors } = await openPage(context, url, `lang=ja&seed=${seed}`);
  await startNewGame(page, city, name);
  await saveAs(page, '一');
  await saveAs(page, '二');
  await openWithoutSaving(page);
  assert.deepEqual(await listedSaves(page), ['二.kvd', '一.kvd', '自動保存']);

  // The save, how Delete is asked for, the answer, how the storage fails
  // (if it does), and the list after.
  const cases = [
    ['二.kvd', 'button', 'いいえ', null, ['二.kvd', '一.kvd', '自動保存']],
    ['二.kvd', 'key', 'はい', 'throw', ['二.kvd', '一.kvd', '自動保存']],
    ['二.kvd', 'button', 'はい', 'abort', ['二.kvd', '一.kvd', '自動保存']],
    ['二.kvd', 'key', 'はい', null, ['一.kvd', '自動保存']],
    ['自動保存', 'button', 'はい', null, ['一.kvd']],
  ];
  for (const [save, how, reply, failure, left] of cases) {
    const what = `${save} by ${how}, ${reply}${failure ? `, the storage's delete ${failure}s` : ''}`;
    await page.evaluate((f) => {
      window.realDelete ??= IDBObjectStore.prototype.delete;
      IDBObjectStore.prototype.delete = f === 'throw'
        ? () => { throw new DOMException('refused', 'UnknownError'); }
        : f === 'abort'
          ? function (key) { const r = window.realDelete.call(this, key); this.transaction.abort(); return r; }
          : window.realDelete;
    }, failure);
    await chooseStored(page, save);
    if (how === 'key') await page.keyboard.press('Delete');
    else await page.click('#open-dialog button[value=delete]');
    assert.equal(await messageText(page), texts.deleteQuestion(save), what);
    await answer(page, reply);
    if (failure) {
      await page.waitForFunction((text) => document.querySelector('#message-box[open] .text')?.textContent === text,
        { polling: 50 }, texts.deleteFailed(save)).catch(() => assert.fail(`no failure message: ${what}`));
      await answer(page, 'OK');
    }
    await page.waitForFunction(() => !document.querySelector('#message-box[open]'), { polling: 50 });
    assert.deepEqual(await listedSaves(page), left, what);
  }
  // The neighbour of the save deleted last is the one chosen now.
  assert.equal(await page.$eval('#open-dialog li.selected .name', (e) => e.textContent), '一.kvd');
  assert.equal(await page.$eval('#open-dialog button[value=delete]', (b) => b.disabled), false);
  await page.keyboard.press('Escape');
  await waitForState(page, playing, 'the game after the Open list');

  await reloadToOpenList(page);
  assert.deepEqual(await listedSaves(page), ['一.kvd']);
  await openStored(page, '一.kvd');
  await waitForState(page, playing, 'the save left');
  assert.deepEqual(errors, []);
  await context.close();
});
