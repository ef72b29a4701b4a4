#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it; arguments go to
# the game (a save file to open).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_TESTS=OFF >/dev/null
cmake --build build -j "$(nproc)" --target korvane
exec build/game/shell/korvane "$@"
