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

# The class: copies under different names, as submissions arrive.
mkdir "$work/class"
for ((i = 0; i < programs; i++)); do
  cp examples/average.asm "$work/class/student$i.asm"
done

# 20 cases: a count of 19, then 19 numbers; the expected sum and average.
{
  echo 'fill = "0000"'
  for ((k = 0; k < cases; k++)); do
    sum=0
    data='"0019"'
    : > "$work/case$k.dat"
    echo 0019 >> "$work/case$k.dat"
    for ((j = 0; j < 19; j++)); do
      n=$(( (k * 37 + j * 11) % 200 ))
      sum=$((sum + n))
      printf -v word '%04d' "$n"
      data="$data, \"$word\""
      echo "$word" >> "$work/case$k.dat"
    done
    printf '[[case]]\nname = "case %d"\ndata = [%s]\nexpect_prints = ["%04d", "%04d"]\n' \
      "$k" "$data" "$sum" $((sum / 19))
  done
} > "$work/cases.toml"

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
