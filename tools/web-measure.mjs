// The browser edition's figures in headless Chromium (see tools/web-measure.sh):
//   node tools/web-measure.mjs SITE [RUNS]
// - the time from opening the page to the title drawn (the page's
//   performance mark "korvane-title", from the start of the navigation): a
//   first visit with a fresh profile, and a visit served by the offline app;
// - the CPU time of all of Chromium's processes over 30 s at the title and
//   while the command menu waits, and with a blank page for comparison.
import { createRequire } from 'node:module';
import { readFileSync, readdirSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { serve } from './web-serve.mjs';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const { default: puppeteer } = await import(require.resolve('puppeteer-core'));

const [site, runsArg = '5'] = process.argv.slice(2);
if (!site) {
  console.error('usage: node tools/web-measure.mjs SITE [RUNS]');
  process.exit(2);
}
const runs = Number(runsArg);
const kViewport = { width: 1280, height: 800 };
const kIdleSeconds = 30;
const ticksPerSecond = Number(execFileSync('getconf', ['CLK_TCK']).toString());

const median = (values) => {
  const v = [...values].sort((a, b) => a - b);
  return v.length % 2 ? v[(v.length - 1) / 2] : (v[v.length / 2 - 1] + v[v.length / 2]) / 2;
};

const launch = () => puppeteer.launch({
  executablePath: '/usr/bin/chromium', headless: true, args: ['--no-sandbox'], defaultViewport: kViewport,
});

const titleShown = (page) =>
  page.waitForFunction(() => window.korvane?.titleShown() && window.korvane.idle(), { polling: 50, timeout: 60000 });

const titleTime = (page) => page.evaluate(() => performance.getEntriesByName('korvane-title')[0].startTime);

// utime + stime, in clock ticks, of a process and all its descendants.
function cpuTicks(root) {
  const procs = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      // The fields after the command, which may hold spaces, in brackets.
      const f = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      procs.set(Number(name), { ppid: Number(f[1]), ticks: Number(f[11]) + Number(f[12]) });
    } catch {
      // gone meanwhile
    }
  }
  let sum = 0;
  const wanted = new Set([root]);
  let grew = true;
  while (grew) {
    grew = false;
    for (const [pid, p] of procs) {
      if (!wanted.has(pid) && wanted.has(p.ppid)) {
        wanted.add(pid);
        grew = true;
      }
    }
  }
  for (const pid of wanted) sum += procs.get(pid)?.ticks ?? 0;
  return sum;
}

async function cpuShare(browser) {
  // What the steps before set going (the offline app writing its cache, the
  // last frames) dies down first.
  await new Promise((done) => setTimeout(done, 5000));
  const pid = browser.process().pid;
  const before = cpuTicks(pid);
  await new Promise((done) => setTimeout(done, kIdleSeconds * 1000));
  return ((cpuTicks(pid) - before) / ticksPerSecond / kIdleSeconds) * 100;
}

// To the player's first command by real clicks, as tests/web/site.test.mjs plays.
async function toCommandMenu(page) {
  const waitFor = (accept) => page.waitForFunction(
    (source) => window.korvane?.idle() && new Function('s', `return ${source}`)(JSON.parse(window.korvane.state())),
    { polling: 50, timeout: 60000 }, accept);
  const clickGame = async (packed) => {
    const x = Math.floor(packed / 65536), y = packed % 65536;
    const r = await page.evaluate(() => {
      const b = document.getElementById('window-0').getBoundingClientRect();
      return { left: b.left, top: b.top, scale: b.width / 640 };
    });
    await page.mouse.click(r.left + (x + 0.5) * r.scale, r.top + (y + 0.5) * r.scale);
  };
  await page.click('#title-dialog button:first-child');
  await waitFor('s.phase === 1 && s.step === 1');
  await clickGame(await page.evaluate(() => window.korvane.cityPoint(12)));
  await waitFor('s.phase === 1 && s.step === 3');
  await clickGame(await page.evaluate(() => window.korvane.buttonPoint(8)));
  await page.waitForSelector('#name-dialog[open]');
  await page.type('#nation-name', 'KORVANE');
  await page.click('#name-dialog button');
  await waitFor('s.phase === 3 && s.inputMode === 2');
}

const { server, url } = await serve(site, 0);
try {
  const cold = [], warm = [];
  for (let i = 0; i < runs; ++i) {
    const browser = await launch();
    try {
      const page = await browser.newPage();
      await page.goto(`${url}?lang=ja`);
      await titleShown(page);
      cold.push(await titleTime(page));
      await page.waitForFunction(() => navigator.serviceWorker.controller?.state === 'activated',
                                 { polling: 50, timeout: 60000 });
      await page.reload();
      await titleShown(page);
      warm.push(await titleTime(page));
    } finally {
      await browser.close();
    }
  }
  console.log(`title drawn, first visit: median ${median(cold).toFixed(0)} ms of ${runs} ` +
              `(${cold.map((t) => t.toFixed(0)).join(', ')})`);
  console.log(`title drawn, from the offline cache: median ${median(warm).toFixed(0)} ms of ${runs} ` +
              `(${warm.map((t) => t.toFixed(0)).join(', ')})`);

  const blank = await launch();
  try {
    await (await blank.newPage()).goto('about:blank');
    console.log(`CPU of Chromium with a blank page over ${kIdleSeconds} s (its own share): ` +
                `${(await cpuShare(blank)).toFixed(2)} % of a core`);
  } finally {
    await blank.close();
  }

  const browser = await launch();
  try {
    const page = await browser.newPage();
    await page.goto(`${url}?lang=ja&seed=1`);
    await titleShown(page);
    // The offline app's first download done, so that it is not counted.
    await page.waitForFunction(() => navigator.serviceWorker.controller?.state === 'activated',
                               { polling: 50, timeout: 60000 });
    console.log(`CPU of Chromium at the title over ${kIdleSeconds} s: ${(await cpuShare(browser)).toFixed(2)} % of a core`);
    await toCommandMenu(page);
    console.log(`CPU of Chromium at the command menu over ${kIdleSeconds} s: ${(await cpuShare(browser)).toFixed(2)} % of a core`);
    // Again with the music and the effects switched off (the Options menu's
    // first two items), as the desktop's figure is taken without a sound device.
    for (const item of ['40006', '40007']) {
      await page.waitForFunction(() => window.korvane.idle(), { polling: 50 });
      await page.evaluate((id) => document.querySelector(`#menubar button[data-id="${id}"]`).click(), item);
    }
    await page.waitForFunction(() => window.korvane.idle(), { polling: 50 });
    console.log(`CPU of Chromium at the command menu, sound switched off, over ${kIdleSeconds} s: ` +
                `${(await cpuShare(browser)).toFixed(2)} % of a core`);
    // Again with the music and the effects switched off (the Options menu's
    // first two items), as the desktop's figure is taken without a sound device.
    for (const item of ['40006', '40007']) {
      await page.waitForFunction(() => window.korvane.idle(), { polling: 50 });
      await page.evaluate((id) => document.querySelector(`#menubar button[data-id="${id}"]`).click(), item);
    }
    await page.waitForFunction(() => window.korvane.idle(), { polling: 50 });
    console.log(`CPU of Chromium at the command menu, sound switched off, over ${kIdleSeconds} s: ` +
                `${(await cpuShare(browser)).toFixed(2)} % of a core`);
  } finally {
    await browser.close();
  }
} finally {
  server.closeAllConnections();
  server.close();
}
