#!/usr/bin/env bash
# Times `telk-cli test` grading a class: 500 copies of a program that loops
# over its data set (examples/average.asm), 20 cases of 20 numbers each,
# 10,000 runs in all, on every core; then the same 10,000 runs as one
# `telk-cli run` process each (xargs -P on every core), the way a shell loop
# grades. Prints the wall time and runs per second of both.
#   bench/test_command.sh [JOBS]          (default: every core)
# Uses build-bench/cli/telk-cli (bench/run.sh builds it), or $TELK_CLI.
set -euo pipefail
cd "$(dirname "$0")/.."
cli="${TELK_CLI:-build-bench/cli/telk-cli}"
jobs="${1:-$(nproc)}"
programs=500
cases=20

if [ ! -x "$cli" ]; then
  echo "no $cli: build it with bench/run.sh first, or set TELK_CLI" >&2
  exit 1
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The class: 500 copies, 20 cases (bench/gradingclass.sh).
source bench/gradingclass.sh
make_class "$work" "$programs" "$cases"

runs=$((programs * cases))
"$cli" test "$work/cases.toml" "$work/class/student0.asm" > /dev/null   # must pass before it is timed

seconds() { awk -v ns="$1" 'BEGIN { printf "%.3f", ns / 1e9 }'; }
rate() { awk -v ns="$1" -v n="$runs" 'BEGIN { printf "%.0f", n / (ns / 1e9) }'; }

best=""
for attempt in 1 2 3 4 5; do
  start=$(date +%s%N)
  "$cli" test "$work/cases.toml" "$work"/class/*.asm --jobs "$jobs" > /dev/null
  ns=$(( $(date +%s%N) - start ))
  if [ -z "$best" ] || [ "$ns" -lt "$best" ]; then best=$ns; fi
done
echo "telk-cli test, $programs programs x $cases cases ($runs runs), --jobs $jobs:" \
  "best of 5 $(seconds "$best") s, $(rate "$best") runs/s"

# One process per run: the same program and data set pairs.
for ((i = 0; i < programs; i++)); do
  for ((k = 0; k < cases; k++)); do
    echo "$work/class/student$i.asm $work/case$k.dat"
  done
done > "$work/pairs"
start=$(date +%s%N)
xargs -P "$jobs" -n 2 sh -c '"$0" run "$1" --data "$2" --fill 0000 > /dev/null 2>&1' "$cli" < "$work/pairs"
ns=$(( $(date +%s%N) - start ))
echo "telk-cli run, one process per run ($runs runs), xargs -P $jobs:" \
  "$(seconds "$ns") s, $(rate "$ns") runs/s"
