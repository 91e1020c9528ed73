#!/usr/bin/env bash
# Runs the input fuzz of the tests with new seeds, under the sanitizers, for as long as asked.
#   scripts/fuzz.sh [SECONDS=600] [FRAMES_PER_SCENE=20000] [FIRST_SEED=1]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
frames=${2:-20000}
seed=${3:-1}
scripts/install-deps.sh
scripts/configure.sh build/test -DCMAKE_BUILD_TYPE=Debug -DFLETCHMOOR_SANITIZE=ON -DFLETCHMOOR_TESTS=ON
cmake --build build/test --target app_tests -j4
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
end=$((SECONDS + seconds))
total=0
while [ "$SECONDS" -lt "$end" ]; do
  if ! out=$(FLETCHMOOR_FUZZ_SEED=$seed FLETCHMOOR_FUZZ_FRAMES=$frames \
      build/test/app_tests --gtest_filter='Fuzz.*' 2>&1); then
    echo "$out" | tail -40
    echo "fuzz: seed $seed failed (rerun: FLETCHMOOR_FUZZ_SEED=$seed FLETCHMOOR_FUZZ_FRAMES=$frames build/test/app_tests --gtest_filter='Fuzz.*')"
    exit 1
  fi
  line=$(echo "$out" | grep '^fuzz:')
  echo "$line"
  total=$((total + $(echo "$line" | sed -E 's/.* ([0-9]+) frames.*/\1/')))
  seed=$((seed + 1))
done
echo "fuzz: $total frames without a fault"
