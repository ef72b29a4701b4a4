#!/usr/bin/env bash
# The browser edition: installs what is missing, builds it with Emscripten
# into build-web/, and serves it or runs its tests.
#
#   bash tools/web.sh [--port N]  build, then serve build-web/site/ at
#                                 http://localhost:8080/ (or port N)
#   bash tools/web.sh --build     build build-web/site/ (the page, its scripts
#                                 and the WebAssembly) and build-web/korvane-sim.js
#                                 (the engine for Node.js, run with the native
#                                 one's arguments)
#   bash tools/web.sh --test      build, then compare korvane-sim.js with the
#                                 native korvane-sim in build/ (which must be
#                                 built) and play the site in headless Chromium
set -euo pipefail
cd "$(dirname "$0")/.."

usage() { echo "usage: tools/web.sh [--port N] | --build | --test" >&2; exit 2; }
mode=serve port=8080
while (($#)); do
  case "$1" in
    --build | --test) mode=${1#--} ;;
    --port) [[ $# -ge 2 && "$2" =~ ^[0-9]+$ ]] || usage; port=$2; shift ;;
    *) usage ;;
  esac
  shift
done

if [[ "$mode" == test ]]; then bash tools/setup.sh --web --dev; else bash tools/setup.sh --web; fi
# Debian's Emscripten runs its optimizer with the system's JavaScript modules.
export NODE_PATH=/usr/share/nodejs

# ccache, where installed, serves Emscripten's compiler as well as the native one.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
emcmake cmake -S . -B build-web/cmake -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVANE_WERROR=ON \
  -DKORVANE_TESTS=OFF -DKORVANE_TOOLS=OFF -DKORVANE_BENCHMARKS=OFF "${launcher[@]}" >/dev/null
cmake --build build-web/cmake -j "$(nproc)" --target korvane-sim korvane-web
cp build-web/cmake/game/korvane-sim.js build-web/korvane-sim.js

# The site: a folder of static files that any web server can serve.
site=build-web/site
rm -rf "$site.new"
mkdir -p "$site.new"
cp game/web/page/* "$site.new/"
cp build-web/cmake/game/korvane-web.{js,wasm,data} "$site.new/"
cp game/resources/icons/155-hand-cursor-hotspot-5-0.png "$site.new/cursor.png"
cp game/resources/icons/129-korvane-32.png "$site.new/icon-32.png"
# Sound and the manual: the effects as they are, the tunes as recordings
# (kept in build-web/music between builds), the help pages of both languages.
mkdir -p "$site.new/sounds"
for f in game/resources/sounds/*.wav; do
  name=$(basename "$f")
  cp "$f" "$site.new/sounds/${name%%-*}.wav"  # by its id: 159.wav ..
done
node tools/web-music.mjs build-web/music "$site.new/music"
cp -r game/resources/help "$site.new/help"
# Last: the offline app lists every file of the site.
node tools/web-offline.mjs "$site.new"
rm -rf "$site"
mv "$site.new" "$site"

case "$mode" in
  serve) exec node tools/web-serve.mjs "$site" "$port" ;;
  test)
    [[ -x build/game/korvane-sim ]] || { echo "web.sh: build the native korvane-sim in build/ first" >&2; exit 1; }
    (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
    # The saved games the native replay tests play, for the same replays here.
    inputs=$(mktemp -d)
    trap 'rm -rf "$inputs"' EXIT
    KORVANE_REPLAY_INPUTS=$inputs SDL_AUDIODRIVER=dummy \
      build/tests/commands_tests --gtest_filter='WeaponsSimTest.*' --gtest_brief=1
    KORVANE_SIM=$PWD/build/game/korvane-sim KORVANE_SIM_JS=$PWD/build-web/korvane-sim.js \
      KORVANE_SITE=$PWD/$site KORVANE_REPLAY_INPUTS=$inputs node --test tests/web/*.test.mjs
    ;;
esac
