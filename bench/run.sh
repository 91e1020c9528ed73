#!/usr/bin/env bash
# Builds the Release benchmarks and runs them; extra arguments go to Google Benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DFLETCHMOOR_TESTS=OFF -DFLETCHMOOR_BENCH=ON >/dev/null
cmake --build build/bench --target fletchmoor_bench fletchmoor_soak -j"$(nproc)"
build/bench/fletchmoor_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
