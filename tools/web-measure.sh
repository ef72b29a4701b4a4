#!/usr/bin/env bash
# Measures the browser edition for the README's Measures table, after
#   bash tools/web.sh --build     (build-web/site/ and build-web/korvane-sim.js)
#   a native build with korvane-sim in BUILD (default build-release, as
#   tools/measure.sh uses; build/ will do)
#   (cd tests/web && npm ci)      (puppeteer-core, which drives Chromium)
#
#   bash tools/web-measure.sh [BUILD]
#
# Prints the site's size compressed with gzip, file by file as a server sends
# it (all of it, and without the music); the time to the title in headless
# Chromium served from localhost; Chromium's CPU at the title and at the
# command menu; and korvane-sim.js under Node.js against the native
# korvane-sim on the same 120-month game. Wall times are medians, and a busy
# machine makes them longer: measure on a quiet one.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-release}
site=build-web/site
sim=$build/game/korvane-sim
simjs=build-web/korvane-sim.js
[[ -d "$site" && -f "$simjs" ]] || { echo "web-measure: run bash tools/web.sh --build first" >&2; exit 1; }
[[ -x "$sim" ]] || { echo "web-measure: no native korvane-sim in $build" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
mb() { awk -v b="$1" 'BEGIN {printf "%.2f MB (%d bytes)", b / 1e6, b}'; }

echo "== size of $site, each file compressed with gzip -9"
all=0 music=0 raw=0
while IFS= read -r -d '' f; do
  size=$(gzip -9 -c "$f" | wc -c)
  all=$((all + size))
  raw=$((raw + $(stat -c %s "$f")))
  case "$f" in
    *.ogg | *.opus | "$site"/music/*) music=$((music + size)) ;;
  esac
done < <(find "$site" -type f -print0)
echo "all files: $(mb $all), uncompressed $(mb $raw)"
echo "without the music: $(mb $((all - music)))"
for f in korvane-web.wasm korvane-web.data korvane-web.js; do
  echo "  $f: $(mb "$(stat -c %s "$site/$f")"), gzip $(mb "$(gzip -9 -c "$site/$f" | wc -c)")"
done

echo "== the page in headless Chromium, served from localhost"
node tools/web-measure.mjs "$site" 5

echo "== korvane-sim.js under Node.js against the native korvane-sim, seed 2, city 12, 120 months"
TIMEFORMAT='%R'
run() { if [[ $1 == native ]]; then "$sim" "${@:2}"; else node "$simjs" "${@:2}"; fi; }
# A bare run stops once the title is drawn: what the program takes to start,
# to be told apart from the game's own time.
for program in native js; do
  : >"$work/$program" && : >"$work/$program.start"
  for _ in 1 2 3; do
    { time run "$program" --seed 2 --city 12 --months 120 >"$work/$program.out"; } 2>>"$work/$program"
    { time run "$program" >/dev/null; } 2>>"$work/$program.start"
  done
  run "$program" --seed 2 --city 12 --months 120 --out "$work/$program.kvd" >/dev/null
done
cmp -s "$work/native.kvd" "$work/js.kvd" || echo "web-measure: the two programs' saves differ!" >&2
native=$(median <"$work/native") js=$(median <"$work/js")
nativeStart=$(median <"$work/native.start") jsStart=$(median <"$work/js.start")
cat "$work/native.out"
echo "whole process: native median $native s wall, korvane-sim.js $js s:" \
  "$(awk -v a="$js" -v b="$native" 'BEGIN {printf "%.1f", a / b}') times"
echo "to the title only: native $nativeStart s, korvane-sim.js $jsStart s; the months alone" \
  "(the difference): $(awk -v a="$js" -v b="$native" -v c="$jsStart" -v d="$nativeStart" \
    'BEGIN {printf "native %.3f s, korvane-sim.js %.3f s: %.1f times", b - d, a - c, (a - c) / (b - d)}')"
