// The tool windows as panels over the page: a caption to drag them by, a
// close box where the desktop's window has one, and the client showing the
// window's canvas at the main window's scale. Each panel keeps its place in
// game pixels from the main window's game area (its client's top-left
// corner), as the desktop keeps them, and is shown whole inside the page
// whatever the page's size; the place itself stays, so the panel comes back
// there when the page grows again.
import { WindowId, kGameWidth } from './screen.js';

// The city list's panes arrive as windows of their own (the web host's
// kPaneWindowBase + ListPane).
export const PaneId = { Header: 100, Names: 101, Grid: 102 };

// Between the main window and the column of the city list and the market
// beside it, in the page's pixels.
const kColumnGap = 8;

let measuredBar = null;
// The browser's scroll bar thickness in the page's pixels.
function scrollBarWidth() {
  if (measuredBar === null) {
    const d = document.createElement('div');
    d.style.cssText = 'position:absolute;visibility:hidden;overflow:scroll;width:100px;height:100px';
    document.body.append(d);
    measuredBar = d.offsetWidth - d.clientWidth;
    d.remove();
  }
  return measuredBar;
}

const kOrder = [WindowId.CityList, WindowId.Market, WindowId.TenKey, WindowId.Date, WindowId.Report];

export class Panels {
  // `describe`: the game's table of places, the windows' client sizes and
  // frames (in game pixels; the frame's edge on each side and the caption,
  // small for the pad and the floating windows, and the menu bar above the
  // game area, where the table's frame-relative places start from, for the
  // page draws no frame around the main window), the city list's layout,
  // captions and menu ids;
  // `calls`: close(menuId), listPress(tableY, double), listResize(w, h).
  constructor(screen, describe, calls) {
    this.screen = screen;
    this.stage = screen.stage;
    this.desk = this.stage.parentElement;
    this.calls = calls;
    this.table = new Map(describe.places.map((p) => [p.window, p]));
    this.list = describe.list;
    this.frame = describe.frame;
    this.sizes = describe.sizes;
    this.panels = new Map();
    this.places = new Map();  // window -> {x, y} in game pixels
    // The city list comes up with the scroll bars of a 640 x 480 screen.
    const [listW, listH] = this.sizes[WindowId.CityList];
    this.listSize = { w: listW + this.frame.vScroll, h: listH + this.frame.hScroll };
    // Until a panel is first shown or a file places them, the defaults
    // follow the page as it settles.
    this.settled = false;
    this.beside = false;
    this.top = 10;
    const closes = {
      [WindowId.CityList]: describe.ids.cityList,
      [WindowId.Market]: describe.ids.market,
      [WindowId.TenKey]: describe.ids.tenKey,
    };
    for (const id of kOrder) this.build(id, describe.captions[id] ?? '', closes[id]);
    screen.panels = this;
  }

  build(id, title, closeId) {
    const panel = document.createElement('section');
    panel.className = 'panel';
    panel.id = `panel-${id}`;
    panel.dataset.window = String(id);
    panel.hidden = true;
    const caption = document.createElement('header');
    caption.className = 'panel-caption';
    if (!title) caption.classList.add('small');
    const text = document.createElement('span');
    text.className = 'panel-title';
    text.textContent = title;
    caption.append(text);
    if (closeId !== undefined) {
      const close = document.createElement('button');
      close.type = 'button';
      close.className = 'panel-close';
      close.setAttribute('aria-label', '×');
      close.textContent = '×';
      close.addEventListener('pointerdown', (e) => e.stopPropagation());
      close.addEventListener('click', () => this.calls.close(closeId));
      caption.append(close);
    }
    const client = document.createElement('div');
    client.className = 'panel-client';
    panel.append(caption, client);
    this.stage.append(panel);
    this.panels.set(id, { panel, caption, client, small: !title });
    this.dragByCaption(id, caption);
    panel.addEventListener('pointerdown', () => this.raise(id));
    if (id === WindowId.CityList) this.buildList(client);
    else client.append(this.canvas(id, 'game-window'));
  }

  canvas(id, className) {
    const c = document.createElement('canvas');
    c.id = `window-${id}`;
    c.className = className;
    const size = id === WindowId.CityList ? [this.listSize.w, this.listSize.h] : this.sizes[id];
    if (size) [c.width, c.height] = size;
    this.screen.canvases.set(id, c);
    return c;
  }

