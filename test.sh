#!/usr/bin/env bash
# Installs what is missing, builds the sanitized test build and runs every test, then the web
# version and its browser test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh test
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
# The web version, built from the same code while the native tests run, then played in Chromium
# as a phone.
mkdir -p build
scripts/install-web-tools.sh
setsid scripts/build-web.sh > build/web-build.log 2>&1 &
web_build=$!
# A failing native test leaves no web build running.
trap 'kill -- -$web_build 2>/dev/null || true' EXIT
ctest --test-dir build/test --output-on-failure -j"$(nproc)"
wait $web_build || { tail -40 build/web-build.log; echo "test.sh: the web build failed (build/web-build.log)" >&2; exit 1; }
[ -d tests/web/node_modules/puppeteer-core ] || npm ci --prefix tests/web --no-audit --no-fund --loglevel=error
node tests/web/browser_test.mjs build/web /tmp/web_
