# Sourced by the web scripts: where the browser toolchain keeps its cache, and how it finds its parts.
web_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export EM_CACHE="$web_root/build/web-deps/em-cache"
# The optimiser's parser module is Debian's, which the node on PATH does not look in by itself.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
export FLETCHMOOR_WEB_PREFIX="$web_root/build/web-deps/prefix"
