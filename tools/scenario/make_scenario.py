#!/usr/bin/env python3
"""Builds the starting world's city table (35 records of 76 bytes, 16-bit
fields big-endian) from scenario.txt into game/resources/data/136-scenario.bin."""
import os
import struct
import sys

here = os.path.dirname(os.path.abspath(__file__))
out = os.path.join(here, "..", "..", "game", "resources", "data", "136-scenario.bin")


def nums(field):
    return [int(x) for x in field.split(",")]


records = []
for line in open(os.path.join(here, "scenario.txt"), encoding="utf-8"):
    if not line.strip() or line.startswith("#"):
        continue
    f = line.split()
    city, owner, neighbors = int(f[0]), int(f[1]), nums(f[2])
    stats = [int(x) for x in f[3:14]]
    marker, label = nums(f[14]), nums(f[15])
    port = None if f[16] == "-" else nums(f[16])
    assert city == len(records) and len(stats) == 11 and 2 <= len(neighbors) <= 5
    slots = neighbors + [0] * (5 - len(neighbors))
    row, col = port if port else (0, 0)
    rec = struct.pack(">4h4hh5hhhh11h", *marker, *label, len(neighbors), *slots, owner, 0, 0, *stats)
    rec += struct.pack(">BBBBBBhBBBB8x", 1 if port else 0, row, col, 0, row, col, 0, 0, row, col, 0)
    assert len(rec) == 76
    records.append(rec)

if len(records) != 35:
    sys.exit("scenario.txt must describe 35 cities")
os.makedirs(os.path.dirname(out), exist_ok=True)
with open(out, "wb") as f:
    f.write(b"".join(records))