  buildList(client) {
    client.classList.add('list-client');
    const back = this.canvas(WindowId.CityList, 'game-window list-back');
    const header = document.createElement('div');
    header.className = 'list-header';
    const names = document.createElement('div');
    names.className = 'list-names';
    const grid = document.createElement('div');
    grid.className = 'list-grid';
    const canvases = {};
    for (const [box, pane, name] of [[header, PaneId.Header, 'header'], [names, PaneId.Names, 'names'],
                                     [grid, PaneId.Grid, 'grid']]) {
      const c = this.canvas(pane, 'game-window list-pane');
      c.width = pane === PaneId.Names ? this.list.namesWidth : this.list.tableWidth;
      c.height = pane === PaneId.Header ? this.list.headerHeight : this.list.tableHeight;
      box.append(c);
      canvases[name] = c;
    }
    const edges = ['right', 'bottom', 'corner'].map((side) => {
      const e = document.createElement('div');
      e.className = `list-edge ${side}`;
      this.resizeByEdge(e, side);
      return e;
    });
    client.append(back, header, names, grid);
    // The sizing edges lie on the panel's frame.
    client.parentElement.append(...edges);
    // The headings follow the figures sideways, the names up and down.
    grid.addEventListener('scroll', () => this.followGrid());
    const disabled = () => this.panels.get(WindowId.CityList).client.classList.contains('disabled');
    for (const [box, c] of [[names, canvases.names], [grid, canvases.grid]]) {
      box.addEventListener('pointerdown', (e) => {
        e.stopPropagation();
        if (e.button !== 0 || disabled()) return;
        // On the picture, not on the scroll bars.
        const r = box.getBoundingClientRect();
        if (e.clientX >= r.left + box.clientLeft + box.clientWidth ||
            e.clientY >= r.top + box.clientTop + box.clientHeight) return;
        this.raise(WindowId.CityList);
        this.calls.listPress(this.tableY(c, e.clientY), false);
      });
      // The second press of a double click shows the city on the map.
      box.addEventListener('dblclick', (e) => {
        if (!disabled()) this.calls.listPress(this.tableY(c, e.clientY), true);
      });
    }
    this.listParts = { back, header, names, grid, canvases };
  }

  // A height on a pane's picture in table pixels (the picture scrolls, so
  // its own rectangle carries the origin).
  tableY(canvas, clientY) {
    const r = canvas.getBoundingClientRect();
    return Math.floor((clientY - r.top) * canvas.height / r.height);
  }

  followGrid() {
    const { header, names, grid } = this.listParts;
    const h = header.firstChild, n = names.firstChild;
    h.style.transform = `translateX(${-grid.scrollLeft}px)`;
    n.style.transform = `translateY(${-grid.scrollTop}px)`;
  }

  // The table's origin in the figures' pane, in table pixels.
  listOrigin() {
    const { grid } = this.listParts;
    const css = this.screen.cssScale;
    return { x: Math.round(grid.scrollLeft / css), y: Math.round(grid.scrollTop / css) };
  }

  raise(id) {
    this.panels.get(id).panel.style.zIndex = String(++this.top);
  }

  // --- showing ---

  show(id, show) {
    const p = this.panels.get(id);
    if (!p) return false;
    if (show && p.panel.hidden) {
      this.settled = true;
      p.panel.hidden = false;
      this.raise(id);
      this.layout();
    } else if (!show) {
      p.panel.hidden = true;
    }
    return true;
  }

  setEnabled(enable) {
    for (const { client } of this.panels.values()) client.classList.toggle('disabled', !enable);
  }

  frameOf(id) {
    const p = this.panels.get(id);
    const { border, caption, smallCaption } = this.frame;
    return { left: border, top: border + (p.small ? smallCaption : caption) };
  }

  clientSize(id) {
    if (id === WindowId.CityList) return [this.listSize.w, this.listSize.h];
    const c = this.screen.canvas(id);
    return [c.width, c.height];
  }

  // The whole window in game pixels, frame included.
  frameSize(id) {
    const [w, h] = this.clientSize(id);
    const f = this.frameOf(id);
    return [w + 2 * this.frame.border, h + f.top + this.frame.border];
  }

  // --- places ---

