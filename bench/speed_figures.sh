#!/usr/bin/env bash
# The four speed figures of the grading and run paths, measured side by side
# in one run (after bench/run.sh has built build-bench/):
#   1. telk-cli test on 40,000 runs (400 programs x 100 cases): --jobs 1
#      against every core, and runs per second;
#   2. the grader's run of a case against Run (ns per instruction);
#   3. the continuous run against a bare switch interpreter of the same loop;
#   4. a trivial telk-cli run against /bin/true, process start to exit.
# The whole-process figures (1 and 4) run their two commands alternately
# (bench/alternate.cpp) and compare medians, so that a slow stretch of a
# shared machine does not fall on one side only. Figure 1 also shows the
# machine's own ceiling: the class cut into JOBS parts graded by JOBS
# separate `--jobs 1` processes at once, against one process grading it all.
#   bench/speed_figures.sh [JOBS]          (default: every core)
set -euo pipefail
cd "$(dirname "$0")/.."
cli="${TELK_CLI:-build-bench/cli/telk-cli}"
bench="${TELK_BENCH:-build-bench/bench/telk_bench}"
alternate="${TELK_ALTERNATE:-build-bench/bench/telk_alternate}"
jobs="${1:-$(nproc)}"
programs=400
cases=100
for tool in "$cli" "$bench" "$alternate"; do
  [ -x "$tool" ] || { echo "no $tool: build it with bench/run.sh first" >&2; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The class: 400 copies, 100 cases (bench/gradingclass.sh).
source bench/gradingclass.sh
make_class "$work" "$programs" "$cases"
runs=$((programs * cases))
"$cli" test "$work/cases.toml" "$work/class/student0.asm" > /dev/null   # must pass before it is timed

class=("$work"/class/*.asm)
read -r one all ratio < <("$alternate" 15 "$cli" test "$work/cases.toml" "${class[@]}" --jobs 1 -- \
  "$cli" test "$work/cases.toml" "${class[@]}" --jobs "$jobs")
awk -v one="$one" -v all="$all" -v n="$runs" -v jobs="$jobs" 'BEGIN {
  printf "1. telk-cli test, %d runs: --jobs 1 %.1f ms (%.0f runs/s), --jobs %d %.1f ms (%.0f runs/s): %.1fx\n",
         n, one, n / (one / 1e3), jobs, all, n / (all / 1e3), one / all }'

# The ceiling: JOBS processes of --jobs 1 at once, each on its share.
parts_at_once() {
  local start k
  start=$(date +%s%N)
  for ((k = 0; k < jobs; k++)); do
    "$cli" test "$work/cases.toml" "${class[@]:$((k * programs / jobs)):$(((k + 1) * programs / jobs - k * programs / jobs))}" \
      --jobs 1 > /dev/null &
  done
  wait
  echo $(( ($(date +%s%N) - start) / 1000 ))
}
ceiling=()
for attempt in 1 2 3 4 5; do ceiling+=("$(parts_at_once)"); done
awk -v one="$one" -v jobs="$jobs" -v list="${ceiling[*]}" 'BEGIN {
  n = split(list, t, " "); for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (t[j] < t[i]) { x = t[i]; t[i] = t[j]; t[j] = x }
  med = t[int((n + 1) / 2)] / 1e3
  printf "   the ceiling: %d processes of --jobs 1 at once, each on its share, %.1f ms: %.1fx\n", jobs, med, one / med }'

# Pinned to one core, as bench/run.sh pins the benchmarks: unpinned, the
# three may land on cores that run at different speeds at the time.
pin=()
if command -v taskset > /dev/null; then pin=(taskset -c "${TELK_BENCH_CPU:-1}"); fi
# Their repetitions interleaved at random, so that a slow spell of the
# core falls on all three alike.
"${pin[@]}" "$bench" --benchmark_filter='BM_(BareSwitch|RunToHalt|GraderRun)ToLimit' --benchmark_repetitions=15 \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true 2> /dev/null | awk '
  /_median/ { for (i = 1; i <= NF; i++) if ($i ~ /^per_instruction=/) { v = $i; sub(/per_instruction=/, "", v); sub(/ns/, "", v); t[$1] = v } }
  END {
    bare = t["BM_BareSwitchToLimit_median"]; run = t["BM_RunToHaltToLimit_median"]; grade = t["BM_GraderRunToLimit_median"]
    printf "2. grader run %.2f ns/instruction, Run %.2f ns/instruction: %.2fx\n", grade, run, grade / run
    printf "3. Run %.2f ns/instruction, bare switch %.2f ns/instruction: %.2fx\n", run, bare, run / bare
  }'

read -r run true ratio < <("$alternate" 1000 "$cli" run examples/add.tlk --fill 0000 -- /bin/true)
echo "4. telk-cli run add.tlk $run ms, /bin/true $true ms: ${ratio}x"
