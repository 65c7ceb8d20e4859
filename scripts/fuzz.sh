#!/usr/bin/env bash
# Builds the content formats' libFuzzer targets with clang (build/fuzz) and runs each for the
# given number of seconds (30 by default), starting from the seeds in fuzz/seeds/<target>.
# Fails at the first crash, sanitizer report or broken invariant; the input that did it is
# left in build/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-30}"
# Every target of fuzz/CMakeLists.txt.
targets=(reward_token_fuzz level_string_fuzz content_source_payload_fuzz)

export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DMZ_FUZZ=ON
cmake --build "$build" --target "${targets[@]}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
mkdir -p "$build/artifacts"
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  echo "fuzz: $target for ${seconds} s"
  "$build/fuzz/$target" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" "$corpus" "fuzz/seeds/$target"
done
