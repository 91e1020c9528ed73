#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
#   scripts/install-deps.sh play   what building and playing the game needs (./play.sh)
#   scripts/install-deps.sh        that and the test tools (./test.sh, the long checks, benchmarks)
set -euo pipefail
play=(build-essential cmake ninja-build pkg-config libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core
  libsdl2-mixer-dev libsdl2-image-dev libbox2d-dev libsqlite3-dev nlohmann-json3-dev
  libcurl4-openssl-dev)
test=(libgtest-dev libgmock-dev libbenchmark-dev
  xvfb libx11-dev libxtst-dev             # the real-window and sound-capture tests
  desktop-file-utils appstream)           # the install test validates the menu entry and metadata
case "${1:-test}" in
  play) packages=("${play[@]}") ;;
  test) packages=("${play[@]}" "${test[@]}") ;;
  *) echo "usage: $0 [play|test]" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq "${missing[@]}"
