// What the browser tests share: pages of the served site in headless
// Chromium, waiting on the engine's state, real clicks on the game's
// picture, and pictures compared pixel for pixel.
import assert from 'node:assert/strict';

// The engine's phases and steps the tests wait for (game/core/phase.h).
export const Phase = { Title: 0, Opening: 1, PlayerTurn: 3 };
export const kOpeningChooseCity = 1, kOpeningConfirmCity = 3;
export const kWideButton = 8;
export const kPlayerTurnCommands = 2;

export async function openPage(browser, url, query, viewport = { width: 1024, height: 768 }) {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.setViewport(viewport);
  await page.goto(`${url}?${query}`);
  return { page, errors };
}

// The page has nothing running or queued.
export const settled = (page) => page.waitForFunction(() => window.korvane?.idle(), { polling: 50 });

export async function state(page) {
  return page.evaluate(() => JSON.parse(window.korvane.state()));
}

// Waits until the game stands where `accept` says and the page is idle.
export async function waitForState(page, accept, what) {
  await page.waitForFunction(
    (source) => window.korvane?.idle() && new Function('s', `return ${source}`)(JSON.parse(window.korvane.state())),
    { polling: 50, timeout: 60000 }, accept).catch((e) => {
    throw new Error(`waiting for ${what}: ${e.message}`);
  });
}

export async function canvasPixels(page) {
  return page.evaluate(() => {
    const c = document.getElementById('window-0');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height);
    return { width: c.width, height: c.height, data: Array.from(d.data) };
  });
}

export function assertSamePicture(actual, expected) {
  assert.equal(actual.width, expected.width);
  assert.equal(actual.height, expected.height);
  let differing = 0, first = null;
  for (let i = 0; i < expected.data.length; i += 4) {
    for (let k = 0; k < 3; ++k) {
      if (actual.data[i + k] !== expected.data[i + k]) {
        ++differing;
        first ??= { x: (i / 4) % expected.width, y: Math.floor(i / 4 / expected.width) };
        break;
      }
    }
  }
  assert.equal(differing, 0, `${differing} pixels differ, the first at ${JSON.stringify(first)}`);
}

// Waits until the main window shows `expected` (RGBA): the acting city's
// label blinks, so the picture matches in one of the blink's states.
export async function waitForPicture(page, expected) {
  await page.evaluate((rgba) => { window.expectedPicture = new Uint8Array(rgba); }, Array.from(expected.data));
  const matched = await page.waitForFunction(() => {
    const c = document.getElementById('window-0');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    const e = window.expectedPicture;
    if (d.length !== e.length) return false;
    for (let i = 0; i < d.length; ++i) if (i % 4 !== 3 && d[i] !== e[i]) return false;
    return true;
  }, { polling: 100, timeout: 10000 }).then(() => true, () => false);
  if (!matched) assertSamePicture(await canvasPixels(page), expected);
}

// A real click on the main window at game pixel (x, y).
export async function clickGame(page, x, y) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('window-0').getBoundingClientRect();
    return { left: r.left, top: r.top, scale: r.width / 640 };
  });
  await page.mouse.click(box.left + (x + 0.5) * box.scale, box.top + (y + 0.5) * box.scale);
}

export const point = (packed) => ({ x: Math.floor(packed / 65536), y: packed % 65536 });

// From the title through the opening and the name dialog, with real clicks,
// to the player's first command.
export async function startNewGame(page, city, name) {
  await page.waitForFunction(() => window.korvane?.titleShown() && window.korvane.idle(), { polling: 50 });
  await page.click('#title-dialog button:first-child');
  await waitForState(page, `s.phase === ${Phase.Opening} && s.step === ${kOpeningChooseCity}`, 'the choice of a city');
  const c = point(await page.evaluate((n) => window.korvane.cityPoint(n), city));
  await clickGame(page, c.x, c.y);
  await waitForState(page, `s.phase === ${Phase.Opening} && s.step === ${kOpeningConfirmCity}`, 'the city shown');
  const ok = point(await page.evaluate((n) => window.korvane.buttonPoint(n), kWideButton));
  await clickGame(page, ok.x, ok.y);
  await page.waitForSelector('#name-dialog[open]');
  await page.type('#nation-name', name);
  await page.click('#name-dialog button');
  await waitForState(page, `s.phase === ${Phase.PlayerTurn} && s.step === ${kPlayerTurnCommands}`, "the player's first command");
}
