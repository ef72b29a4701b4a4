#!/usr/bin/env bash
# Records what the game plays at the start of a battle, through SDL's disk
# audio driver, and measures it with levels.py: the game (built in BUILD)
# runs on a private X server, opens a saved game at New York's turn, sends
# its army against Reykjavik, confirms, sees the invasion's report and the
# battle panel, and fights. The recording, from the confirmation on, must
# hold no sample at full scale.
#
#   tools/audio/record-battle.sh [BUILD [OUT.raw [SHOTS]]]
#
# With SHOTS, the screen is saved there as report.png, battle.png and
# fight.png, to see that the clicks did what they should.
# Needs Xvfb and xdotool (tools/setup.sh --dev installs them).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build}")
out=$(realpath -m "${2:-battle.raw}")
shots=${3:+$(realpath -m "$3")}
work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# A game at New York's turn; Reykjavik is another power's neighbour.
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
    "$build/game/korvane-sim" --seed 1 --city 7 --out "$work/battle.kvd" >/dev/null

# Settings as a Japanese player left them: windowed, scale x1.
mkdir -p "$work/config/ORVELLE"
printf '[General]\nVersion=258\nFullScreen=0\nWindowScale=1\nLanguage=ja\n' \
    >"$work/config/ORVELLE/KORVANE.conf"

display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=":$display"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

rm -f "$out"
(cd "$build/game/shell" &&
    HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
        XDG_RUNTIME_DIR="$work" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out" \
        exec ./korvane "$work/battle.kvd" >"$work/korvane.log" 2>&1) &
pids+=($!)
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^KORVANE$' | head -1) || true
if [ -z "$window" ]; then
    echo "the game's window did not appear:" >&2
    cat "$work/korvane.log" >&2
    exit 1
fi
sleep 3

# Client coordinates of the game's picture (below the menu bar), as in
# korvane-sim's scripts.
eval "$(xdotool getwindowgeometry --shell "$window")"
bar=$((HEIGHT - 442))
at() { xdotool mousemove --window "$window" "$1" $(($2 + bar)); }
click() { at "$1" "$2" && xdotool click 1 && sleep 1.5; }
seconds() { awk -v b="$(stat -c %s "$out")" 'BEGIN { printf "%.2f", b / (44100 * 8) }'; }

# 軍事 ≫ 兵力移動, Reykjavik, 10 soldiers, yes.
at 103 267 && xdotool mousedown 1 && sleep 0.3
at 104 280 && sleep 0.2 && at 104 290 && sleep 0.3 && xdotool mouseup 1 && sleep 1.5
click 408 19
xdotool type 10 && xdotool key Return && sleep 1.5
shot() { if [ -n "$shots" ]; then mkdir -p "$shots" && import -window root "$shots/$1.png"; fi; }
start=$(seconds)
click 598 412
shot report
sleep 8
shot battle
# The battle panel: fight.
click 598 412
sleep 12
shot fight
length=$(awk -v a="$(seconds)" -v b="$start" 'BEGIN { printf "%.2f", a - b }')
kill "${pids[1]}" 2>/dev/null || true

echo "battle from ${start} s, ${length} s long: $out"
python3 tools/audio/levels.py "$out" --start "$start" --length "$length" --window 1
