#!/usr/bin/env python3
"""One-off extraction of land-50m.json (npm package world-atlas 2.0.2, Natural
Earth 1:50m land, public domain) into land.txt: one ring per line, points
"lon,lat" in hundredths of a degree, simplified (Douglas-Peucker) to a
tolerance far below a pixel of the world map. Usage:
    npm install world-atlas@2.0.2 && python3 extract_land.py node_modules/world-atlas/land-50m.json
"""
import json
import os
import sys

TOLERANCE = 2  # hundredths of a degree


def decode(topo):
    sx, sy = topo["transform"]["scale"]
    tx, ty = topo["transform"]["translate"]
    arcs = []
    for arc in topo["arcs"]:
        x = y = 0
        pts = []
        for dx, dy in arc:
            x += dx
            y += dy
            pts.append((x * sx + tx, y * sy + ty))
        arcs.append(pts)
    return arcs


def ring_points(arcs, ring):
    pts = []
    for i in ring:
        arc = arcs[i] if i >= 0 else arcs[~i][::-1]
        pts.extend(arc if not pts else arc[1:])
    return pts


def unwrap(pts):
    """Rings that cross the date line jump from -180 to 180 degrees; keep
    them continuous instead (longitudes may then pass 180)."""
    out = [pts[0]]
    for x, y in pts[1:]:
        px = out[-1][0]
        while x - px > 18000:
            x -= 36000
        while px - x > 18000:
            x += 36000
        out.append((x, y))
    return out


def simplify(pts, tol):
    if len(pts) < 4:
        return pts
    keep = [False] * len(pts)
    keep[0] = keep[-1] = True
    stack = [(0, len(pts) - 1)]
    while stack:
        a, b = stack.pop()
        ax, ay = pts[a]
        bx, by = pts[b]
        dx, dy = bx - ax, by - ay
        norm = (dx * dx + dy * dy) ** 0.5
        best, where = -1.0, -1
        for i in range(a + 1, b):
            px, py = pts[i]
            d = abs(dy * (px - ax) - dx * (py - ay)) / norm if norm else ((px - ax) ** 2 + (py - ay) ** 2) ** 0.5
            if d > best:
                best, where = d, i
        if where >= 0 and best > tol:
            keep[where] = True
            stack += [(a, where), (where, b)]
    return [p for p, k in zip(pts, keep) if k]


def main():
    topo = json.load(open(sys.argv[1]))
    arcs = decode(topo)
    rings = []
    for geom in topo["objects"]["land"]["geometries"]:
        polys = geom["arcs"] if geom["type"] == "MultiPolygon" else [geom["arcs"]]
        for poly in polys:
            for ring in poly:
                pts = unwrap([(round(x * 100), round(y * 100)) for x, y in ring_points(arcs, ring)])
                if max(y for x, y in pts) < -6000:
                    continue  # Antarctica lies below the map
                dedup = [p for i, p in enumerate(pts) if i == 0 or p != pts[i - 1]]
                simple = simplify(dedup, TOLERANCE)
                if len(simple) >= 4:
                    rings.append(simple)
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "land.txt")
    with open(out, "w") as f:
        f.write("# Natural Earth 1:50m land (public domain), rings in hundredths of a degree\n")
        for r in rings:
            f.write(" ".join(f"{x},{y}" for x, y in r) + "\n")
    print(len(rings), "rings", sum(len(r) for r in rings), "points")


main()
