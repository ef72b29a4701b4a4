// The game's calls, one at a time: ticks of the engine timer, input and
// menu commands wait in a queue while a call runs or waits for the page
// (a pause, a dialog), because the game's code must not be entered twice.

export class Engine {
  constructor(module) {
    this.module = module;
    this.queue = [];
    this.busy = false;
    this.running = null;  // the promise of the pump while it runs
    // The engine timer as the game made it: its period, when its beat began,
    // the browser timer delivering its ticks, whether it rests.
    this.period = 0;
    this.beatStart = 0;
    this.timer = null;
    this.resting = false;
  }

  // The count the game's tickCount gives (performance.now() as uint32).
  static now() {
    return Math.floor(performance.now()) >>> 0;
  }

  call(name, types = [], args = []) {
    return this.module.ccall(name, null, types, args, { async: true });
  }

  // Queues a call; input wakes a resting engine.
  post(entry) {
    if (entry.input) this.wake();
    if (entry.kind === 'tick' && this.queue.some((e) => e.kind === 'tick')) return;
    if (entry.kind === 'move') {
      // Only the latest place matters to a move not yet handled.
      const last = this.queue[this.queue.length - 1];
      if (last && last.kind === 'move' && last.window === entry.window) this.queue.pop();
    }
    this.queue.push(entry);
    if (!this.running) this.running = this.pump();
  }

  async pump() {
    try {
      while (this.queue.length) {
        const entry = this.queue.shift();
        this.busy = true;
        try {
          await entry.run();
        } catch (e) {
          console.error(e);
        } finally {
          this.busy = false;
          if (entry.after) entry.after();
        }
      }
    } finally {
      this.running = null;
      document.dispatchEvent(new Event('korvane-idle'));
    }
  }

  // True when nothing runs or waits to run.
  idle() {
    return !this.busy && this.queue.length === 0;
  }

  // Takes the queued input out (it is swallowed, as a tracking loop or a
  // discard takes it on the desktop) and hands it to `each`.
  takeInput(each) {
    const kept = [];
    for (const e of this.queue) {
      if (e.input) each?.(e);
      else kept.push(e);
    }
    this.queue = kept;
  }

  // --- the engine timer ---

  setTimer(period) {
    this.stopTimer();
    this.period = period;
    this.resting = false;
    if (period > 0) this.startBeat();
  }

  startBeat() {
    this.beatStart = Engine.now();
    this.resting = false;
    this.timer = setInterval(() => this.post({ kind: 'tick', run: () => this.call('korvane_tick') }),
                             this.period);
  }

  stopTimer() {
    clearInterval(this.timer);
    clearTimeout(this.timer);
    this.timer = null;
  }

  // The game needs no tick before input or, if given, before the count `until`.
  rest(until) {
    if (!this.period) return;
    this.stopTimer();
    this.resting = true;
    if (until !== null) this.armOnBeat(until);
  }

  wake() {
    if (!this.resting) return;
    this.resting = false;
    this.stopTimer();
    this.armOnBeat(Engine.now());
  }

  // The next tick when it would have come had the timer run on.
  armOnBeat(at) {
    const now = Engine.now();
    const from = ((at - now) | 0) > 0 ? at : now;
    const since = Math.max((from - this.beatStart) | 0, 0);
    const beats = Math.max(Math.ceil(since / this.period), 1);
    const delay = Math.max(((this.beatStart + beats * this.period) - now) | 0, 0);
    this.timer = setTimeout(() => {
      this.timer = null;
      this.startBeat();
      this.post({ kind: 'tick', run: () => this.call('korvane_tick') });
    }, delay);
  }
}
