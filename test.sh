#!/usr/bin/env bash
# Installs what is missing, builds the sanitized test build and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DFLETCHMOOR_SANITIZE=ON -DFLETCHMOOR_TESTS=ON >/dev/null
cmake --build build/test -j"$(nproc)"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
ctest --test-dir build/test --output-on-failure -j"$(nproc)"
