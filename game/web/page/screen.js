// The game's windows on canvases: each shows its 8-bit surface through the
// game palette, the whole picture scaled by the largest whole factor that fits
// the browser window, in device pixels, so that every game pixel stays sharp.

export const WindowId = { Main: 0, CityList: 1, Market: 2, TenKey: 3, Date: 4, Report: 5, TitleDialog: 6 };
export const kGameWidth = 640;
export const kGameHeight = 442;

// Below the centre of the game area by this many game pixels: the title dialog.
const kTitleDialogDrop = 110;
// The menu bar's height in game pixels (its font is 12 of them).
const kMenuBarHeight = 19;

export class Screen {
  constructor(stage) {
    this.stage = stage;
    this.palette = new Uint32Array(256);
    this.canvases = new Map();
    this.frames = new Map();  // window -> ImageData of its last picture
    this.indices = new Map(); // window -> the surface's indices as last presented
    this.canvases.set(WindowId.Main, stage.querySelector('#window-0'));
    this.panels = null;  // the tool windows (panels.js) once they are built
    this.titleDialog = stage.querySelector('#title-dialog');
    this.chosenScale = 0;  // 0: the largest that fits
    this.scale = 1;
    this.presents = 0;
  }

  canvas(window) {
    return this.canvases.get(window);
  }

  // Device pixels per game pixel.
  largestFittingScale() {
    // The menu bar grows with the picture, as the desktop's does.
    const dpr = window.devicePixelRatio || 1;
    const s = Math.floor(Math.min(window.innerWidth * dpr / kGameWidth,
                                  window.innerHeight * dpr / (kGameHeight + kMenuBarHeight)));
    return Math.max(1, s);
  }

  layout() {
    const fitting = this.largestFittingScale();
    this.scale = this.chosenScale ? Math.min(this.chosenScale, fitting) : fitting;
    let css = this.scale / (window.devicePixelRatio || 1);
    // A window too small for the picture even at its own size is shown the
    // whole picture, shrunk, rather than a part of it.
    const room = Math.min(window.innerWidth / kGameWidth,
                          window.innerHeight / (kGameHeight + kMenuBarHeight));
    if (this.scale === 1 && css > room) css = room;
    this.cssScale = css;
    document.documentElement.style.setProperty('--ui-scale', String(css));
    for (const [id, c] of this.canvases) {
      c.style.width = `${c.width * css}px`;
      c.style.height = `${c.height * css}px`;
    }
    this.panels?.layout();
    this.placeTitleDialog();
  }

  placeTitleDialog() {
    const d = this.titleDialog;
    const css = this.cssScale;
    d.style.fontSize = `${12 * css}px`;
    d.style.padding = `${10 * css}px ${12 * css}px`;
    d.style.gap = `${10 * css}px`;
    for (const b of d.querySelectorAll('button')) {
      b.style.minWidth = `${100 * css}px`;
      b.style.minHeight = `${26 * css}px`;
    }
    if (d.hidden) return;
    const w = d.offsetWidth, h = d.offsetHeight;
    d.style.left = `${(kGameWidth * css - w) / 2}px`;
    d.style.top = `${(kGameHeight / 2 + kTitleDialogDrop) * css - h / 2}px`;
  }

  setPalette(rgb) {
    for (let i = 0; i < 256; ++i) {
      const v = rgb[i];
      // RGBA bytes in memory order (little-endian): 0xAABBGGRR.
      this.palette[i] = (0xff000000 | ((v & 0xff) << 16) | (v & 0xff00) | ((v >> 16) & 0xff)) >>> 0;
    }
  }

  present(window, pixels, width, height, left, top, right, bottom) {
    const c = this.canvas(window);
    if (!c) return;
    let frame = this.frames.get(window);
    if (!frame || frame.width !== width || frame.height !== height) {
      c.width = width;
      c.height = height;
      frame = new ImageData(width, height);
      this.frames.set(window, frame);
      left = 0; top = 0; right = width; bottom = height;
      this.layout();
    }
    const out = new Uint32Array(frame.data.buffer);
    const pal = this.palette;
    for (let y = top; y < bottom; ++y) {
      const row = y * width;
      for (let x = left; x < right; ++x) out[row + x] = pal[pixels[row + x]];
    }
    c.getContext('2d').putImageData(frame, 0, 0, left, top, right - left, bottom - top);
    ++this.presents;
  }

  showWindow(window, show) {
    if (window === WindowId.TitleDialog) {
      this.titleDialog.hidden = !show;
      this.placeTitleDialog();
      if (show) this.titleDialog.querySelector('button')?.focus();
      // The moment the title first stands complete, for tools/web-measure.sh.
      if (show && !performance.getEntriesByName('korvane-title').length) performance.mark('korvane-title');
      return;
    }
    if (this.panels?.show(window, show)) return;
    const c = this.canvas(window);
    if (c && window !== WindowId.Main) c.hidden = !show;
  }

  // A point of the page in a window's game pixels (rounded down, so that the
  // pixels left of and above the picture stay outside it).
  toGame(window, clientX, clientY) {
    const c = this.canvas(window) || this.canvas(WindowId.Main);
    const r = c.getBoundingClientRect();
    return {
      x: Math.floor((clientX - r.left) * c.width / r.width),
      y: Math.floor((clientY - r.top) * c.height / r.height),
    };
  }
}
