// The game's sound device in the page, through Web Audio: the effects from
// the game's WAVE files, one at a time, and the tunes from their recordings
// (music/tunes.json), looping as the game asks. Browsers let a page sound
// only after the player's first click or key: until then nothing is heard,
// and the tune the game asked for meanwhile starts then from its beginning.

export class Sound {
  constructor(base) {
    this.base = base;
    this.context = null;
    this.output = null;
    this.unlocked = false;
    // Called when the tune played last came to its end by itself.
    this.onTuneFinished = null;
    // Playback speed of the tunes (tests hear a whole tune in moments).
    this.rate = 1;
    this.tunes = null;       // the promise of tunes.json
    this.encoded = new Map();  // tune -> promise of its file's bytes
    this.decoded = new Map();  // tune -> promise of { buffer, looped }
    this.effects = new Map();  // id -> promise of its AudioBuffer
    // The tune the game wants now ({ tune, loop, generation }, or null),
    // what sounds of it, and the end not yet taken by the game.
    this.generation = 0;
    this.wanted = null;
    this.sources = [];
    this.playingTune = null;
    this.finished = null;
    this.effect = null;      // { id, source }
    this.playingEffect = 0;
    // The device rests (its context suspended) while nothing sounds, as an
    // idle page should cost next to nothing; and while the page is hidden.
    this.restTimer = null;
    this.hidden = false;
  }

  // The first click or key of the player: from now on the page may sound.
  unlock() {
    if (this.unlocked) return;
    this.unlocked = true;
    this.ensureContext();
    // A browser without Web Audio: the game is silent, as without a sound card.
    if (!this.context) return;
    this.context.resume().then(() => {
      if (this.wanted && !this.sources.length) this.startWanted();
      else this.rest();
    }, () => {});
  }

  silent() {
    return !this.sources.length && !this.effect;
  }

  // Nothing sounds: the device rests a moment later unless something starts.
  rest() {
    if (!this.context || !this.silent()) return;
    clearTimeout(this.restTimer);
    this.restTimer = setTimeout(() => {
      if (this.silent() && this.context.state === 'running') this.context.suspend();
    }, 1000);
  }

  // Something is about to sound.
  wake() {
    clearTimeout(this.restTimer);
    if (!this.hidden && this.context.state === 'suspended') this.context.resume();
  }

  // A hidden page is silent; shown again, it goes on where it was.
  setHidden(hidden) {
    this.hidden = hidden;
    if (!this.context || !this.unlocked) return;
    if (hidden) this.context.suspend();
    else if (!this.silent()) this.context.resume();
  }

  ensureContext() {
    if (this.context) return;
    const Context = window.AudioContext ?? window.webkitAudioContext;
    if (!Context) return;
    this.context = new Context();
    // The tunes and an effect share the output, and an effect over a loud
    // moment of a tune turns the mix down briefly instead of clipping it.
    const limiter = this.context.createDynamicsCompressor();
    limiter.threshold.value = -1;
    limiter.knee.value = 0;
    limiter.ratio.value = 20;
    limiter.attack.value = 0.003;
    limiter.release.value = 0.25;
    limiter.connect(this.context.destination);
    this.output = limiter;
  }

  // The page may sound (a resting device wakes when something starts).
  get running() {
    return this.unlocked && !!this.context && this.context.state !== 'closed';
  }

  fetchBytes(path) {
    return fetch(new URL(path, this.base)).then((r) => {
      if (!r.ok) throw new Error(`${path}: ${r.status}`);
      return r.arrayBuffer();
    });
  }

  // --- tunes ---

  playTune(tune, loop) {
    this.stopSources();
    this.wanted = { tune, loop, generation: ++this.generation };
    this.finished = null;
    // The file comes over the network meanwhile, even before sound may start.
    this.tuneFile(tune).catch(() => {});
    if (this.running) this.startWanted();
  }

  stopTune() {
    // A stop is never reported as the tune's end.
    ++this.generation;
    this.wanted = null;
    this.finished = null;
    this.stopSources();
  }

  // The tune whose end the game has not heard of yet (0: none).
  takeTuneFinished() {
    const f = this.finished;
    this.finished = null;
    return f && f.generation === this.generation ? f.tune : 0;
  }

  tuneFile(tune) {
    if (!this.encoded.has(tune)) {
      this.tunes ??= this.fetchBytes('music/tunes.json')
        .then((b) => JSON.parse(new TextDecoder().decode(b)));
      const bytes = this.tunes.then((t) => this.fetchBytes(`music/${t[tune].file}`));
      bytes.catch(() => this.encoded.delete(tune));
      this.encoded.set(tune, bytes);
    }
    return this.encoded.get(tune);
  }

