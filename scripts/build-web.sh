#!/usr/bin/env bash
# Builds the web version into build/web/: static files any web host can serve.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-web-deps.sh
source scripts/web-env.sh
jobs="${FLETCHMOOR_WEB_JOBS:-$(nproc)}"
emcmake cmake -S . -B build/web-cmake -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_RUNTIME_OUTPUT_DIRECTORY="$PWD/build/web" -DFLETCHMOOR_WEB_PREFIX="$FLETCHMOOR_WEB_PREFIX" >/dev/null
cmake --build build/web-cmake --target fletchmoor -j"$jobs"
echo "web: built into build/web/"
