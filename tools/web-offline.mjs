// The offline app's part of the site, written at build time:
//   node tools/web-offline.mjs SITE
// 1. the app's icons in the sizes browsers ask of a web app manifest, scaled
//    with ImageMagick from the game's committed icon;
// 2. in SITE/sw.js, the list of every file of SITE and the site's version, a
//    hash of their names and bytes, so that each build with other files gets
//    a cache of its own. Run it last, when every other file is in place.
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join, relative, sep } from 'node:path';

const [site] = process.argv.slice(2);
if (!site) {
  console.error('usage: node tools/web-offline.mjs SITE');
  process.exit(2);
}
const icon = new URL('../game/resources/icons/129-korvane-256.png', import.meta.url).pathname;
// 192 and 512 for the manifest (installing, the start screen), 180 for iOS.
for (const size of [180, 192, 512]) {
  execFileSync('convert', [icon, '-filter', 'Lanczos', '-resize', `${size}x${size}`, '-strip',
                           join(site, `icon-${size}.png`)]);
}

function files(dir) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? files(join(dir, e.name)) : [join(dir, e.name)]);
}
const worker = join(site, 'sw.js');
const listed = files(site).filter((f) => f !== worker)
  .map((f) => relative(site, f).split(sep).join('/')).sort();
const hash = createHash('sha256');
for (const f of listed) hash.update(`${f}\0`).update(readFileSync(join(site, f))).update('\0');
const version = hash.digest('hex').slice(0, 16);

const line = /^const kSite = .*;$/m;
const text = readFileSync(worker, 'utf8');
if (!line.test(text)) throw new Error(`${worker}: no "const kSite = ...;" line to fill in`);
writeFileSync(worker, text.replace(line, () =>
  `const kSite = ${JSON.stringify({ version, files: listed.map(encodeURI) })};`));
console.log(`offline app: ${listed.length} files, version ${version}`);
