// The offline app: after one visit the site's worker has cached every file,
// and the game starts with the server gone; the manifest is one a browser
// accepts, with icons that exist; a new build replaces the cached one.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, relative, sep } from 'node:path';
import puppeteer from 'puppeteer-core';
import { PNG } from 'pngjs';
import { serve } from '../../tools/web-serve.mjs';

const built = process.env.KORVANE_SITE;
if (!built) throw new Error('set KORVANE_SITE (build-web/site)');
const offlineTool = new URL('../../tools/web-offline.mjs', import.meta.url).pathname;

let work, site, browser;
const servers = new Set();

before(async () => {
  // A copy of the site, which the test may change as a new build would.
  work = mkdtempSync(join(tmpdir(), 'korvane-offline-'));
  site = join(work, 'site');
  cpSync(built, site, { recursive: true });
  browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args: ['--no-sandbox'] });
});

after(async () => {
  for (const server of servers) await stop(server);
  await browser?.close();
  rmSync(work, { recursive: true, force: true });
});

function siteFiles(dir) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? siteFiles(join(dir, e.name)) : [relative(site, join(dir, e.name)).split(sep).join('/')]);
}

async function start() {
  const served = await serve(site, 0);
  servers.add(served.server);
  return served;
}

async function stop(server) {
  if (!servers.delete(server)) return;
  server.closeAllConnections();
  await new Promise((done) => server.close(done));
}

const titleShown = (page) =>
  page.waitForFunction(() => window.korvane?.titleShown() && window.korvane.idle(), { polling: 50, timeout: 30000 });

// The version and file list the build wrote into the worker.
function workerSite() {
  const m = readFileSync(join(site, 'sw.js'), 'utf8').match(/^const kSite = (.*);$/m);
  return JSON.parse(m[1]);
}

// Opens the site and waits until its worker is active and controls the page.
async function firstVisit(url) {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(`${url}?lang=ja`);
  await titleShown(page);
  // Active (so its cache is filled) and serving this page.
  await page.waitForFunction(() => navigator.serviceWorker.controller?.state === 'activated',
                             { polling: 50, timeout: 30000 });
  return { page, errors };
}

test('the worker lists every file of the site, and a changed file changes its version', () => {
  const { version, files } = workerSite();
  assert.deepEqual([...files].sort(), siteFiles(site).filter((f) => f !== 'sw.js').sort());
  for (const f of ['index.html', 'korvane-web.wasm', 'korvane-web.data', 'manifest.webmanifest']) {
    assert.ok(files.includes(f), f);
  }
  appendFileSync(join(site, 'style.css'), '\n');
  execFileSync('node', [offlineTool, site]);
  assert.notEqual(workerSite().version, version);
  // The same files give the same version.
  const again = workerSite().version;
  execFileSync('node', [offlineTool, site]);
  assert.equal(workerSite().version, again);
});

test('after one visit the game starts and every file loads without the server', async () => {
  const { server, url } = await start();
  const { page, errors } = await firstVisit(url);
  await stop(server);

  await page.reload();
  await titleShown(page);
  assert.equal(await page.evaluate(() => window.korvane.language), 'ja');
  // Every file the build made, from the cache alone.
  const failed = await page.evaluate(async (files) => {
    const bad = [];
    for (const f of files) if (!(await fetch(f)).ok) bad.push(f);
    return bad;
  }, workerSite().files);
  assert.deepEqual(failed, []);
  // A new visit too, in another language, at the site's bare address.
  const other = await browser.newPage();
  await other.goto(`${url}?lang=en`);
  await titleShown(other);
  assert.equal(await other.evaluate(() => window.korvane.language), 'en');
  assert.deepEqual(errors, []);
  await other.close();
  await page.close();
});

test('the manifest is one the browser reads without errors, with icons that exist', async () => {
  const manifest = JSON.parse(readFileSync(join(site, 'manifest.webmanifest'), 'utf8'));
  assert.equal(manifest.name, 'KORVANE');
  assert.ok(manifest.short_name && manifest.short_name.length <= 12);
  assert.equal(manifest.display, 'standalone');
  const sizes = manifest.icons.map((icon) => {
    const png = PNG.sync.read(readFileSync(join(site, icon.src)));
    assert.equal(`${png.width}x${png.height}`, icon.sizes, icon.src);
    return png.width;
  });
  assert.ok(sizes.includes(192) && sizes.includes(512), 'the 192 and 512 pixel icons browsers ask for');

  const { server, url } = await start();
  const { page } = await firstVisit(url);
  const cdp = await page.createCDPSession();
  const { errors, data } = await cdp.send('Page.getAppManifest');
  assert.deepEqual(errors, []);
  assert.equal(JSON.parse(data).name, 'KORVANE');
  // Installable: manifest, icons and a worker that serves the page.
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  await page.close();
  await stop(server);
});

test('a new build replaces the cached one', async () => {
  const { server, url } = await start();
  const { page } = await firstVisit(url);
  const old = workerSite().version;
  assert.deepEqual(await page.evaluate(() => caches.keys()), [`korvane-${old}`]);

  appendFileSync(join(site, 'style.css'), '\n/* the next build */\n');
  execFileSync('node', [offlineTool, site]);
  const next = workerSite().version;
  await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
  await page.waitForFunction(async (key) => {
    const keys = await caches.keys();
    return keys.length === 1 && keys[0] === key;
  }, { polling: 100, timeout: 30000 }, `korvane-${next}`);
  await stop(server);
  await page.reload();
  await titleShown(page);
  const css = await page.evaluate(async () => (await fetch('style.css')).text());
  assert.match(css, /the next build/);
  await page.close();
});
