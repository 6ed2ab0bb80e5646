#!/usr/bin/env bash
# The page's figures: the engine's ns per instruction in node against the
# native core in the same run, the page's ready time and a live check per
# keystroke in headless chromium, and the gzipped size of the wasm and
# script. Builds build/web/ first (scripts/web.sh build).
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/web.sh build > /dev/null

native="build/bench-web/native_run"
mkdir -p build/bench-web
# The core alone, with the same optimisation as the engine's (-O2 over -O3
# makes no difference here), and link-time optimisation as the native build.
g++ -std=c++17 -O3 -flto=4 -DNDEBUG -I. core/*/*.cpp bench/web/native_run.cpp -o "$native"

read -r node_load node_ns < <(node bench/web/engine_speed.mjs build/web-engine/telk-engine.js)
read -r native_load native_ns < <("$native")
echo "engine ns/instruction: node ${node_ns}, native ${native_ns} (ratio $(echo "scale=2; ${node_ns} / ${native_ns}" | bc))"
echo "engine load us: node ${node_load}, native ${native_load}"
node bench/web/page_speed.mjs
for file in telk.html telk-cli.mjs; do
  echo "${file}: $(wc -c < "build/web/${file}") bytes, $(gzip -9c "build/web/${file}" | wc -c) gzipped"
done
