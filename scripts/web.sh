#!/usr/bin/env bash
# The browser page and telk-cli.mjs, built from the core with emscripten.
#
#   scripts/web.sh build   builds build/web/ (telk.html, telk-cli.mjs, ...)
#   scripts/web.sh         builds, then serves build/web/ on
#                          http://127.0.0.1:8080/ until interrupted
#
# build/web/telk.html is the whole page in one file: open it from disk, or
# copy build/web/ to any static web server.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

# emscripten's optimiser needs Debian's acorn.
export NODE_PATH=/usr/share/nodejs

# The npm packages as package-lock.json pins them, installed again only when
# the lock file changed.
if [ ! -f web/node_modules/.package-lock.json ] || [ web/package-lock.json -nt web/node_modules/.package-lock.json ]; then
  (cd web && npm ci --no-audit --no-fund --loglevel=error)
fi

emcmake cmake -S web/engine -B build/web-engine -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build/web-engine -j 6
node web/build.mjs build/web-engine/telk-engine.js build/web

case "${1:-serve}" in
  build) ;;
  serve)
    port="${TELK_WEB_PORT:-8080}"
    echo "TELK is served on http://127.0.0.1:${port}/ (Ctrl+C stops it)"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web
    ;;
  *)
    echo "usage: scripts/web.sh [build]" >&2
    exit 2
    ;;
esac
