#!/usr/bin/env bash
# Installs the Debian packages the game and its tests build on. Does nothing when all are present.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev zlib1g-dev libfreetype-dev fonts-dejavu-core fonts-noto-color-emoji
  nlohmann-json3-dev rapidjson-dev libcpp-httplib-dev libssl-dev libfribidi-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  ccache xvfb xdotool strace python3
  clang libclang-rt-14-dev lld
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  as_root=(sudo -n)
else
  echo "setup: these packages are missing and cannot be installed without root or sudo: ${missing[*]}" >&2
  echo "setup: install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi

if ! command -v apt-get >/dev/null 2>&1; then
  echo "setup: apt-get is not available; install these packages by hand: ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
if ! "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; then
  echo "setup: apt-get install failed; refreshing the package lists and trying once more" >&2
  "${as_root[@]}" apt-get update || { echo "setup: apt-get update failed" >&2; exit 1; }
  "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}" || {
    echo "setup: could not install: ${missing[*]}" >&2
    exit 1
  }
fi
