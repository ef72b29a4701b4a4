#!/usr/bin/env bash
# Regenerates every picture, sound, tune and document under game/resources
# from the generators in tools/. The outputs are committed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh --dev
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target regenerate-resources