  // Room for the city list and the market in a column beside the main
  // window: a page that holds the game at twice its size and the column too.
  roomBeside() {
    if (this.screen.scale < 2) return false;
    const css = this.screen.cssScale;
    const desk = this.desk.getBoundingClientRect();
    const [lw, lh] = this.frameSize(WindowId.CityList);
    const [mw, mh] = this.frameSize(WindowId.Market);
    return kGameWidth * css + kColumnGap + Math.max(lw, mw) * css <= desk.width &&
      lh * css + kColumnGap + mh * css <= desk.height;
  }

  defaultPlace(id) {
    const css = this.screen.cssScale;
    const f = this.frameOf(id);
    if (this.beside && (id === WindowId.CityList || id === WindowId.Market)) {
      const x = kGameWidth + kColumnGap / css + f.left;
      if (id === WindowId.CityList) return { x, y: f.top };
      const [, lh] = this.frameSize(WindowId.CityList);
      return { x, y: lh + kColumnGap / css + f.top };
    }
    const t = this.table.get(id);
    const origin = t.gameArea ? { x: 0, y: 0 } : { x: 0, y: -this.frame.menu };
    // Never over the menu bar: no frame goes higher than the game area.
    const frameTop = Math.max(origin.y + t.y - f.top, 0);
    return this.keptInPage(id, { x: origin.x + t.x, y: frameTop + f.top });
  }

  placeAtDefaults() {
    this.beside = this.roomBeside();
    this.placeStage();
    for (const id of kOrder) this.places.set(id, this.defaultPlace(id));
  }

  // With the column beside it, the main window and the column stand in the
  // middle of the page together.
  placeStage() {
    const css = this.screen.cssScale;
    const column = Math.max(this.frameSize(WindowId.CityList)[0], this.frameSize(WindowId.Market)[0]);
    const room = this.beside && this.roomBeside();
    this.stage.style.marginRight = room ? `${kColumnGap + column * css}px` : '';
  }

  // A place (client corner, game pixels from the game area) moved as little
  // as needed for the whole panel to be inside the page.
  keptInPage(id, place) {
    const css = this.screen.cssScale;
    const stage = this.stage.getBoundingClientRect();
    const desk = this.desk.getBoundingClientRect();
    const f = this.frameOf(id);
    const [w, h] = this.frameSize(id);
    const left = stage.left + (place.x - f.left) * css;
    const top = stage.top + (place.y - f.top) * css;
    const keptLeft = Math.max(desk.left, Math.min(left, desk.right - w * css));
    const keptTop = Math.max(desk.top, Math.min(top, desk.bottom - h * css));
    return { x: (keptLeft - stage.left) / css + f.left, y: (keptTop - stage.top) / css + f.top };
  }

  // Called by the screen after it has laid the main window out.
  layout() {
    if (!this.settled) this.placeAtDefaults();
    else this.placeStage();
    const css = this.screen.cssScale;
    document.documentElement.style.setProperty('--panel-scale', String(css));
    for (const [id, p] of this.panels) {
      const f = this.frameOf(id);
      const [w, h] = this.frameSize(id);
      p.panel.style.width = `${w * css}px`;
      p.panel.style.height = `${h * css}px`;
      p.caption.style.height = `${(f.top - this.frame.border) * css}px`;
      if (id === WindowId.CityList) this.layoutList();
      // Shown whole in the page; the place stays as it is.
      const at = this.keptInPage(id, this.places.get(id));
      p.panel.style.left = `${(at.x - f.left) * css}px`;
      p.panel.style.top = `${(at.y - f.top) * css}px`;
    }
  }

  layoutList() {
    const css = this.screen.cssScale;
    const { header, names, grid } = this.listParts;
    const { w, h } = this.listSize;
    const { paneLeft, paneTop, headerHeight, namesPaneWidth } = this.list;
    const px = (v) => `${v * css}px`;
    Object.assign(header.style, { left: px(paneLeft), top: '0px', width: px(w - paneLeft), height: px(headerHeight) });
    Object.assign(grid.style, { left: px(paneLeft), top: px(paneTop), width: px(w - paneLeft), height: px(h - paneTop) });
    // The names end where the figures' horizontal bar begins, so that both
    // show the same rows.
    const bar = scrollBarWidth();
    Object.assign(names.style, { left: '0px', top: px(paneTop), width: px(namesPaneWidth), height: `${(h - paneTop) * css - bar}px` });
    this.followGrid();
  }