  // The recording decoded, and the same with the end of one pass laid over
  // its start: looping that continues the notes that sound on over the
  // loop, as a synthesizer that plays the tune again does.
  decodedTune(tune) {
    if (!this.decoded.has(tune)) {
      const made = Promise.all([this.tunes, this.tuneFile(tune)]).then(async ([tunes, bytes]) => {
        const buffer = await this.context.decodeAudioData(bytes.slice(0));
        const length = Math.min(Math.round(tunes[tune].seconds * buffer.sampleRate), buffer.length);
        const looped = this.context.createBuffer(buffer.numberOfChannels, length, buffer.sampleRate);
        for (let c = 0; c < buffer.numberOfChannels; ++c) {
          const from = buffer.getChannelData(c);
          const to = looped.getChannelData(c);
          to.set(from.subarray(0, length));
          const tail = from.subarray(length);
          for (let i = 0; i < tail.length && i < length; ++i) to[i] += tail[i];
        }
        return { buffer, looped, seconds: length / buffer.sampleRate };
      });
      made.catch(() => this.decoded.delete(tune));
      // Only the tune in play is kept decoded: the recordings are large as sound.
      for (const t of this.decoded.keys()) if (t !== tune) this.decoded.delete(t);
      this.decoded.set(tune, made);
    }
    return this.decoded.get(tune);
  }

  async startWanted() {
    const wanted = this.wanted;
    let tune;
    try {
      tune = await this.decodedTune(wanted.tune);
    } catch (e) {
      // A tune that cannot be had leaves the game silent, as a device
      // that cannot play it does.
      console.warn(`KORVANE: tune ${wanted.tune} cannot be played: ${e.message ?? e}`);
      return;
    }
    if (wanted !== this.wanted || this.sources.length || !this.running) return;
    const c = this.context;
    this.wake();
    const at = c.currentTime + 0.02;
    const first = c.createBufferSource();
    first.buffer = tune.buffer;
    first.playbackRate.value = this.rate;
    first.connect(this.output);
    this.sources = [first];
    if (wanted.loop) {
      // The first pass up to the tune's length, then the looped pass for ever.
      first.start(at, 0, tune.seconds);
      const rest = c.createBufferSource();
      rest.buffer = tune.looped;
      rest.loop = true;
      rest.playbackRate.value = this.rate;
      rest.connect(this.output);
      rest.start(at + tune.seconds / this.rate);
      this.sources.push(rest);
    } else {
      first.start(at);
      first.onended = () => {
        if (wanted !== this.wanted || this.sources[0] !== first) return;
        this.sources = [];
        this.playingTune = null;
        this.finished = { tune: wanted.tune, generation: wanted.generation };
        this.rest();
        this.onTuneFinished?.();
      };
    }
    this.playingTune = { tune: wanted.tune, loop: wanted.loop };
  }

  stopSources() {
    for (const s of this.sources) {
      s.onended = null;
      try { s.stop(); } catch { /* not started yet */ }
      s.disconnect();
    }
    this.sources = [];
    this.playingTune = null;
    this.rest();
  }

  // --- effects ---

  effectBuffer(id) {
    if (!this.effects.has(id)) {
      const made = this.fetchBytes(`sounds/${id}.wav`).then((b) => this.context.decodeAudioData(b));
      made.catch(() => this.effects.delete(id));
      this.effects.set(id, made);
    }
    return this.effects.get(id);
  }

  // A new effect cuts off the one that sounds.
  async playEffect(id) {
    this.stopEffect();
    // An effect is of its moment: one asked for before sound may start is not heard later.
    if (!this.running) return;
    const effect = { id, source: null };
    this.effect = effect;
    let buffer;
    try {
      buffer = await this.effectBuffer(id);
    } catch {
      // A missing effect is left out.
      if (this.effect === effect) this.effect = null;
      this.rest();
      return;
    }
    if (this.effect !== effect) return;
    const s = this.context.createBufferSource();
    s.buffer = buffer;
    s.connect(this.output);
    s.onended = () => {
      if (this.effect !== effect) return;
      this.effect = null;
      this.playingEffect = 0;
      this.rest();
    };
    this.wake();
    s.start();
    effect.source = s;
    this.playingEffect = id;
  }

  stopEffect() {
    const e = this.effect;
    this.effect = null;
    this.playingEffect = 0;
    if (e?.source) {
      e.source.onended = null;
      e.source.stop();
      e.source.disconnect();
    }
    this.rest();
  }
}
