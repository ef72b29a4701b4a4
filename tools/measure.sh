#!/usr/bin/env bash
# Measures what the README's Measures table shows, in one run, from a
# Release build with the benchmarks (tools/setup.sh --dev installs Xvfb and
# xdotool for the windowed figures):
#
#   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
#   ninja -C build-release korvane korvane-sim korvane_benchmarks view_benchmarks
#   bash tools/measure.sh build-release
#
# CPU times, not wall times, wherever a busy machine would blur the figure;
# the idle game's wake-ups a second do not depend on the load at all.
set -euo pipefail

build=${1:-build-release}
sim=$build/game/korvane-sim
game=$build/game/shell/korvane
work=$(mktemp -d)
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT
pids=()

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

echo "== benchmarks"
"$build/tests/bench/korvane_benchmarks" --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true 2>/dev/null | grep -E 'median|Benchmark'
"$build/tests/view/view_benchmarks" --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true 2>/dev/null | grep -E 'median|Benchmark'

echo "== korvane-sim, whole process, 120-month games of seeds 1..20"
TIMEFORMAT='%R %U %S'
: >"$work/sim"
for seed in $(seq 1 20); do
  { time "$sim" --seed "$seed" --city 12 --months 120 >"$work/out"; } 2>"$work/time"
  read -r real user sys <"$work/time"
  months=$(sed -E 's/.*months=([0-9]+).*/\1/' "$work/out")
  echo "$real $user $sys $months" | awk '{print $1, $2 + $3, $4}' >>"$work/sim"
done
echo "median wall $(cut -d' ' -f1 "$work/sim" | median) s, median CPU $(cut -d' ' -f2 "$work/sim" | median) s," \
  "$(awk '{m += $3} END {print m / NR}' "$work/sim") months played on average"
{ time "$sim" --seed 2 --city 12 --months 120 >"$work/out"; } 2>"$work/time"
echo "seed 2 (plays all 120 months): $(cat "$work/out") in $(cut -d' ' -f1 "$work/time") s"

echo "== the game under Xvfb 1920x1080 with openbox, window scale 2 (no sound device)"
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1920x1080x24 >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do
  DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
if command -v openbox >/dev/null; then
  DISPLAY=$display openbox >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
fi
export DISPLAY=$display HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
mkdir -p "$work/config/ORVELLE"
printf '[General]\nVersion=258\nFullScreen=0\nWindowScale=2\n' >"$work/config/ORVELLE/KORVANE.conf"
"$sim" --seed 1 --city 12 --out "$work/menu.kvd" >/dev/null

# Voluntary context switches of all the process's threads: each is a
# wake-up, a figure that does not depend on how busy the machine is.
wakes() {
  local sum=0 f
  for f in /proc/"$1"/task/*/status; do
    sum=$((sum + $(awk '/^voluntary_ctxt_switches/ {print $2}' "$f")))
  done
  echo "$sum"
}

cpuNs() {
  local sum=0 a
  for f in /proc/"$1"/task/*/schedstat; do
    read -r a _ <"$f"
    sum=$((sum + a))
  done
  echo "$sum"
}

# idle NAME [save file]: start to two windows shown, then CPU and wake-ups
# over 60 s.
idle() {
  local name=$1 start shown pid c0 c1 w0 w1 v0 v1
  shift
  start=$(date +%s%N)
  "$game" "$@" >/dev/null 2>&1 &
  pid=$!
  pids+=("$pid")
  until [ "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)" -ge 2 ]; do
    [ $(($(date +%s%N) - start)) -gt 10000000000 ] && break
  done
  shown=$((($(date +%s%N) - start) / 1000000))
  sleep 3
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "$name: the game did not start" >&2
    return 1
  fi
  c0=$(cpuNs "$pid")
  v0=$(wakes "$pid")
  w0=$(date +%s%N)
  sleep 60
  c1=$(cpuNs "$pid")
  v1=$(wakes "$pid")
  w1=$(date +%s%N)
  echo "$name: shown after $shown ms; idle $(awk "BEGIN {printf \"%.3f\", 100 * ($c1 - $c0) / ($w1 - $w0)}") % of a core," \
    "$(awk "BEGIN {printf \"%.1f\", 1e9 * ($v1 - $v0) / ($w1 - $w0)}") wake-ups a second;" \
    "$(grep VmRSS /proc/"$pid"/status | tr -s ' \t' ' ')"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}
# A first start builds the font caches of the new home folder; it is not counted.
"$game" >/dev/null 2>&1 &
pids+=($!)
until [ "$(xdotool search --onlyvisible --pid "$!" 2>/dev/null | wc -l)" -ge 2 ]; do sleep 0.1; done
kill "$!"
idle "title"
idle "command menu" "$work/menu.kvd"