  // The client sizes the city list may take, in game pixels.
  listLimits() {
    const css = this.screen.cssScale;
    // The figures' edges (two game pixels each side) and the scroll bars
    // as the browser draws them.
    const extraW = 4 + scrollBarWidth() / css;
    const extraH = 4 + scrollBarWidth() / css;
    const l = this.list;
    const minW = Math.ceil(l.paneLeft + l.minimumColumns * l.cellWidth + extraW);
    const minH = Math.ceil(l.paneTop + l.minimumRows * l.rowHeight + extraH);
    return {
      minW, minH,
      maxW: minW + l.tableWidth - l.minimumColumns * l.cellWidth,
      maxH: minH + l.tableHeight - l.minimumRows * l.rowHeight,
    };
  }

  setListSize(w, h) {
    const l = this.listLimits();
    w = Math.max(l.minW, Math.min(Math.round(w), l.maxW));
    h = Math.max(l.minH, Math.min(Math.round(h), l.maxH));
    if (w === this.listSize.w && h === this.listSize.h) return;
    this.listSize = { w, h };
    this.calls.listResize(w, h);
    this.layout();
  }

  // --- moving and sizing ---

  dragByCaption(id, caption) {
    caption.addEventListener('pointerdown', (e) => {
      if (e.button !== 0) return;
      e.stopPropagation();
      e.preventDefault();
      this.raise(id);
      caption.setPointerCapture?.(e.pointerId);
      const css = this.screen.cssScale;
      const from = { x: e.clientX, y: e.clientY, place: { ...this.places.get(id) } };
      // Where it is seen is where it is taken from.
      const seen = this.keptInPage(id, from.place);
      const move = (m) => {
        const place = { x: seen.x + (m.clientX - from.x) / css, y: seen.y + (m.clientY - from.y) / css };
        this.settled = true;
        this.places.set(id, this.keptInPage(id, place));
        this.layout();
      };
      const end = () => {
        caption.removeEventListener('pointermove', move);
        caption.removeEventListener('pointerup', end);
        caption.removeEventListener('pointercancel', end);
      };
      caption.addEventListener('pointermove', move);
      caption.addEventListener('pointerup', end);
      caption.addEventListener('pointercancel', end);
    });
  }

  resizeByEdge(edge, side) {
    edge.addEventListener('pointerdown', (e) => {
      if (e.button !== 0) return;
      e.stopPropagation();
      e.preventDefault();
      edge.setPointerCapture?.(e.pointerId);
      const css = this.screen.cssScale;
      const from = { x: e.clientX, y: e.clientY, ...this.listSize };
      const move = (m) => {
        const w = side === 'bottom' ? from.w : from.w + (m.clientX - from.x) / css;
        const h = side === 'right' ? from.h : from.h + (m.clientY - from.y) / css;
        this.setListSize(w, h);
      };
      const end = () => {
        edge.removeEventListener('pointermove', move);
        edge.removeEventListener('pointerup', end);
        edge.removeEventListener('pointercancel', end);
      };
      edge.addEventListener('pointermove', move);
      edge.addEventListener('pointerup', end);
      edge.addEventListener('pointercancel', end);
    });
  }

  // --- the records a save keeps ---

  // The game area's corner in the page's pixels, the tool windows' places in
  // game pixels from it and the city list's client size.
  measure() {
    const stage = this.stage.getBoundingClientRect();
    const p = (id) => { const { x, y } = this.places.get(id); return [x, y]; };
    return {
      main: [stage.left, stage.top],
      tenKey: p(WindowId.TenKey),
      cityList: [...p(WindowId.CityList), this.listSize.w, this.listSize.h],
      market: p(WindowId.Market),
    };
  }

  // Places from a file (null: the default place).
  apply(records) {
    this.settled = true;
    this.beside = false;
    this.placeStage();
    if (records.cityList) {
      const [, , w, h] = records.cityList;
      this.setListSize(w, h);
    }
    for (const [id, r] of [[WindowId.TenKey, records.tenKey], [WindowId.CityList, records.cityList],
                           [WindowId.Market, records.market], [WindowId.Date, null], [WindowId.Report, null]])
      this.places.set(id, r ? { x: r[0], y: r[1] } : this.defaultPlace(id));
    this.layout();
  }
}
