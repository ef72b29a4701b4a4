// Sound, the manual and the About box of the browser edition, in headless
// Chromium: the effects and tunes the game asks for are heard (after the
// player's first click), a tune played once reports its end to the game,
// the menu's switches silence them, and the manual and the About box open
// and close as on the desktop.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import puppeteer from 'puppeteer-core';
import { serve } from '../../tools/web-serve.mjs';
import { Phase, startNewGame } from './support.mjs';

const site = process.env.KORVANE_SITE;
if (!site) throw new Error('set KORVANE_SITE (build-web/site)');

const Menu = { music: 40006, sound: 40007, help: 40017, about: 40020 };
const kYourTurnSound = 159;
const version = readFileSync(new URL('../../CMakeLists.txt', import.meta.url), 'utf8')
  .match(/project\(KORVANE VERSION ([\d.]+)/)[1];

let server, url, browser;

before(async () => {
  ({ server, url } = await serve(site, 0));
  browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args: ['--no-sandbox'] });
});

after(async () => {
  await browser?.close();
  server?.close();
});

async function openTitle(query) {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.setViewport({ width: 1024, height: 768 });
  await page.goto(`${url}?${query}`);
  await page.waitForFunction(() => window.korvane?.titleShown() && window.korvane.idle(), { polling: 50 });
  // What the game asks of the page's sound, and which effects were heard.
  await page.evaluate(() => {
    const s = window.korvane.sound;
    window.soundCalls = [];
    for (const name of ['playTune', 'stopTune', 'playEffect', 'stopEffect']) {
      const real = s[name].bind(s);
      s[name] = (...args) => {
        window.soundCalls.push([name, ...args]);
        const r = real(...args);
        if (name === 'playEffect') r.then(() => { if (s.playingEffect === args[0]) window.soundCalls.push(['heard', args[0]]); });
        return r;
      };
    }
  });
  return { page, errors };
}

const calls = (page) => page.evaluate(() => window.soundCalls);
const playing = (page) => page.evaluate(() => window.korvane.sound.playingTune);

async function waitFor(page, fn, arg, what) {
  await page.waitForFunction(fn, { polling: 50, timeout: 60000 }, arg).catch((e) => {
    throw new Error(`waiting for ${what}: ${e.message}`);
  });
}

// The first click: on the page beside the game, which the game does not hear.
async function firstClick(page) {
  await page.mouse.click(2, 600);
}

// A real click through the menu bar to item `id`.
async function chooseMenu(page, id) {
  const top = await page.evaluateHandle((i) =>
    document.querySelector(`#menubar button[data-id="${i}"]`).closest('#menubar > .menu').querySelector(':scope > button'), id);
  await top.click();
  await page.click(`#menubar button[data-id="${id}"]`);
}


test('sound waits for the first click; then the tunes and effects the game asks for are heard', async () => {
  const { page, errors } = await openTitle('lang=ja&seed=7');
  // The title tune is asked for at once and heard only after a click.
  assert.deepEqual(await page.evaluate(() => window.korvane.sound.wanted), { tune: 1, loop: true, generation: 1 });
  assert.equal(await playing(page), null);
  await firstClick(page);
  await waitFor(page, () => window.korvane.sound.playingTune?.tune === 1, null, 'the title tune');
  assert.equal(await page.evaluate(() => window.korvane.sound.context.state), 'running');

  await startNewGame(page, 12, 'Sound');
  // The opening's tune, then a season's at the first month; the chime of the player's turn.
  await waitFor(page, () => window.soundCalls.some((c) => c[0] === 'heard'), null, 'an effect heard');
  const log = await calls(page);
  assert.deepEqual(log.filter((c) => c[0] === 'playTune').map((c) => c[1]).slice(0, 1), [8]);
  assert.ok(log.some((c) => c[0] === 'heard' && c[1] === kYourTurnSound), JSON.stringify(log));
  const tune = (await playing(page)).tune;
  assert.deepEqual(await playing(page), { tune, loop: true });
  assert.ok(tune >= 2 && tune <= 5, `a season's tune, not ${tune}`);

  // Music off: the tune stops and the menu's mark goes; on: the tune for the moment again.
  await chooseMenu(page, Menu.music);
  await waitFor(page, () => window.korvane.idle() && window.korvane.sound.playingTune === null, null, 'the music stopped');
  assert.equal(await page.$eval(`#menubar button[data-id="${Menu.music}"] .check`, (e) => e.textContent), '');
  // Nothing sounds: the sound device rests, and wakes for the tune.
  await waitFor(page, () => window.korvane.sound.context.state === 'suspended', null, 'the sound device resting');
  await chooseMenu(page, Menu.music);
  await waitFor(page, (t) => window.korvane.sound.playingTune?.tune === t, tune, 'the music again');
  await waitFor(page, () => window.korvane.sound.context.state === 'running', null, 'the sound device awake');
  assert.equal(await page.$eval(`#menubar button[data-id="${Menu.music}"] .check`, (e) => e.textContent), '✓');

  // Effects off: what sounds stops.
  await page.evaluate(() => { window.soundCalls = []; });
  await chooseMenu(page, Menu.sound);
  await waitFor(page, () => window.korvane.idle(), null, 'the switch');
  assert.deepEqual(await calls(page), [['stopEffect']]);
  assert.equal(await page.evaluate(() => window.korvane.sound.playingEffect), 0);
  assert.deepEqual(errors, []);
  await page.close();
});

