#!/usr/bin/env bash
# Installs what is missing, makes a release build and packs it into the
# Debian package korvane_<version>_amd64.deb at the top of the repository.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
# Debian's hardening flags, all of them, beside the project's own.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVANE_TESTS=OFF \
      -DKORVANE_BENCHMARKS=OFF -DKORVANE_TOOLS=OFF -DCMAKE_INSTALL_PREFIX=/usr \
      "-DCMAKE_CXX_FLAGS=$flags" "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)" \
      >/dev/null
cmake --build build-package -j "$(nproc)"
(cd build-package && cpack -G DEB -B "$PWD/packages" >/dev/null)
deb=$(ls build-package/packages/korvane_*.deb)
cp "$deb" .
echo "package: $(basename "$deb")"
