#!/usr/bin/env bash
# Runs every fuzz target built in build-fuzz/ for SECONDS (default 30), all at
# once. New inputs go to build-fuzz/fuzz-work/<target>/; the committed corpus
# fuzz/corpus/<target>/ is only read. An input that crashes, leaks, hangs or
# shows undefined behaviour is copied into the corpus as a regression case
# (so the replay tests keep failing until it is mended) and the run fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"

shopt -s nullglob
targets=(build-fuzz/fuzz/fuzz_*)
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz targets in build-fuzz/fuzz/ (configure with CC=clang CXX=clang++ -DTELK_FUZZ=ON)" >&2
  exit 1
fi

declare -A pids
for binary in "${targets[@]}"; do
  [ -x "$binary" ] && [ -f "$binary" ] || continue
  name="${binary##*/fuzz_}"
  work="build-fuzz/fuzz-work/$name"
  artifacts="fuzz/artifacts/$name"
  rm -rf "$artifacts"
  mkdir -p "$work" "$artifacts"
  "$binary" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -max_len=8192 \
    -print_final_stats=1 -artifact_prefix="$artifacts/" "$work" "fuzz/corpus/$name" \
    > "build-fuzz/fuzz-$name.log" 2>&1 &
  pids[$name]=$!
done

failed=0
for name in "${!pids[@]}"; do
  log="build-fuzz/fuzz-$name.log"
  if wait "${pids[$name]}"; then
    runs="$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')"
    echo "fuzz $name: $runs runs, no findings"
    continue
  fi
  failed=1
  echo "fuzz $name: FAILED; the end of its log:" >&2
  tail -n 40 "$log" >&2
  for artifact in "fuzz/artifacts/$name"/*; do
    kept="fuzz/corpus/$name/regression-${artifact##*/}"
    cp "$artifact" "$kept"
    echo "kept $artifact as $kept: mend the fault and commit it" >&2
  done
done
exit "$failed"