test('with effects switched off the player\'s turn brings no chime', async () => {
  const { page, errors } = await openTitle('lang=en&seed=7');
  await firstClick(page);
  await chooseMenu(page, Menu.sound);
  await waitFor(page, () => window.korvane.idle(), null, 'the switch');
  await startNewGame(page, 12, 'Sound');
  const log = await calls(page);
  assert.ok(!log.some((c) => c[0] === 'playEffect' || c[0] === 'heard'), JSON.stringify(log));
  assert.equal((await playing(page))?.loop, true);
  assert.deepEqual(errors, []);
  await page.close();
});

test('a tune played once reports its end, and the game answers as on the desktop', async () => {
  const { page, errors } = await openTitle('lang=ja');
  await firstClick(page);
  await waitFor(page, () => window.korvane.sound.playingTune?.tune === 1, null, 'the title tune');
  // The next tune the game asks for is played once, a hundred times as fast:
  // at its end the title (whose tune loops) asks for it again, looping.
  await page.evaluate(() => {
    const s = window.korvane.sound;
    s.rate = 100;
    const ask = s.playTune;
    let once = true;
    s.playTune = (tune, loop) => { ask(tune, loop && !once); once = false; };
    const take = s.takeTuneFinished.bind(s);
    s.takeTuneFinished = () => { const t = take(); window.soundCalls.push(['finished', t]); return t; };
    window.soundCalls = [];
  });
  await chooseMenu(page, Menu.music);
  await chooseMenu(page, Menu.music);
  await waitFor(page, () => window.soundCalls.filter((c) => c[0] === 'playTune').length >= 2, null, 'the tune asked again');
  const log = await calls(page);
  assert.deepEqual(log.slice(0, 4), [['stopTune'], ['playTune', 1, false], ['finished', 1], ['playTune', 1, true]]);
  await waitFor(page, () => window.korvane.sound.playingTune?.loop === true, null, 'the tune looping');
  assert.deepEqual(errors, []);
  await page.close();
});

test('F1 opens the manual in the game\'s language; links, Back and Escape work', async () => {
  for (const [lang, folder, caption, contents] of [
    ['ja', '/help/', 'KORVANE ヘルプ', '目次'],
    ['en', '/help/en/', 'KORVANE Help', 'Contents'],
  ]) {
    const { page, errors } = await openTitle(`lang=${lang}`);
    await page.keyboard.press('F1');
    await page.waitForSelector('#help:not([hidden])');
    const frameAt = () => page.evaluate(() => new URL(document.querySelector('#help iframe').contentWindow.location.href).pathname);
    await waitFor(page, (p) => document.querySelector('#help iframe').contentWindow.location.pathname === p &&
      document.querySelector('#help iframe').contentDocument.readyState === 'complete', `${folder}index.html`, 'the contents page');
    assert.equal(await page.$eval('#help .caption span', (e) => e.textContent), caption);
    assert.equal(await page.$eval('#help .topics li.current', (e) => e.textContent), contents);
    assert.equal(await page.$eval('#help .tools button', (b) => b.disabled), true);

    // A link of the contents page opens its chapter, marked among the topics.
    const frame = await (await page.$('#help iframe')).contentFrame();
    await frame.click('a[href="goal.html"]');
    await waitFor(page, (p) => document.querySelector('#help iframe').contentWindow.location.pathname === p &&
      document.querySelector('#help .topics li.current')?.dataset.file === 'goal.html', `${folder}goal.html`, 'the chapter');
    await page.click('#help .tools button');  // Back
    await waitFor(page, (p) => document.querySelector('#help iframe').contentWindow.location.pathname === p,
      `${folder}index.html`, 'the contents page again');
    assert.equal(await frameAt(), `${folder}index.html`);

    // Escape, with the page of the manual in front, puts the manual away and
    // leaves the game where it was.
    await frame.click('h1');
    await page.keyboard.press('Escape');
    await page.waitForSelector('#help[hidden]');
    assert.deepEqual(JSON.parse(await page.evaluate(() => window.korvane.state())).phase, Phase.Title);

    // Help > Help Topics brings it back at its contents; its close button closes it.
    await chooseMenu(page, Menu.help);
    await page.waitForSelector('#help:not([hidden])');
    await page.click('#help .caption button.close');
    await page.waitForSelector('#help[hidden]');
    assert.deepEqual(errors, []);
    await page.close();
  }
});

test('the About box shows the version picture and text; OK and Escape close it', async () => {
  for (const [lang, caption, text] of [
    ['ja', 'KORVANE のバージョン情報', `バージョン : ${version}J`],
    ['en', 'About KORVANE', `Version : ${version}E`],
  ]) {
    const { page, errors } = await openTitle(`lang=${lang}`);
    for (const close of ['ok', 'escape']) {
      await chooseMenu(page, Menu.about);
      await page.waitForSelector('dialog.about[open]');
      await waitFor(page, () => document.querySelector('dialog.about img').complete, null, 'the picture');
      const shown = await page.$eval('dialog.about', (d) => ({
        caption: d.querySelector('.caption').textContent,
        text: d.querySelector('.version').textContent,
        picture: [d.querySelector('img').naturalWidth, d.querySelector('img').naturalHeight],
      }));
      assert.deepEqual(shown, { caption, text, picture: [288, 140] });
      // The game waits for the box, and the title's buttons are greyed meanwhile.
      assert.equal(await page.evaluate(() => window.korvane.idle()), false);
      if (close === 'ok') await page.click('dialog.about button');
      else await page.keyboard.press('Escape');
      await waitFor(page, () => !document.querySelector('dialog.about') && window.korvane.idle(), null, 'the box closed');
      assert.equal(await page.$eval('#title-dialog button', (b) => b.disabled), false);
    }
    assert.deepEqual(errors, []);
    await page.close();
  }
});
