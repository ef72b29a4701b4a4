#!/usr/bin/env python3
"""Levels of a recording made through SDL's disk audio driver.

The game opens its device as 44.1 kHz stereo 32-bit float, so the file that
SDL_DISKAUDIOFILE names holds raw little-endian float pairs. Prints, for the
whole file or from --start seconds on for --length seconds: the peak and the
RMS in dBFS, and how many samples reach full scale (|x| >= 1.0) or come
within 0.1 dB of it. Exits 1 when a sample reaches full scale.

    levels.py FILE.raw [--start S] [--length S] [--window S]
"""
import argparse
import array
import math
import sys

RATE, CHANNELS = 44100, 2


def dbfs(v):
    return 20 * math.log10(v) if v > 0 else float("-inf")


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("file")
    p.add_argument("--start", type=float, default=0.0, help="seconds from the file's start")
    p.add_argument("--length", type=float, default=None, help="seconds to measure")
    p.add_argument("--window", type=float, default=0.0,
                   help="also print peak and RMS of every window of this many seconds")
    args = p.parse_args()

    samples = array.array("f")
    with open(args.file, "rb") as f:
        data = f.read()
    samples.frombytes(data[: len(data) // 8 * 8])
    if sys.byteorder != "little":
        samples.byteswap()
    first = int(args.start * RATE) * CHANNELS
    last = len(samples) if args.length is None else first + int(args.length * RATE) * CHANNELS
    part = samples[first:last]
    if not part:
        sys.exit("nothing to measure")

    near = 10 ** (-0.1 / 20)
    peak = max(abs(x) for x in part)
    rms = math.sqrt(sum(x * x for x in part) / len(part))
    full = sum(1 for x in part if abs(x) >= 1.0)
    close = sum(1 for x in part if abs(x) >= near)
    seconds = len(part) / CHANNELS / RATE
    print(f"{seconds:.1f} s from {args.start:.1f} s: peak {peak:.4f} ({dbfs(peak):.2f} dBFS), "
          f"RMS {dbfs(rms):.2f} dBFS, samples at full scale {full}, within 0.1 dB of it {close}")
    if args.window > 0:
        step = int(args.window * RATE) * CHANNELS
        for i in range(0, len(part), step):
            w = part[i : i + step]
            wp = max(abs(x) for x in w)
            wr = math.sqrt(sum(x * x for x in w) / len(w))
            t = args.start + i / CHANNELS / RATE
            print(f"  {t:7.1f} s  peak {dbfs(wp):7.2f} dBFS  RMS {dbfs(wr):7.2f} dBFS")
    return 1 if full else 0


if __name__ == "__main__":
    sys.exit(main())
