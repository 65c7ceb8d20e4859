#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test: each GoogleTest program through CTest (those that walk the shipped game a
# second time, two copies at once), each benchmark once, the fuzz
# targets, a headless boot, and a new player's first start in a real window and the kill walk
# (the scripted session killed at each save) on the Release executable.
#
# Usage: scripts/test.sh [-j N]
#   -j N  how many jobs the builds and the tests run side by side (or MZ_JOBS=N); by default
#         the cores the machine has free: nproc less the load average of the last minute,
#         but at least half the cores (scripts/jobs.sh).
#
# Prints one line per step and per test program, and the full output of whatever fails
# (a compiler's errors included); everything each step printed is in build/test-logs/.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/jobs.sh

usage() {
  echo "usage: scripts/test.sh [-j N]   (or MZ_JOBS=N; default: the cores the machine has free)" >&2
  exit 2
}

jobs="${MZ_JOBS:-}"
while [ $# -gt 0 ]; do
  case "$1" in
    -j) [ $# -ge 2 ] || usage; jobs="$2"; shift 2 ;;
    -j*) jobs="${1#-j}"; shift ;;
    -h | --help) usage ;;
    *) echo "test: unknown argument: $1" >&2; usage ;;
  esac
done
[ -n "$jobs" ] || jobs="$(default_jobs)"
check_jobs "$jobs" test || usage

started=$SECONDS
read -r load _ </proc/loadavg
echo "test: $jobs jobs ($(nproc) cores, load average $load)"
# A run from a fresh clone fills about 10 GB (the three builds, the compiler cache, the tests'
# temporary folders); a disk that runs out fails the tests far from the cause, so say so first.
free_gb() { df -P -k "$1" 2>/dev/null | awk 'NR == 2 { printf "%d", $4 / 1048576 }'; }
build_free="$(free_gb .)" temp_free="$(free_gb "${TMPDIR:-/tmp}")"
echo "test: ${build_free:-?} GB free for the builds, ${temp_free:-?} GB for temporary files"
if [ "${build_free:-99}" -lt 12 ] || [ "${temp_free:-99}" -lt 2 ]; then
  echo "test: warning: a run from a fresh clone needs about 10 GB for the builds and 1 GB of temporary files" >&2
fi

scripts/setup.sh

# ccache (see CMakeLists.txt): its cache stays in the user's cache folder, paths are taken
# relative to this checkout and the build folder is left out of the hash, so a fresh clone
# elsewhere compiles from the cache. The test run's three builds (sanitizer, Release, fuzz)
# fill more than ccache's default 5 GB once a second version of the sources is beside them.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-12G}"

build=build/sanitize
release=build/release
logs=build/test-logs
rm -rf "$logs"
mkdir -p "$logs"
data="$(mktemp -d)"

