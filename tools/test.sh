#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite: once in a
# normal build with warnings as errors, then the browser edition's tests,
# then once more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh --dev

jobs=$(nproc)
run_suite() {
  local dir=$1 root=$PWD; shift
  cmake -S . -B "$dir" -G Ninja -DKORVANE_WERROR=ON -DKORVANE_TESTS=ON -DKORVANE_TOOLS=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
     LSAN_OPTIONS="suppressions=$root/tools/lsan-suppressions.txt" \
     ctest --output-on-failure -j "$jobs")
}

bash tools/check-layers.sh
if command -v clang-format >/dev/null; then bash tools/check-format.sh; fi
# A short fuzzing run of every libFuzzer target (clang's libFuzzer).
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DKORVANE_FUZZ=ON \
      -DKORVANE_TOOLS=OFF -DKORVANE_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
mapfile -t fuzz_targets < build-fuzz/tests/fuzz/targets.txt
cmake --build build-fuzz --target "${fuzz_targets[@]}" -j "$jobs"
for target in "${fuzz_targets[@]}"; do
  scratch=$(mktemp -d)
  if ! "build-fuzz/tests/fuzz/$target" -max_total_time=20 -artifact_prefix="$scratch/" \
         "$scratch" "tests/fuzz/corpus/$target" >"$scratch.log" 2>&1; then
    cat "$scratch.log"; echo "fuzzing $target found a failing input"; exit 1
  fi
  echo "$target: $(tail -n 1 "$scratch.log")"
  rm -rf "$scratch" "$scratch.log"
done

run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The browser edition, compared with the native build above.
bash tools/web.sh --test
run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DKORVANE_SANITIZE=ON -DKORVANE_BENCHMARKS=OFF
# A longer soak under the sanitizers: games from every city under several
# seeds and ten-year games, the rules' invariants checked after every month.
(cd build-asan && KORVANE_SOAK=long LSAN_OPTIONS="suppressions=$PWD/../tools/lsan-suppressions.txt" \
   timeout 900 tests/core_tests --gtest_filter='SimSoakTest.*' --gtest_brief=1)
