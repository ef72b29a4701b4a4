// Cuts the regional maps of the city pictures out of Natural Earth's 1:10m
// country polygons (public domain, as packaged by the npm package
// world-atlas 2.0.2) and writes them, already projected into the 70 x 70
// picture of each city, to data/city-regions.txt.
//
//   npm pack world-atlas@2.0.2 && tar xzf world-atlas-2.0.2.tgz
//   node extract-regions.mjs package/countries-10m.json
//
// The output is committed; the picture generator reads only that file.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const topo = JSON.parse(fs.readFileSync(process.argv[2], 'utf8'));
const [sx, sy] = topo.transform.scale;
const [tx, ty] = topo.transform.translate;

const arcs = topo.arcs.map((arc) => {
  let x = 0, y = 0;
  return arc.map(([dx, dy]) => { x += dx; y += dy; return [x * sx + tx, y * sy + ty]; });
});

function ring(indices) {
  const out = [];
  for (const i of indices) {
    const a = i >= 0 ? arcs[i] : arcs[~i].slice().reverse();
    out.push(...(out.length ? a.slice(1) : a));
  }
  return out;
}

// Every country as a list of polygons, each a list of rings.
const countries = topo.objects.countries.geometries.map((g) => {
  const polys = g.type === 'Polygon' ? [g.arcs] : g.type === 'MultiPolygon' ? g.arcs : [];
  return { name: g.properties.name, polys: polys.map((p) => p.map(ring)) };
});

// Sutherland-Hodgman against one edge of the clip box.
function clipEdge(pts, inside, cross) {
  const out = [];
  for (let i = 0; i < pts.length; i++) {
    const a = pts[i], b = pts[(i + 1) % pts.length];
    const ia = inside(a), ib = inside(b);
    if (ia) out.push(a);
    if (ia !== ib) out.push(cross(a, b));
  }
  return out;
}
function clipBox(pts, lo, hi) {
  const at = (k, v) => (a, b) => {
    const t = (v - a[k]) / (b[k] - a[k]);
    return [a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1])];
  };
  pts = clipEdge(pts, (p) => p[0] >= lo, at(0, lo));
  pts = clipEdge(pts, (p) => p[0] <= hi, at(0, hi));
  pts = clipEdge(pts, (p) => p[1] >= lo, at(1, lo));
  pts = clipEdge(pts, (p) => p[1] <= hi, at(1, hi));
  return pts;
}

function area(pts) {
  let a = 0;
  for (let i = 0; i < pts.length; i++) {
    const p = pts[i], q = pts[(i + 1) % pts.length];
    a += p[0] * q[1] - q[0] * p[1];
  }
  return a / 2;
}

function simplify(pts, tol) {
  if (pts.length < 4) return pts;
  // A ring: keep its first point and the point halfway round, simplify both halves.
  const mid = pts.length >> 1;
  const keep = new Uint8Array(pts.length);
  keep[0] = keep[mid] = keep[pts.length - 1] = 1;
  const stack = [[0, mid], [mid, pts.length - 1]];
  while (stack.length) {
    const [i, j] = stack.pop();
    const [ax, ay] = pts[i], [bx, by] = pts[j];
    const len = Math.hypot(bx - ax, by - ay) || 1e-9;
    let best = -1, bestD = tol;
    for (let k = i + 1; k < j; k++) {
      const d = Math.abs((bx - ax) * (ay - pts[k][1]) - (ax - pts[k][0]) * (by - ay)) / len;
      if (d > bestD) { best = k; bestD = d; }
    }
    if (best >= 0) { keep[best] = 1; stack.push([i, best], [best, j]); }
  }
  return pts.filter((_, k) => keep[k]);
}

const size = 70, lo = -6, hi = size + 6;
const lines = [
  '# Regional maps of the city pictures, projected into 70 x 70 pixels and cut',
  '# from Natural Earth 1:10m countries (public domain) by extract-regions.mjs.',
  '# "c id": a city; "p name": a polygon of that country; "r x y ...": one ring',
  '# in tenths of a pixel.',
];
const cityLines = fs.readFileSync(path.join(here, 'data/cities.txt'), 'utf8').split('\n')
  .filter((l) => l.trim() && !l.startsWith('#'));
for (const line of cityLines) {
  const [id, , lonS, latS, spanS] = line.trim().split(/\s+/);
  const lon0 = +lonS, lat0 = +latS, span = +spanS;
  const kx = Math.cos(lat0 * Math.PI / 180) * size / span, ky = size / span;
  lines.push(`c ${id}`);
  for (const c of countries) {
    let header = false;
    for (const poly of c.polys) {
      const rings = [];
      for (const r of poly) {
        // Longitudes are taken within 180 degrees of the city, so that rings
        // cut at the date line join up again near Tarawa or Auckland.
        // A ring that crosses the meridian opposite the city jumps there from
        // one side to the other; it lies far away and is left out.
        const dls = r.map(([lon]) => ((lon - lon0 + 540) % 360) - 180);
        if (dls.some((d, i) => i > 0 && Math.abs(d - dls[i - 1]) > 180)) continue;
        const p = r.map(([, lat], i) => [dls[i] * kx + size / 2, (lat0 - lat) * ky + size / 2]);
        const xs = p.map((q) => q[0]), ys = p.map((q) => q[1]);
        if (Math.max(...xs) < lo || Math.min(...xs) > hi || Math.max(...ys) < lo || Math.min(...ys) > hi) continue;
        const best = p;
        const clipped = simplify(clipBox(best, lo, hi), 0.15);
        if (clipped.length >= 3 && Math.abs(area(clipped)) > 0.3) rings.push(clipped);
      }
      if (!rings.length) continue;
      if (!header) header = true;
      lines.push(`p ${c.name.replace(/\s+/g, '_')}`);
      for (const r of rings) lines.push('r ' + r.map(([x, y]) => `${Math.round(x * 10)} ${Math.round(y * 10)}`).join(' '));
    }
  }
}
fs.writeFileSync(path.join(here, 'data/city-regions.txt'), lines.join('\n') + '\n');
