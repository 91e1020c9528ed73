#!/usr/bin/env bash
# Installs what is missing, builds the Release game and runs it with the given flags.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh play
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DFLETCHMOOR_TESTS=OFF >/dev/null
cmake --build build/release --target fletchmoor -j"$(nproc)"
set +e
build/release/fletchmoor "$@"
exit $?
