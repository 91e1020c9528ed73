#!/usr/bin/env bash
# Installs what is missing, builds the sanitized test build and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DFLETCHMOOR_SANITIZE=ON -DFLETCHMOOR_TESTS=ON >/dev/null
cmake --build build/test -j"$(nproc)"
# The real-window test drives the Release program, as a player gets it; so do the crash-restart
# cycles, whose many whole runs the sanitizers only slow down (every path they take also runs
# sanitized in the other tests).
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DFLETCHMOOR_TESTS=OFF >/dev/null
cmake --build build/release --target fletchmoor -j"$(nproc)"
export FLETCHMOOR_WINDOW_BINARY="$PWD/build/release/fletchmoor"
export FLETCHMOOR_CRASH_BINARY="$PWD/build/release/fletchmoor"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
ctest --test-dir build/test --output-on-failure -j"$(nproc)"
