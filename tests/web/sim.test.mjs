// korvane-sim.js (the engine compiled for the browser, run by Node.js) against
// the native korvane-sim: the same arguments must give the same save file,
// the same output and the same picture, over a spread of seeds, cities,
// lengths and both languages, and over the replays played on the saved
// games the native tests make (KORVANE_REPLAY_INPUTS).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, existsSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { PNG } from 'pngjs';

const root = path.resolve(import.meta.dirname ?? path.dirname(new URL(import.meta.url).pathname), '../..');
const nativeSim = process.env.KORVANE_SIM ?? path.join(root, 'build/game/korvane-sim');
const webSim = process.env.KORVANE_SIM_JS ?? path.join(root, 'build-web/korvane-sim.js');
const replayInputs = process.env.KORVANE_REPLAY_INPUTS;

function run(command, args) {
  const r = spawnSync(command, args, { encoding: 'buffer', timeout: 120000 });
  if (r.error) throw r.error;
  return r;
}

// Runs both programs with `args` (plus their own --out and --screenshot)
// and compares everything they give.
function compare(args, { screenshot = true } = {}) {
  const dir = mkdtempSync(path.join(tmpdir(), 'korvane-simjs-'));
  try {
    const results = {};
    for (const [name, command, prefix] of [['native', nativeSim, []], ['web', process.execPath, [webSim]]]) {
      const out = path.join(dir, `${name}.kvd`), shot = path.join(dir, `${name}.png`);
      const extra = ['--out', out, ...(screenshot ? ['--screenshot', shot] : [])];
      const r = run(command, [...prefix, ...args, ...extra]);
      results[name] = {
        status: r.status,
        stdout: r.stdout.toString(),
        stderr: r.stderr.toString(),
        save: existsSync(out) ? readFileSync(out) : null,
        // Permissions too: the files are the machine's.
        modes: [out, shot].map((f) => (existsSync(f) ? (statSync(f).mode & 0o7777).toString(8) : null)),
        picture: screenshot && existsSync(shot) ? PNG.sync.read(readFileSync(shot)) : null,
      };
    }
    const { native, web } = results;
    const what = args.join(' ');
    assert.equal(web.status, native.status, `exit status of ${what}: ${web.stderr}`);
    assert.equal(web.stdout, native.stdout, `output of ${what}`);
    assert.equal(web.stderr, native.stderr, `errors of ${what}`);
    assert.ok(native.save, `the native run wrote no save: ${what}`);
    assert.ok(web.save?.equals(native.save), `save file of ${what}`);
    assert.deepEqual(web.modes, native.modes, `modes of the files of ${what}`);
    if (screenshot) {
      assert.ok(native.picture && web.picture, `a screenshot is missing: ${what}`);
      assert.equal(web.picture.width, native.picture.width);
      assert.equal(web.picture.height, native.picture.height);
      assert.ok(web.picture.data.equals(native.picture.data), `screenshot of ${what}`);
    }
    return native.stdout;
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

test('the programs to compare are built', () => {
  assert.ok(existsSync(nativeSim), `no native korvane-sim at ${nativeSim}`);
  assert.ok(existsSync(webSim), `no korvane-sim.js at ${webSim}`);
});

// Seeds up to 2^32 - 1 (a `long` of 32 bits once turned the bound into -1),
// cities across the map, games from the first input to twenty years, both
// languages, and a name that needs Shift-JIS.
const games = [
  ['--seed', '0', '--city', '0'],
  ['--seed', '1', '--city', '12', '--months', '120'],
  ['--seed', '2', '--city', '5', '--months', '120'],
  ['--seed', '3', '--city', '29', '--months', '240', '--name', '大和～①'],
  ['--seed', '8', '--city', '34', '--months', '60', '--language', 'en', '--name', 'Zed'],
  ['--seed', '4294967295', '--city', '17', '--months', '240'],
  ['--seed', '123456789', '--city', '7', '--months', '1'],
];
for (const args of games)
  test(`a game: ${args.join(' ')}`, () => {
    compare(args);
  });

test('a game saved by one and played on by the other', () => {
  const dir = mkdtempSync(path.join(tmpdir(), 'korvane-simjs-'));
  try {
    const start = path.join(dir, 'start.kvd');
    assert.equal(run(nativeSim, ['--seed', '5', '--city', '3', '--months', '6', '--out', start]).status, 0);
    compare(['--load', start, '--seed', '9', '--months', '36']);
    compare(['--load', start]);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});

test('the same refusals', () => {
  for (const args of [['--seed', '-1', '--city', '0'], ['--city', '35'], ['--load', '/nonexistent.kvd'],
                      ['--load', '/dev/null'], ['--seed', '1', '--city', '0', '--script', '/']]) {
    const n = run(nativeSim, args), w = run(process.execPath, [webSim, ...args]);
    assert.notEqual(n.status, 0, args.join(' '));
    assert.equal(w.status, n.status, args.join(' '));
    assert.equal(w.stderr.toString(), n.stderr.toString(), args.join(' '));
  }
});

test('the replays', { skip: !replayInputs && 'KORVANE_REPLAY_INPUTS names no folder of replay inputs' }, () => {
  const inputs = readdirSync(replayInputs).filter((f) => f.endsWith('.kvd'));
  assert.ok(inputs.length >= 5, `replay inputs in ${replayInputs}: ${inputs}`);
  for (const input of inputs) {
    const script = input.replace(/\.kvd$/, '.txt');
    const language = script === 'english.txt' ? ['--language', 'en'] : [];
    compare(['--load', path.join(replayInputs, input), '--script',
             path.join(root, 'tests/commands/replays', script), ...language]);
  }
});
