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

# Node and the native core take turns, ROUNDS times (5 unless given), so
# that both see the same load; the medians are printed, and their ratio.
rounds="${ROUNDS:-5}"
node_rows=()
native_rows=()
for ((round = 0; round < rounds; round++)); do
  node_rows+=("$(node bench/web/engine_speed.mjs build/web-engine/telk-engine.js)")
  native_rows+=("$("$native")")
done
# The median of column $1 of the rows given after it.
median() {
  local column=$1
  shift
  printf '%s\n' "$@" | awk -v c="$column" '{print $c}' | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'
}
node_ns=$(median 2 "${node_rows[@]}")
native_ns=$(median 2 "${native_rows[@]}")
echo "engine ns/instruction (median of ${rounds}): node ${node_ns} (its first batch $(median 3 "${node_rows[@]}")), native ${native_ns} (ratio $(echo "scale=2; ${node_ns} / ${native_ns}" | bc))"
echo "engine load us: node $(median 1 "${node_rows[@]}"), native $(median 1 "${native_rows[@]}")"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
node bench/web/page_speed.mjs
for file in telk.html telk-cli.mjs; do
  echo "${file}: $(wc -c < "build/web/${file}") bytes, $(gzip -9c "build/web/${file}" | wc -c) gzipped"
done
