#!/usr/bin/env bash
# Fails when game code outside the shell and the headless host includes Qt or SDL.
set -euo pipefail
cd "$(dirname "$0")/.."
bad=$(grep -rnE '#\s*include\s*[<"](Q[A-Za-z]+|Qt[A-Za-z]*/|SDL)' game \
        --include='*.h' --include='*.cpp' | grep -vE '^game/(shell|headless)/' || true)
if [[ -n "$bad" ]]; then
  echo "check-layers: Qt or SDL included below the shell:"; echo "$bad"; exit 1
fi
