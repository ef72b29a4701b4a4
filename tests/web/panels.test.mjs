// The tool windows as panels in headless Chromium: their places beside the
// main window from the desktop's table, kept inside the page, carried over
// a change of scale; the city list's scrolling; and the language and the
// window scale kept for the next visit.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import puppeteer from 'puppeteer-core';
import { serve } from '../../tools/web-serve.mjs';

const site = process.env.KORVANE_SITE;
if (!site) throw new Error('set KORVANE_SITE (build-web/site)');

// game/layout/window_id.h, game/host/menu_ids.h, game/core/phase.h
const WindowId = { CityList: 1, Market: 2, TenKey: 3, Date: 4, Report: 5 };
const Menu = { CityList: 40014, Market: 40015, Scale1: 40021, Japanese: 40024, English: 40025 };
const Phase = { Opening: 1, PlayerTurn: 3 };
const kOpeningChooseCity = 1, kOpeningConfirmCity = 3;
const kWideButton = 8;
// The desktop's table (game/layout/window_places.h): client corners of the
// windows placed on the game area.
const kGameAreaPlaces = { [WindowId.TenKey]: [541, 4], [WindowId.Date]: [232, 30], [WindowId.Report]: [160, 24] };

let server, url, browser;

before(async () => {
  ({ server, url } = await serve(site, 0));
  browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    // The scroll bars are part of what is tested.
    ignoreDefaultArgs: ['--hide-scrollbars'],
    args: ['--no-sandbox'],
  });
});

after(async () => {
  await browser?.close();
  server?.close();
});

// A page in a browser context of its own (its own local storage).
async function openPage(query, viewport, context = null) {
  context ??= await browser.createBrowserContext();
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.setViewport(viewport);
  await page.goto(`${url}?${query}`);
  await page.waitForFunction(() => window.korvane?.titleShown() && window.korvane.idle(), { polling: 50 });
  return { page, errors, context };
}

async function waitForState(page, accept, what) {
  await page.waitForFunction(
    (source) => window.korvane?.idle() && new Function('s', `return ${source}`)(JSON.parse(window.korvane.state())),
    { polling: 50, timeout: 60000 }, accept).catch((e) => {
    throw new Error(`waiting for ${what}: ${e.message}`);
  });
}

const point = (packed) => ({ x: Math.floor(packed / 65536), y: packed % 65536 });

async function clickGame(page, x, y) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('window-0').getBoundingClientRect();
    return { left: r.left, top: r.top, scale: r.width / 640 };
  });
  await page.mouse.click(box.left + (x + 0.5) * box.scale, box.top + (y + 0.5) * box.scale);
}

// Through the title, the opening and the name dialog to the first command.
async function startGame(page) {
  await page.click('#title-dialog button:first-child');
  await waitForState(page, `s.phase === ${Phase.Opening} && s.step === ${kOpeningChooseCity}`, 'the choice of a city');
  const c = point(await page.evaluate(() => window.korvane.cityPoint(12)));
  await clickGame(page, c.x, c.y);
  await waitForState(page, `s.phase === ${Phase.Opening} && s.step === ${kOpeningConfirmCity}`, 'the city shown');
  const ok = point(await page.evaluate((n) => window.korvane.buttonPoint(n), kWideButton));
  await clickGame(page, ok.x, ok.y);
  await page.waitForSelector('#name-dialog[open]');
  await page.click('#name-dialog button');
  await waitForState(page, `s.phase === ${Phase.PlayerTurn} && s.inputMode === 2`, "the player's first command");
}

// Chooses a menu item as the player does, once the page takes commands.
async function choose(page, id) {
  await page.waitForFunction(() => window.korvane.idle(), { polling: 20 });
  await page.evaluate((id) => document.querySelector(`#menubar button[data-id="${id}"]`).click(), id);
}

