#!/usr/bin/env bash
# Installs the Debian packages the game, its tools and its tests need, only when missing.
# Usage: tools/setup.sh [--dev] [--web]
#   --dev adds what the tests and screenshots use; --web what the browser
#   edition is built with (and, with --dev, the browser its tests drive).
set -euo pipefail
dev=0 web=0
for a in "$@"; do
  case "$a" in
    --dev) dev=1 ;;
    --web) web=1 ;;
    *) echo "usage: tools/setup.sh [--dev] [--web]" >&2; exit 2 ;;
  esac
done

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-translations-l10n libgl-dev
  libsdl2-dev libsdl2-mixer-dev timgm6mb-soundfont
  libpng-dev
  fonts-ipafont-gothic
  file  # CPack reads the programs' kind with it before asking dpkg-shlibdeps
)
# Recommended: the fuller General MIDI soundfont the music prefers (about
# 140 MB; without it the tunes play through TimGM6mb). Installed for playing,
# only named for building and testing.
recommended=(fluid-soundfont-gm)
if ((web)); then
  packages=(emscripten cmake ninja-build)
  # The tunes are recorded for the page with FluidR3 and encoded as Opus.
  packages+=(fluidsynth fluid-soundfont-gm opus-tools)
  # Node.js runs the compiler's optimizer, korvane-sim.js and the tests; a
  # newer Node.js from elsewhere, which brings its own npm, is kept.
  command -v node >/dev/null || packages+=(nodejs)
  command -v npm >/dev/null || packages+=(npm)
  packages+=(imagemagick)  # scales the offline app's icons
  ((dev)) && packages+=(chromium)
elif ((!dev)); then
  packages+=("${recommended[@]}")
else
  for p in "${recommended[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
      echo "setup: $p is recommended for fuller music (apt-get install $p)"
  done
fi
if ((dev && !web)); then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
             clang-format xvfb xauth xdotool x11-utils imagemagick openbox
             lintian desktop-file-utils appstream
             fonts-liberation)  # the Latin face the art generators draw English in
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  SUDO=""
  [[ $(id -u) -ne 0 ]] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
