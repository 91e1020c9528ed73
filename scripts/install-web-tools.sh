#!/usr/bin/env bash
# Installs what the web version needs to build and to be tested, only what is missing: the
# browser toolchain, the tools that unpack and prepare Debian's source packages, and Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
packages=(emscripten dpkg-dev tcl xz-utils nlohmann-json3-dev fonts-dejavu-core chromium nodejs npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# node and npm may come from elsewhere; only a missing command needs Debian's.
command -v node >/dev/null && missing=("${missing[@]/nodejs}")
command -v npm >/dev/null && missing=("${missing[@]/npm}")
read -r -a missing <<< "${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
# The libraries are built from Debian's source packages: apt needs their index.
sources=/etc/apt/sources.list.d/fletchmoor-src.sources
update=0
if ! apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Version:'; then
  suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
  printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$suite" "$suite" | "${as_root[@]}" tee "$sources" >/dev/null
  update=1
fi
[ ${#missing[@]} -eq 0 ] && [ $update -eq 0 ] && exit 0
"${as_root[@]}" apt-get update -qq
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq "${missing[@]}"
