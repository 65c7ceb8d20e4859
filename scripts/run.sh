#!/usr/bin/env bash
# Installs what is missing, builds the game in Release and starts it. Arguments are passed
# to the game (see the README for the command line).
#
# Usage: scripts/run.sh [-j N] [game arguments]
#   -j N  how many jobs the build runs side by side (or MZ_JOBS=N); by default the cores the
#         machine has free, but at least half the cores (scripts/jobs.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/jobs.sh

usage() {
  echo "usage: scripts/run.sh [-j N] [game arguments]   (or MZ_JOBS=N; default: the cores the machine has free)" >&2
  exit 2
}

jobs="${MZ_JOBS:-}"
# Only before the game's arguments: what follows is the game's.
case "${1:-}" in
  -j) [ $# -ge 2 ] || usage; jobs="$2"; shift 2 ;;
  -j*) jobs="${1#-j}"; shift ;;
esac
[ -n "$jobs" ] || jobs="$(default_jobs)"
check_jobs "$jobs" run || usage

scripts/setup.sh

# ccache (see CMakeLists.txt): its cache stays in the user's cache folder, paths are taken
# relative to this checkout and the build folder is left out of the hash, so a fresh clone
# elsewhere compiles from the cache. The test run's three builds (sanitizer, Release, fuzz)
# fill more than ccache's default 5 GB once a second version of the sources is beside them.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-12G}"

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMZ_BUILD_TESTS=OFF -DMZ_BUILD_BENCH=OFF
cmake --build "$build" -j "$jobs" --target merge-zelkin
exec "$build/merge-zelkin" "$@"
