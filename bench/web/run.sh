#!/usr/bin/env bash
# The page's figures, this build side by side with another (BASE, a git
# revision, main unless given), in one run:
#   - the engine's ns per instruction in node against the native core, in
#     turns (ROUNDS, 5 unless given), for both builds' engines;
#   - the page from file:// in headless chromium: editor and engine ready,
#     a key's time to the marks, a key's work in a 2,000-line program, the
#     live check (page_speed.mjs, in turns);
#   - the gzipped size of telk.html.
# Builds build/web/ first (scripts/web.sh build), and BASE's page and
# engine from its own files, unpacked in a scratch folder (kept in
# build/bench-web/base-REV/ for the next run).
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/web.sh build > /dev/null
export NODE_PATH=/usr/share/nodejs

base_rev=$(git rev-parse --short "${BASE:-main}")
base="build/bench-web/base-${base_rev}"
if [ ! -f "${base}/web/telk.html" ]; then
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  git archive "${base_rev}" | tar -x -C "$scratch"
  (
    cd "$scratch"
    (cd web && npm ci --prefer-offline --no-audit --no-fund --loglevel=error > /dev/null)
    emcmake cmake -S web/engine -B build/web-engine -DCMAKE_BUILD_TYPE=Release > /dev/null
    cmake --build build/web-engine -j 6 > /dev/null
    node web/build.mjs build/web-engine/telk-engine.js build/web > /dev/null
  )
  mkdir -p "${base}"
  cp -r "$scratch/build/web" "${base}/web"
  cp "$scratch/build/web-engine/telk-engine.js" "${base}/telk-engine.js"
fi

native="build/bench-web/native_run"
mkdir -p build/bench-web
# The core alone, with the same optimisation as the engine's (-O2 over -O3
# makes no difference here), and link-time optimisation as the native build.
g++ -std=c++17 -O3 -flto=4 -DNDEBUG -I. core/*/*.cpp bench/web/native_run.cpp -o "$native"

# This engine, BASE's and the native core take turns, so that all see the
# same load; the medians are printed, and the ratios to native.
rounds="${ROUNDS:-5}"
this_rows=()
base_rows=()
native_rows=()
for ((round = 0; round < rounds; round++)); do
  this_rows+=("$(node bench/web/engine_speed.mjs build/web-engine/telk-engine.js)")
  base_rows+=("$(node bench/web/engine_speed.mjs "${base}/telk-engine.js")")
  native_rows+=("$("$native")")
done
# The median of column $1 of the rows given after it.
median() {
  local column=$1
  shift
  printf '%s\n' "$@" | awk -v c="$column" '{print $c}' | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'
}
native_ns=$(median 2 "${native_rows[@]}")
native_loop=$(median 4 "${native_rows[@]}")
for side in this base; do
  if [ "$side" = this ]; then rows=("${this_rows[@]}"); else rows=("${base_rows[@]}"); fi
  ns=$(median 2 "${rows[@]}")
  echo "engine ns/instruction, ${side} (median of ${rounds}): node ${ns} (its first batch $(median 3 "${rows[@]}")), native ${native_ns} (ratio $(echo "scale=2; ${ns} / ${native_ns}" | bc)); load us $(median 1 "${rows[@]}")"
  # BASE's engine may time only the first three figures.
  loop=$(median 5 "${rows[@]}")
  if [ -n "$loop" ]; then
    echo "  a run apart from its instructions: node $(median 4 "${rows[@]}") us, native $(median 3 "${native_rows[@]}") us; the loop alone: node ${loop}, native ${native_loop} ns/instruction (ratio $(echo "scale=2; ${loop} / ${native_loop}" | bc))"
  fi
done
# The same loop in chromium, the browser students use, for both builds.
for side in this base; do
  if [ "$side" = this ]; then engine=build/web-engine/telk-engine.js; else engine="${base}/telk-engine.js"; fi
  echo "engine in chromium, ${side}: $(node bench/web/engine_speed_chromium.mjs "$engine") (load us, ns/instruction, first batch, a run apart from its instructions us, the loop alone ns/instruction)"
done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "base: ${base_rev}"
node bench/web/page_speed.mjs "base=${base}/web" this=build/web
for side in "base=${base}/web" this=build/web; do
  dir=${side#*=}
  echo "telk.html, ${side%%=*}: $(wc -c < "${dir}/telk.html") bytes, $(gzip -9c "${dir}/telk.html" | wc -c) gzipped"
done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
