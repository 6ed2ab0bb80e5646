#!/usr/bin/env bash
# Times `telk-cli run` of a small program end to end, from process start to
# exit, over repeated runs, and its peak resident memory.
#   bench/cli_run.sh [RUNS]        (default 300)
# Uses build-bench/cli/telk-cli (bench/run.sh builds it), or $TELK_CLI.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-300}"
cli="${TELK_CLI:-build-bench/cli/telk-cli}"
program=examples/add.tlk

if [ ! -x "$cli" ]; then
  echo "no $cli: build it with bench/run.sh first, or set TELK_CLI" >&2
  exit 1
fi
# The run must work before its time means anything.
"$cli" run "$program" --fill 0000 2> /dev/null | grep -q "5 Instructions Executed"

if command -v hyperfine > /dev/null; then
  hyperfine --shell=none --warmup 20 --runs "$runs" "$cli run $program --fill 0000"
else
  start=$(date +%s%N)
  for ((i = 0; i < runs; i++)); do
    "$cli" run "$program" --fill 0000 > /dev/null 2>&1
  done
  end=$(date +%s%N)
  echo "telk-cli run $program: $(( (end - start) / runs / 1000 )) us per run (mean of $runs, shell loop)"
fi
/usr/bin/time -f "peak resident memory: %M KB" "$cli" run "$program" --fill 0000 > /dev/null 2> >(grep peak >&2)
