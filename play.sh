#!/usr/bin/env bash
# Installs what is missing, builds the Release game and runs it with the given flags; with --web
# the browser version instead.
set -euo pipefail
cd "$(dirname "$0")"
# --web [--port N] [--no-serve]: the browser version, built into build/web/ and served here.
if [ "${1:-}" = "--web" ]; then
  shift
  port=8080
  serve=1
  while [ $# -gt 0 ]; do
    case "$1" in
      --port) [ $# -ge 2 ] && [[ "$2" =~ ^[0-9]+$ ]] || { echo "play.sh: --port takes a number" >&2; exit 2; }
              port=$2; shift 2 ;;
      --no-serve) serve=0; shift ;;
      *) echo "play.sh: unknown option '$1' for --web (--port N, --no-serve)" >&2; exit 2 ;;
    esac
  done
  scripts/build-web.sh
  [ $serve -eq 1 ] || exit 0
  exec node tests/web/serve.mjs build/web "$port"
fi
scripts/install-deps.sh play
scripts/configure.sh build/release -DCMAKE_BUILD_TYPE=Release -DFLETCHMOOR_TESTS=OFF
cmake --build build/release --target fletchmoor -j"$(nproc)"
set +e
build/release/fletchmoor "$@"
exit $?
