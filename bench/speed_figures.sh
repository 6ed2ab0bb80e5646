#!/usr/bin/env bash
# The four speed figures of the grading and run paths, measured side by side
# in one run (after bench/run.sh has built build-bench/):
#   1. telk-cli test on 40,000 runs (400 programs x 100 cases): --jobs 1
#      against every core, and runs per second;
#   2. the grader's run of a case against Run (ns per instruction);
#   3. the continuous run against a bare switch interpreter of the same loop;
#   4. a trivial telk-cli run against /bin/true, process start to exit.
#   bench/speed_figures.sh [JOBS]          (default: every core)
set -euo pipefail
cd "$(dirname "$0")/.."
cli="${TELK_CLI:-build-bench/cli/telk-cli}"
bench="${TELK_BENCH:-build-bench/bench/telk_bench}"
jobs="${1:-$(nproc)}"
programs=400
cases=100
for tool in "$cli" "$bench"; do
  [ -x "$tool" ] || { echo "no $tool: build it with bench/run.sh first" >&2; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The class: 400 copies, 100 cases (bench/gradingclass.sh).
source bench/gradingclass.sh
make_class "$work" "$programs" "$cases"
runs=$((programs * cases))
"$cli" test "$work/cases.toml" "$work/class/student0.asm" > /dev/null   # must pass before it is timed

best_of() {  # best wall time in ns of 3 runs of the command
  local best="" start ns
  for attempt in 1 2 3; do
    start=$(date +%s%N)
    "$@" > /dev/null
    ns=$(( $(date +%s%N) - start ))
    if [ -z "$best" ] || [ "$ns" -lt "$best" ]; then best=$ns; fi
  done
  echo "$best"
}
one=$(best_of "$cli" test "$work/cases.toml" "$work"/class/*.asm --jobs 1)
all=$(best_of "$cli" test "$work/cases.toml" "$work"/class/*.asm --jobs "$jobs")
awk -v one="$one" -v all="$all" -v n="$runs" -v jobs="$jobs" 'BEGIN {
  printf "1. telk-cli test, %d runs: --jobs 1 %.3f s (%.0f runs/s), --jobs %d %.3f s (%.0f runs/s): %.1fx\n",
         n, one / 1e9, n / (one / 1e9), jobs, all / 1e9, n / (all / 1e9), one / all }'

"$bench" --benchmark_filter='BM_(BareSwitch|RunToHalt|GraderRun)ToLimit' --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true 2> /dev/null | awk '
  /_median/ { for (i = 1; i <= NF; i++) if ($i ~ /^per_instruction=/) { v = $i; sub(/per_instruction=/, "", v); sub(/ns/, "", v); t[$1] = v } }
  END {
    bare = t["BM_BareSwitchToLimit_median"]; run = t["BM_RunToHaltToLimit_median"]; grade = t["BM_GraderRunToLimit_median"]
    printf "2. grader run %.2f ns/instruction, Run %.2f ns/instruction: %.2fx\n", grade, run, grade / run
    printf "3. Run %.2f ns/instruction, bare switch %.2f ns/instruction: %.2fx\n", run, bare, run / bare
  }'

hyperfine --shell=none --warmup 30 --runs 500 --export-json "$work/start.json" \
  "$cli run examples/add.tlk --fill 0000" "/bin/true" > /dev/null 2>&1
python3 - "$work/start.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))["results"]
cli, true = r[0]["mean"] * 1e3, r[1]["mean"] * 1e3
print("4. telk-cli run add.tlk %.3f ms, /bin/true %.3f ms: %.2fx" % (cli, true, cli / true))
PY
