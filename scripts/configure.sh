#!/usr/bin/env bash
# Configures a build folder: scripts/configure.sh FOLDER CMAKE_ARGS...
# With Ninja, a target's files compile while the libraries it links are still being built (make
# waits for them). A folder made with another generator is made afresh.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=$1
shift
if [ -f "$folder/CMakeCache.txt" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$folder/CMakeCache.txt"; then
  echo "configure: $folder was made by another generator; making it afresh"
  rm -rf "$folder"
fi
cmake -S . -B "$folder" -G Ninja "$@" >/dev/null
