#!/usr/bin/env bash
# Installs what is missing, builds the game in Release and starts it. Arguments are passed
# to the game (see the README for the command line).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

# ccache (see CMakeLists.txt): its cache stays in the user's cache folder, paths are taken
# relative to this checkout and the build folder is left out of the hash, so a fresh clone
# elsewhere compiles from the cache. The test run's three builds (sanitizer, Release, fuzz)
# fill more than ccache's default 5 GB once a second version of the sources is beside them.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-12G}"

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMZ_BUILD_TESTS=OFF -DMZ_BUILD_BENCH=OFF
cmake --build "$build" --target merge-zelkin
exec "$build/merge-zelkin" "$@"
