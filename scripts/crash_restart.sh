#!/usr/bin/env bash
# Kills the Release program with SIGKILL at random moments of battles and menu purchases and
# starts it again on the same save, many times (the tests run a short version on the sanitized
# program). Prints the cycles run; any lost, doubled or damaged value fails it.
#   scripts/crash_restart.sh [CYCLES=1000] [SEED=1]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/configure.sh build/test -DCMAKE_BUILD_TYPE=Debug -DFLETCHMOOR_SANITIZE=ON -DFLETCHMOOR_TESTS=ON
cmake --build build/test --target app_tests -j4
scripts/configure.sh build/release -DCMAKE_BUILD_TYPE=Release -DFLETCHMOOR_TESTS=OFF
cmake --build build/release --target fletchmoor -j4
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
FLETCHMOOR_CRASH_CYCLES=${1:-1000} FLETCHMOOR_CRASH_SEED=${2:-1} FLETCHMOOR_CRASH_BINARY="$PWD/build/release/fletchmoor" \
  build/test/app_tests --gtest_filter='CrashRestart.*'
