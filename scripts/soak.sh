#!/usr/bin/env bash
# One hour of game time (or as many minutes as asked) of a battle played over and over, then of
# the main menu, in the Release build with every frame drawn: prints resident memory, live
# objects and frame times per minute, and fails when memory grows by 5 % or more after the first
# five minutes.
#   scripts/soak.sh [MINUTES=60]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DFLETCHMOOR_TESTS=OFF -DFLETCHMOOR_BENCH=ON >/dev/null
cmake --build build/bench --target fletchmoor_soak -j4
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
build/bench/fletchmoor_soak level1 "${1:-60}"
build/bench/fletchmoor_soak level0 "${1:-60}"
