// The browser edition in headless Chromium: the served site starts, draws
// the same title as the native korvane-sim, and a new game is started with
// real clicks through the opening and the name dialog up to a command.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { PNG } from 'pngjs';
import { serve } from '../../tools/web-serve.mjs';
import {
  Phase, kOpeningChooseCity, kWideButton, openPage as openPageIn, state, waitForState, canvasPixels,
  assertSamePicture, clickGame, point, startNewGame, waitForPicture,
} from './support.mjs';

const sim = process.env.KORVANE_SIM;
const site = process.env.KORVANE_SITE;
if (!sim || !site) throw new Error('set KORVANE_SIM (native korvane-sim) and KORVANE_SITE (build-web/site)');

let server, url, browser, work;

before(async () => {
  work = mkdtempSync(join(tmpdir(), 'korvane-site-'));
  ({ server, url } = await serve(site, 0));
  browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox'],
  });
});

after(async () => {
  await browser?.close();
  server?.close();
  rmSync(work, { recursive: true, force: true });
});

// The native korvane-sim's screenshot for these arguments, as RGBA.
function nativeScreenshot(args) {
  const file = join(work, `native-${args.join('_') || 'bare'}.png`);
  execFileSync(sim, [...args, '--screenshot', file]);
  return PNG.sync.read(readFileSync(file));
}

const openPage = (query, viewport) => openPageIn(browser, url, query, viewport);

test('the title is drawn as the native korvane-sim draws it', async () => {
  const expected = nativeScreenshot([]);
  for (const viewport of [{ width: 800, height: 600 }, { width: 1920, height: 1080 }]) {
    const { page, errors } = await openPage('lang=ja', viewport);
    await page.waitForFunction(() => window.korvane?.titleShown() && window.korvane.idle(), { polling: 50 });
    assertSamePicture(await canvasPixels(page), expected);
    // The title dialog's buttons speak the game's texts.
    const buttons = await page.$$eval('#title-dialog button', (bs) => bs.map((b) => b.textContent));
    assert.deepEqual(buttons, ['新規ゲーム(N)', '開く(O)', '終了(X)']);
    assert.deepEqual(errors, []);
    await page.close();
  }
});

test('the title and the menu bar speak English with ?lang=en', async () => {
  const { page } = await openPage('lang=en');
  await page.waitForFunction(() => window.korvane?.titleShown() && window.korvane.idle(), { polling: 50 });
  assertSamePicture(await canvasPixels(page), nativeScreenshot(['--language', 'en']));
  const menus = await page.$$eval('#menubar > .menu > button', (bs) => bs.map((b) => b.textContent));
  assert.deepEqual(menus, ['File', 'Options', 'Help']);
  const buttons = await page.$$eval('#title-dialog button', (bs) => bs.map((b) => b.textContent));
  assert.deepEqual(buttons, ['New Game', 'Open', 'Exit']);
  await page.close();
});

test('a window smaller than the picture shows all of it, shrunk, and clicks land', async () => {
  const { page, errors } = await openPage('lang=en', { width: 560, height: 400 });
  await page.waitForFunction(() => window.korvane?.titleShown() && window.korvane.idle(), { polling: 50 });
  const r = await page.evaluate(() => ({
    canvas: document.getElementById('window-0').getBoundingClientRect().toJSON(),
    menu: document.getElementById('menubar').getBoundingClientRect().toJSON(),
  }));
  assert.ok(r.canvas.left >= 0 && r.canvas.right <= 560 && r.canvas.top >= r.menu.bottom && r.canvas.bottom <= 400,
    JSON.stringify(r));
  // The title's buttons are where they show: New Game goes on to the opening.
  await page.click('#title-dialog button:first-child');
  await waitForState(page, `s.phase === ${Phase.Opening} && s.step === ${kOpeningChooseCity}`, 'the choice of a city');
  assert.deepEqual(errors, []);
  await page.close();
});

test('Options > Full Screen enters and leaves the browser\'s full screen, with its check mark', async () => {
  const { page, errors } = await openPage('lang=en');
  await page.waitForFunction(() => window.korvane?.titleShown() && window.korvane.idle(), { polling: 50 });
  const check = () => page.$eval('#menubar button[data-id="40008"] .check', (c) => c.textContent);
  for (const on of [true, false]) {
    await page.click('#menubar > .menu:nth-child(2) > button');
    await page.click('#menubar button[data-id="40008"]');
    await page.waitForFunction((on) => !!document.fullscreenElement === on, {}, on);
    await page.waitForFunction((on) => !!document.querySelector('#menubar button[data-id="40008"] .check')
      .textContent === on, {}, on);
    assert.equal(await check(), on ? '✓' : '');
  }
  assert.deepEqual(errors, []);
  await page.close();
});

test('Exit ends the game in the page, which offers a new start', async () => {
  const { page, errors } = await openPage('lang=en');
  await page.waitForFunction(() => window.korvane?.titleShown() && window.korvane.idle(), { polling: 50 });
  await page.click('#title-dialog button:nth-child(3)');
  await page.waitForSelector('#ended');
  assert.equal(await page.$eval('#ended p', (p) => p.textContent), 'KORVANE has ended.');
  assert.equal(await page.$eval('#title-dialog', (d) => d.hidden), true);
  await Promise.all([page.waitForNavigation(), page.click('#ended button')]);
  await page.waitForFunction(() => window.korvane?.titleShown() && window.korvane.idle(), { polling: 50 });
  assert.equal(await page.$('#ended'), null);
  assert.deepEqual(errors, []);
  await page.close();
});

test('the menus show the usual keys, and Ctrl+O opens the list of saves', async () => {
  const { page, errors } = await openPage('lang=en');
  await page.waitForFunction(() => window.korvane?.titleShown() && window.korvane.idle(), { polling: 50 });
  const keys = await page.$$eval('#menubar li > button', (bs) => bs
    .filter((b) => b.querySelector('.shortcut'))
    .map((b) => [b.dataset.id, b.querySelector('.shortcut').textContent]));
  // Open, Save, Save As and Help Topics; New and Exit keep the browser's keys.
  assert.deepEqual(keys, [['40002', 'Ctrl+O'], ['40003', 'Ctrl+S'], ['40004', 'Ctrl+Shift+S'], ['40017', 'F1']]);
  await page.keyboard.down('Control');
  await page.keyboard.press('o');
  await page.keyboard.up('Control');
  await page.waitForSelector('#open-dialog[open]');
  await page.keyboard.press('Escape');
  assert.deepEqual(errors, []);
  await page.close();
});

test('a new game starts with real clicks and takes a command', async () => {
  const seed = 7, city = 12, name = 'テスト';
  const { page, errors } = await openPage(`lang=ja&seed=${seed}`);
  // Real clicks on the map and the panel's button, the name typed into the
  // HTML field.
  await startNewGame(page, city, name);
  // The acting city's label blinks: the picture equals the native one at
  // least in the blink's state the native run stopped in.
  await waitForPicture(page, nativeScreenshot(['--seed', String(seed), '--city', String(city), '--name', name]));

  // "何もしない": the turn passes to the next city.
  const before = await state(page);
  const pass = point(await page.evaluate((n) => window.korvane.buttonPoint(n), kWideButton));
  await clickGame(page, pass.x, pass.y);
  await waitForState(page, `s.turnIndex !== ${before.turnIndex} || s.month !== ${before.month}`, 'the next turn');
  assert.deepEqual(errors, []);
  await page.close();
});
