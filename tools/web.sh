#!/usr/bin/env bash
# The browser edition: installs what is missing, builds it with Emscripten
# into build-web/, and with --test runs its tests.
#
#   bash tools/web.sh --build   build build-web/korvane-sim.js (the engine
#                               for Node.js, run with the native one's arguments)
#   bash tools/web.sh --test    build it, then compare it with the native
#                               korvane-sim in build/ (which must be built)
set -euo pipefail
cd "$(dirname "$0")/.."

mode=""
for a in "$@"; do
  case "$a" in
    --build | --test) mode=${a#--} ;;
    *) echo "usage: tools/web.sh --build | --test" >&2; exit 2 ;;
  esac
done
[[ -n "$mode" ]] || { echo "usage: tools/web.sh --build | --test" >&2; exit 2; }

if [[ "$mode" == test ]]; then bash tools/setup.sh --web --dev; else bash tools/setup.sh --web; fi
# Debian's Emscripten runs its optimizer with the system's JavaScript modules.
export NODE_PATH=/usr/share/nodejs

emcmake cmake -S . -B build-web/cmake -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVANE_WERROR=ON \
  -DKORVANE_TESTS=OFF -DKORVANE_TOOLS=OFF -DKORVANE_BENCHMARKS=OFF >/dev/null
cmake --build build-web/cmake -j "$(nproc)" --target korvane-sim
cp build-web/cmake/game/korvane-sim.js build-web/korvane-sim.js

if [[ "$mode" == test ]]; then
  [[ -x build/game/korvane-sim ]] || { echo "web.sh: build the native korvane-sim in build/ first" >&2; exit 1; }
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
  # The saved games the native replay tests play, for the same replays here.
  inputs=$(mktemp -d)
  trap 'rm -rf "$inputs"' EXIT
  KORVANE_REPLAY_INPUTS=$inputs SDL_AUDIODRIVER=dummy \
    build/tests/commands_tests --gtest_filter='WeaponsSimTest.*' --gtest_brief=1
  KORVANE_SIM=$PWD/build/game/korvane-sim KORVANE_SIM_JS=$PWD/build-web/korvane-sim.js \
    KORVANE_REPLAY_INPUTS=$inputs node --test tests/web/*.test.mjs
fi