// Switches a tool window on from the menu and waits for its check mark.
async function switchOn(page, id) {
  await page.waitForFunction((id) => {
    const b = document.querySelector(`#menubar button[data-id="${id}"]`);
    if (b.querySelector('.check').textContent) return true;
    if (window.korvane.idle()) b.click();
    return false;
  }, { polling: 100, timeout: 10000 }, id);
}

// Where things stand: the main canvas, the page's free area and each panel.
async function layout(page) {
  return page.evaluate(() => ({
    main: document.getElementById('window-0').getBoundingClientRect().toJSON(),
    desk: document.getElementById('desk').getBoundingClientRect().toJSON(),
    scale: window.korvane.cssScale(),
    panels: Object.fromEntries(Object.entries(window.korvane.panels()).map(([id, p]) => [id, {
      ...p, frame: document.getElementById(`panel-${id}`).getBoundingClientRect().toJSON(),
    }])),
  }));
}

// A panel's client corner in game pixels from the main window's game area.
function relativePlace(l, id) {
  const c = l.panels[id].canvas;
  return [(c.left - l.main.left) / l.scale, (c.top - l.main.top) / l.scale];
}

function assertInside(l, id) {
  const f = l.panels[id].frame;
  assert.ok(f.left >= l.desk.left - 0.5 && f.top >= l.desk.top - 0.5 &&
            f.right <= l.desk.right + 0.5 && f.bottom <= l.desk.bottom + 0.5,
  `panel ${id} at ${JSON.stringify(f)} outside the page ${JSON.stringify(l.desk)}`);
}

test('the tool windows stand at the desktop\'s places beside the main window', async () => {
  for (const viewport of [{ width: 800, height: 600 }, { width: 1920, height: 1080 }]) {
    const { page, errors, context } = await openPage('lang=ja&seed=3', viewport);
    await startGame(page);
    await switchOn(page, Menu.CityList);
    await switchOn(page, Menu.Market);
    const l = await layout(page);
    for (const id of [WindowId.TenKey, WindowId.CityList, WindowId.Market]) {
      assert.ok(l.panels[id].shown, `panel ${id} shown`);
      assertInside(l, id);
      // No panel over the menu bar: none above the game area.
      assert.ok(l.panels[id].frame.top >= l.main.top - 0.5);
    }
    // The pad and the floating windows at their places of the game area,
    // the pad's frame brought down to the game area's top.
    for (const [id, [x, y]] of Object.entries(kGameAreaPlaces)) {
      const place = l.panels[id].place;
      assert.equal(place.x, x, `window ${id}`);
      if (id === String(WindowId.TenKey)) assert.ok(place.y > y && Math.abs(l.panels[id].frame.top - l.main.top) < 0.5);
      else assert.equal(place.y, y, `window ${id}`);
    }
    assert.deepEqual(relativePlace(l, WindowId.TenKey).map(Math.round),
                     [l.panels[WindowId.TenKey].place.x, l.panels[WindowId.TenKey].place.y]);
    const list = l.panels[WindowId.CityList].frame, market = l.panels[WindowId.Market].frame;
    if (l.scale === 1) {
      // A small page: the list and the market cascade over the map's corner.
      assert.ok(list.left >= l.main.left && list.right < l.main.left + 320 * l.scale);
      assert.ok(market.left > list.left && market.top > list.top);
    } else {
      // Room for them: a column right of the main window, the market under the list.
      assert.ok(list.left > l.main.right && Math.abs(list.top - l.main.top) < 0.5);
      assert.ok(Math.abs(market.left - list.left) < 0.5 && market.top > list.bottom);
    }
    // The market's close box switches it off as the menu does, check mark too.
    // (Until the game takes commands again after the last one: again then.)
    await page.waitForFunction((id) => {
      const panel = document.getElementById(`panel-${id}`);
      if (panel.hidden) return !document.querySelector('#menubar button[data-id="40015"] .check').textContent;
      if (window.korvane.idle()) panel.querySelector('.panel-close').click();
      return false;
    }, { polling: 100, timeout: 10000 }, WindowId.Market);
    // The date and the report have no close box, as on the desktop.
    assert.equal(await page.$$eval('#panel-4 .panel-close, #panel-5 .panel-close', (b) => b.length), 0);
    assert.deepEqual(errors, []);
    await context.close();
  }
});

