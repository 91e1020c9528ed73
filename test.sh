#!/usr/bin/env bash
# Installs what is missing, builds the sanitized test build and runs every test, then the web
# version and its browser test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh test
# The web version, built from the same code beside the native builds and tests (on a small
# machine its libraries' build fills the gaps the native builds leave), then played in Chromium
# as a phone.
mkdir -p build
scripts/install-web-tools.sh
setsid scripts/build-web.sh > build/web-build.log 2>&1 &
web_build=$!
# A failing native build or test leaves no web build running.
trap 'kill -- -$web_build 2>/dev/null || true' EXIT
# The real-window test drives the Release program, as a player gets it; so do the crash-restart
# cycles, whose many whole runs the sanitizers only slow down (every path they take also runs
# sanitized in the other tests). It builds beside the test build, which links alone at the end.
scripts/configure.sh build/release -DCMAKE_BUILD_TYPE=Release -DFLETCHMOOR_TESTS=OFF
cmake --build build/release --target fletchmoor -j"$(nproc)" > build/release-build.log 2>&1 &
release_build=$!
trap 'kill -- -$web_build 2>/dev/null || true; kill $release_build 2>/dev/null || true' EXIT
scripts/configure.sh build/test -DCMAKE_BUILD_TYPE=Debug -DFLETCHMOOR_SANITIZE=ON -DFLETCHMOOR_TESTS=ON
cmake --build build/test -j"$(nproc)"
wait $release_build || { tail -40 build/release-build.log; echo "test.sh: the Release build failed (build/release-build.log)" >&2; exit 1; }
export FLETCHMOOR_WINDOW_BINARY="$PWD/build/release/fletchmoor"
export FLETCHMOOR_CRASH_BINARY="$PWD/build/release/fletchmoor"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
# Twice as many tests as cores: many wait on a program they started or on the clock (at 2 cores,
# 267 s against 376 s).
ctest --test-dir build/test --output-on-failure -j"$(( $(nproc) * 2 ))"
wait $web_build || { tail -40 build/web-build.log; echo "test.sh: the web build failed (build/web-build.log)" >&2; exit 1; }
[ -d tests/web/node_modules/puppeteer-core ] || npm ci --prefix tests/web --no-audit --no-fund --loglevel=error
node tests/web/browser_test.mjs build/web /tmp/web_
