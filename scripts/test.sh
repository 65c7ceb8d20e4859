#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

# ccache (see CMakeLists.txt): its cache stays in the user's cache folder, paths are taken
# relative to this checkout and the build folder is left out of the hash, so a fresh clone
# elsewhere compiles from the cache.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1

build=build/sanitize
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMZ_SANITIZE=ON -DMZ_BUILD_TESTS=ON -DMZ_BUILD_BENCH=ON
cmake --build "$build"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# Tests never open a window or play sound.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

# Every benchmark once, briefly, so that one that no longer runs fails here; a benchmark
# that reports an error (the start no longer reaching the board, say) fails too.
bench_log="$(mktemp)"
data="$(mktemp -d)"
trap 'rm -rf "$data" "$bench_log"' EXIT
"$build/bench/engine_bench" --benchmark_min_time=0.01 2>&1 | tee "$bench_log"
if grep -q "ERROR OCCURRED" "$bench_log"; then
  echo "test: a benchmark reported an error" >&2
  exit 1
fi

# Every libFuzzer target of the content formats, 30 s each, on its own clang build.
scripts/fuzz.sh 30

# The executable boots and exits cleanly, headless, in a data folder of its own that goes
# afterwards.
"$build/merge-zelkin" --headless --frames 10 --data-dir "$data"

# A new player's first start in a real window under Xvfb, clicked through with real mouse
# events, on the Release executable players get (it skips, saying why, where Xvfb cannot
# start).
release=build/release
cmake -S . -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMZ_BUILD_TESTS=OFF -DMZ_BUILD_BENCH=OFF
cmake --build "$release" --target merge-zelkin
python3 tests/window/first_start_window_test.py "$release/merge-zelkin"