test('a panel dragged off the page, or left out by a smaller page, is kept inside', async () => {
  const { page, errors, context } = await openPage('lang=en&seed=3', { width: 1280, height: 900 });
  await startGame(page);
  let l = await layout(page);
  const before = l.panels[WindowId.TenKey].place;
  // Dragged by its caption far beyond the bottom-right corner.
  const caption = await page.$(`#panel-${WindowId.TenKey} .panel-caption`);
  const box = await caption.boundingBox();
  await page.mouse.move(box.x + 10, box.y + box.height / 2);
  await page.mouse.down();
  await page.mouse.move(box.x + 3000, box.y + 3000, { steps: 5 });
  await page.mouse.up();
  l = await layout(page);
  assertInside(l, WindowId.TenKey);
  assert.ok(Math.abs(l.panels[WindowId.TenKey].frame.right - l.desk.right) < 1);
  assert.ok(Math.abs(l.panels[WindowId.TenKey].frame.bottom - l.desk.bottom) < 1);
  const dragged = l.panels[WindowId.TenKey].place;
  assert.notDeepEqual(dragged, before);

  // Dragged back to the map, then the page shrinks under it and grows again.
  await page.mouse.move(l.panels[WindowId.TenKey].frame.left + 10, l.panels[WindowId.TenKey].frame.top + 4);
  await page.mouse.down();
  await page.mouse.move(l.main.left + 400, l.main.top + 300, { steps: 5 });
  await page.mouse.up();
  const onMap = (await layout(page)).panels[WindowId.TenKey].place;
  await page.setViewport({ width: 700, height: 500 });
  await page.waitForFunction(() => window.innerWidth === 700);
  l = await layout(page);
  assertInside(l, WindowId.TenKey);
  await page.setViewport({ width: 1280, height: 900 });
  await page.waitForFunction(() => window.innerWidth === 1280);
  l = await layout(page);
  assert.deepEqual(l.panels[WindowId.TenKey].place, onMap);
  const [x, y] = relativePlace(l, WindowId.TenKey);
  assert.ok(Math.abs(x - onMap.x) < 0.01 && Math.abs(y - onMap.y) < 0.01);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a change of scale keeps the panels\' places in game pixels', async () => {
  const { page, errors, context } = await openPage('lang=ja&seed=3', { width: 1920, height: 1080 });
  await startGame(page);
  await switchOn(page, Menu.CityList);
  const at2 = await layout(page);
  assert.equal(at2.scale, 2);
  await choose(page, Menu.Scale1);
  await page.waitForFunction(() => window.korvane.cssScale() === 1);
  const at1 = await layout(page);
  for (const id of [WindowId.TenKey, WindowId.CityList]) {
    assert.deepEqual(relativePlace(at1, id).map(Math.round), relativePlace(at2, id).map(Math.round), `window ${id}`);
    // The panel's picture grows and shrinks with the main window's.
    assert.equal(at1.panels[id].canvas.width * 2, at2.panels[id].canvas.width);
  }
  assert.deepEqual(errors, []);
  await context.close();
});

test('the city list scrolls with its scroll bar and picks rows where it shows them', async () => {
  const { page, errors, context } = await openPage('lang=ja&seed=3', { width: 800, height: 600 });
  await startGame(page);
  await switchOn(page, Menu.CityList);
  // Brought to the front (the market may stand over it) by a click on its
  // caption's left end, which the cascade leaves in sight.
  const caption = await (await page.$(`#panel-${WindowId.CityList} .panel-caption`)).boundingBox();
  await page.mouse.click(caption.x + 4, caption.y + caption.height / 2);
  const grid = await page.$(`#panel-${WindowId.CityList} .list-grid`);
  const bars = await grid.evaluate((g) => ({
    right: g.getBoundingClientRect().right, bottom: g.getBoundingClientRect().bottom,
    bar: g.offsetWidth - g.clientWidth - 2 * g.clientLeft, edge: g.clientLeft,
  }));
  assert.ok(bars.bar > 0, 'the figures have a vertical scroll bar');
  // A click on the vertical bar's track under its thumb: a page down.
  const x = bars.right - bars.edge - bars.bar / 2;
  await page.mouse.click(x, bars.bottom - bars.edge - bars.bar * 2.5);
  // Scrolled, and the scrolling (which may glide) come to rest.
  await page.waitForFunction(() => {
    const y = window.korvane.listOrigin().y;
    const still = y > 0 && y === window.lastOriginY;
    window.lastOriginY = y;
    return still;
  }, { polling: 100 });
  const origin = await page.evaluate(() => window.korvane.listOrigin());
  // The names follow the figures up and down.
  const shift = await page.evaluate(() => {
    const n = document.getElementById('window-101').getBoundingClientRect();
    const g = document.getElementById('window-102').getBoundingClientRect();
    return { names: n.top, grid: g.top };
  });
  assert.ok(Math.abs(shift.names - shift.grid) < 0.5);

  // A press on the first row in sight selects that row of the table.
  const row = Math.ceil(origin.y / 12);
  const names = await page.$(`#panel-${WindowId.CityList} .list-names`);
  const nb = await names.boundingBox();
  const scale = await page.evaluate(() => window.korvane.cssScale());
  const y = shift.names + (row * 12 + 6) * scale;
  assert.ok(y > nb.y && y < nb.y + nb.height);
  await page.mouse.click(nb.x + 40 * scale, y);
  await page.waitForFunction((row) => {
    const c = document.getElementById('window-101');
    const d = c.getContext('2d').getImageData(2, row * 12 + 6, 1, 1).data;
    return d[0] === 0 && d[1] === 0 && d[2] === 128;  // the selection's navy
  }, { polling: 50, timeout: 5000 }, row);
  assert.deepEqual(errors, []);
  await context.close();
});

test('the language and the window scale are kept; ?lang= is for one visit', async () => {
  const context = await browser.createBrowserContext();
  const lang = (p) => p.evaluate(() => window.korvane.language);
  // Headless Chromium's own language is English.
  let { page } = await openPage('', { width: 1920, height: 1080 }, context);
  assert.equal(await lang(page), 'en');
  await choose(page, Menu.Japanese);
  // The game says the change comes with the next start.
  await page.waitForSelector('#message-box[open]');
  await page.click('#message-box button');
  await choose(page, Menu.Scale1);
  await page.waitForFunction(() => window.korvane.cssScale() === 1);
  await page.reload();
  await page.waitForFunction(() => window.korvane?.titleShown() && window.korvane.idle(), { polling: 50 });
  assert.equal(await lang(page), 'ja');
  assert.equal(await page.evaluate(() => window.korvane.cssScale()), 1);

  // For this visit only.
  await page.goto(`${url}?lang=en`);
  await page.waitForFunction(() => window.korvane?.titleShown() && window.korvane.idle(), { polling: 50 });
  assert.equal(await lang(page), 'en');
  const menus = await page.$$eval('#menubar > .menu > button', (bs) => bs.map((b) => b.textContent));
  assert.deepEqual(menus, ['File', 'Options', 'Help']);
  // The next start's language is still the one chosen: its check mark.
  const checked = await page.$eval(`#menubar button[data-id="${Menu.Japanese}"] .check`, (c) => c.textContent);
  assert.notEqual(checked, '');
  await page.goto(url);
  await page.waitForFunction(() => window.korvane?.titleShown() && window.korvane.idle(), { polling: 50 });
  assert.equal(await lang(page), 'ja');
  await context.close();
});
