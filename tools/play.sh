#!/usr/bin/env bash
# Installs what is missing, builds and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_TESTS=OFF >/dev/null
cmake --build build -j "$(nproc)"
if [[ -x build/game/shell/korvane ]]; then
  exec build/game/shell/korvane "$@"
fi
echo "play: the windowed game is not built yet; running the headless engine instead"
exec build/game/korvane-sim "$@"
