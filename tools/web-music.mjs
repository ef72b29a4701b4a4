// The browser edition's music: the eight tunes recorded from BGM1.MID ..
// BGM8.MID through FluidSynth with the FluidR3 soundfont, as the desktop
// plays them, and encoded as Ogg Opus. A page cannot run a synthesizer as
// cheaply as it plays a recording.
//
//   node tools/web-music.mjs CACHE OUT
//
// Recordings are kept in CACHE, named by a hash of the MIDI file and of
// everything that shapes the recording, so a build records only the tunes
// whose file or settings changed. OUT receives tune1.opus .. tune8.opus and
// tunes.json: for each tune its file and its length in seconds as written
// (the recording runs on past it while the last notes die away).
import { createHash } from 'node:crypto';
import { execFileSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, readFileSync, renameSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const kSoundFont = '/usr/share/sounds/sf2/FluidR3_GM.sf2';
const kRate = 48000;  // Opus's own rate
const kBitrate = 28;  // kbit/s, stereo: all eight tunes in about 3 MB
// The music volume the desktop gives each tune with FluidR3 (of 128), and
// the synthesizer gain its mixer makes of a volume: 1.2 at full volume.
const kTuneVolumes = [68, 54, 50, 45, 64, 64, 57, 94];
const gainOf = (tune) => (kTuneVolumes[tune - 1] * 1.2) / 128;
// Changes whenever the way of recording changes.
const kRecipe = 1;

// A standard MIDI file's length in seconds: up to its latest end of track,
// through its tempo changes.
export function midiSeconds(bytes) {
  let p = 0;
  const tag = () => String.fromCharCode(...bytes.subarray(p, p + 4));
  const u32 = () => { const v = bytes.readUInt32BE(p); p += 4; return v; };
  const u16 = () => { const v = bytes.readUInt16BE(p); p += 2; return v; };
  const number = () => {
    let v = 0, b;
    do { b = bytes[p++]; v = v * 128 + (b & 127); } while (b & 128);
    return v;
  };
  if (tag() !== 'MThd') throw new Error('not a standard MIDI file');
  p += 4;
  const headerEnd = u32() + p;
  u16();
  const tracks = u16();
  const division = u16();
  if (division & 0x8000) throw new Error('SMPTE time is not used by the tunes');
  p = headerEnd;
  const tempos = [];
  let end = 0;
  for (let t = 0; t < tracks; ++t) {
    if (tag() !== 'MTrk') throw new Error(`track ${t + 1} is damaged`);
    p += 4;
    const trackEnd = u32() + p;
    let tick = 0, running = 0;
    while (p < trackEnd) {
      tick += number();
      let status = bytes[p];
      if (status & 0x80) {
        ++p;
        if (status < 0xf0) running = status;
      } else {
        status = running;
      }
      if (status === 0xff) {
        const type = bytes[p++];
        const length = number();
        if (type === 0x51) tempos.push([tick, bytes.readUIntBE(p, 3)]);
        p += length;
      } else if (status === 0xf0 || status === 0xf7) {
        p += number();
      } else {
        const kind = status & 0xf0;
        p += kind === 0xc0 || kind === 0xd0 ? 1 : 2;
      }
    }
    p = trackEnd;
    end = Math.max(end, tick);
  }
  tempos.sort((a, b) => a[0] - b[0]);
  let seconds = 0, at = 0, tempo = 500000;
  for (const [tick, value] of tempos) {
    if (tick >= end) break;
    seconds += ((tick - at) * tempo) / division / 1e6;
    at = tick;
    tempo = value;
  }
  return seconds + ((end - at) * tempo) / division / 1e6;
}

function version(program, ...args) {
  return execFileSync(program, args, { encoding: 'utf8' }).split('\n')[0];
}

function main([cache, out]) {
  if (!cache || !out) throw new Error('usage: node tools/web-music.mjs CACHE OUT');
  mkdirSync(cache, { recursive: true });
  mkdirSync(out, { recursive: true });
  const font = readFileSync(kSoundFont);
  const settings = JSON.stringify({
    kRecipe, kRate, kBitrate,
    font: createHash('sha256').update(font).digest('hex'),
    fluidsynth: version('fluidsynth', '--version'),
    opusenc: version('opusenc', '--version'),
  });
  const tunes = {};
  for (let tune = 1; tune <= 8; ++tune) {
    const midi = readFileSync(`game/resources/music/BGM${tune}.MID`);
    const key = createHash('sha256').update(settings).update(String(gainOf(tune))).update(midi)
      .digest('hex').slice(0, 16);
    const recording = join(cache, `${key}.opus`);
    if (!existsSync(recording)) {
      console.log(`web-music: recording BGM${tune}.MID`);
      const wav = join(cache, `${key}.wav`);
      // Floating point, so that no peak is clipped before the encoder.
      execFileSync('fluidsynth', ['-n', '-i', '-q', '-O', 'float', '-r', String(kRate),
        '-g', String(gainOf(tune)), '-F', wav, kSoundFont, `game/resources/music/BGM${tune}.MID`],
      { stdio: ['ignore', 'ignore', 'inherit'] });
      execFileSync('opusenc', ['--quiet', '--music', '--bitrate', String(kBitrate), wav,
        `${recording}.new`], { stdio: ['ignore', 'ignore', 'pipe'] });
      rmSync(wav);
      renameSync(`${recording}.new`, recording);
    }
    copyFileSync(recording, join(out, `tune${tune}.opus`));
    tunes[tune] = { file: `tune${tune}.opus`, seconds: Number(midiSeconds(midi).toFixed(6)) };
  }
  writeFileSync(join(out, 'tunes.json'), `${JSON.stringify(tunes, null, 1)}\n`);
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) main(process.argv.slice(2));