# The steps that run beside the tests, each in a process group of its own so that a failure
# or an interrupt ends all of what they started.
set -m
background=()
cleanup() {
  for pid in "${background[@]}"; do
    kill -- -"$pid" 2>/dev/null || true
  done
  rm -rf "$data"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

since() { echo "$((SECONDS - $1)) s"; }

# Runs a step with its output in its log; prints the log when the step fails, and stops.
# With --build the log's progress lines are left out, which leaves the compiler's errors.
step() {
  local filter=cat
  if [ "$1" = --build ]; then
    filter="grep -v -E '^\[[0-9]+/[0-9]+\] '"
    shift
  fi
  local name="$1" log="$logs/$1.log" start=$SECONDS
  shift
  if "$@" >"$log" 2>&1; then
    echo "test: $name ok ($(since "$start"))"
  else
    echo "test: $name FAILED ($(since "$start")), its output ($log):" >&2
    eval "$filter" <"$log" >&2 || true
    exit 1
  fi
}

# Each folder of the game includes only the folders below it (docs/architecture.md, "Layers"):
# checked before anything builds, since a climbing include may well compile.
step include-order python3 scripts/check_include_order.py
# No file of board/, content/, gameflow/ or scenes/ names a feature's class but the feature's
# own scene files: the core reaches a feature through contracts/.
step feature-names python3 scripts/check_feature_names.py

sanitize_configure() {
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMZ_SANITIZE=ON -DMZ_BUILD_TESTS=ON \
    -DMZ_BUILD_BENCH=ON
}
step configure-sanitize sanitize_configure
step --build build-sanitize cmake --build "$build" -j "$jobs"

# The Release executable for the window test and the fuzz targets' clang build go on beside
# the tests at a lower priority, so that they take the cores the tests leave idle (their
# tail, above all) without slowing them down. They start after the sanitizer build, whose
# compiles would otherwise share the memory with theirs.
release_build() {
  cmake -S . -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMZ_BUILD_TESTS=OFF \
    -DMZ_BUILD_BENCH=OFF && nice -n 10 cmake --build "$release" -j "$jobs" --target merge-zelkin
}
( step --build build-release release_build ) &
background+=($!)
# Every libFuzzer target, 10 s each (the runs at the normal priority: they are timed).
( step --build fuzz scripts/fuzz.sh -j "$jobs" --nice-build 10 && grep '^fuzz: ' "$logs/fuzz.log" ) &
background+=($!)

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# Tests never open a window or play sound.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# Every GoogleTest test in a process of its own; one line per program, then every failure.
start=$SECONDS
ctest --test-dir "$build" --show-only=json-v1 >"$logs/ctest-tests.json"
ctest_rc=0
ctest --test-dir "$build" -j "$jobs" --output-junit "$PWD/$logs/ctest.xml" >"$logs/ctest.log" 2>&1 \
  || ctest_rc=$?
report_rc=0
scripts/test_report.py "$logs/ctest-tests.json" "$logs/ctest.xml" "$logs/ctest.log" \
  "$logs/slowest-tests.txt" \
  || report_rc=$?
if [ "$ctest_rc" -ne 0 ] || [ "$report_rc" -ne 0 ]; then
  echo "test: ctest FAILED ($(since "$start")); its log: $logs/ctest.log" >&2
  tail -n 40 "$logs/ctest.log" >&2
  exit 1
fi
echo "test: ctest ok ($(since "$start")); the slowest tests: $logs/slowest-tests.txt"

# The programs that walk the shipped game (the scenes' too) run every test a second time, in
# shards of tests that share a process, two copies of each shard at once, each in data and
# screenshot folders of its own: a test that passed above and fails here breaks beside a copy of
# itself, under load or after another test of its process, as it would on another machine, and
# is named.
step twice scripts/test_twice.py "$logs/ctest-tests.json" "$build/walking_programs.txt" "$jobs" "$logs" \
  "$logs/ctest.xml"
grep '^twice: the tests' "$logs/twice.log" || true

# Every benchmark once, briefly, so that one that no longer runs fails here; a benchmark
# that fails (the start no longer reaching the board, say) labels its line "FAILED: <why>"
# (bench/bench_budget.h), and fails the step too, as does an error of the library's own.
bench() {
  "$build/bench/engine_bench" --benchmark_min_time=0.01 || return 1
}
step bench bench
if grep -q -E "FAILED: |ERROR OCCURRED" "$logs/bench.log"; then
  echo "test: a benchmark failed:" >&2
  grep -E "FAILED: |ERROR OCCURRED" "$logs/bench.log" >&2
  exit 1
fi

# The executable boots and exits cleanly, headless, in a data folder of its own that goes
# afterwards.
step headless-boot "$build/merge-zelkin" --headless --frames 10 --data-dir "$data"

for pid in "${background[@]}"; do
  if ! wait "$pid"; then
    exit 1
  fi
done
background=()

# A new player's first start in a real window under Xvfb, clicked through with real mouse
# events up to the map's first task, then the dice roll's board opened from the map, its cash
# rain's notes caught and its die rolled by clicks, on the Release executable players get (each
# skips, saying why, where Xvfb cannot start).
# The window steps are bounded (minutes a healthy run takes ten times over): a session whose
# script no longer finds its way fails with what it saw instead of running out CI's time.
bounded() { timeout --kill-after=30 "$@"; }
step window bounded 900 sh -c 'python3 tests/window/first_start_window_test.py "$1" && python3 tests/window/dice_roll_window_test.py "$1"' window "$release/merge-zelkin"
grep '^window: ' "$logs/window.log" || true

# The scripted session on the Release executable, killed with SIGKILL at each rename and sync of
# its saves and at random moments, each kill followed by a start on what it left: no failed
# start, no purchase granted twice or lost, no action's records half saved.
step kill-walk bounded 900 python3 tests/window/kill_walk_test.py "$release/merge-zelkin" --random 24 --jobs "$jobs"
grep '^kill walk: .* kills ' "$logs/kill-walk.log" || true

# The same session under strace: no frame of it waits for the disk (no fsync, fdatasync, syncfs
# or sync on the main thread before the quit).
step main-thread-syncs bounded 600 python3 tests/window/main_thread_sync_test.py "$release/merge-zelkin"

# The rich returning player ended cleanly and started again under strace: that start walks no
# folder for what interrupted writes left, and one without the quit's mark does.
step clean-end-start bounded 300 python3 tests/window/clean_end_start_test.py "$release/merge-zelkin"

echo "test: all passed in $(since "$started") with $jobs jobs"
