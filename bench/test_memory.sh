#!/usr/bin/env bash
# Memory and time of `telk-cli test` on a large grading: a cases file just
# under the 1 MiB limit (14,000 cases) against 50 programs, with --json and
# --junit, measured with /usr/bin/time -v (maximum resident set size and
# elapsed time). Half the programs fail every case, so the failing-case
# texts are in the reports too.
#   bench/test_memory.sh [JOBS]          (default: every core)
# Uses build-bench/cli/telk-cli (bench/run.sh builds it), or $TELK_CLI.
set -euo pipefail
cd "$(dirname "$0")/.."
cli="${TELK_CLI:-build-bench/cli/telk-cli}"
jobs="${1:-$(nproc)}"
programs=50
cases=14000

if [ ! -x "$cli" ]; then
  echo "no $cli: build it with bench/run.sh first, or set TELK_CLI" >&2
  exit 1
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir "$work/class"
for ((i = 0; i < programs; i++)); do
  if ((i % 2 == 0)); then
    cp examples/average.asm "$work/class/s$i.asm"
  else
    cp examples/grading/sum-only.asm "$work/class/s$i.asm"
  fi
done

# Each case: two numbers and their average, left in A.
awk -v n="$cases" 'BEGIN {
  for (k = 0; k < n; k++) {
    a = k % 97; b = (k * 7) % 89
    printf "[[case]]\nname=\"%d\"\ndata=[\"0002\",\"%04d\",\"%04d\"]\nexpect_A=\"%04d\"\n", k, a, b, int((a + b) / 2)
  }
}' > "$work/cases.toml"
size=$(stat -c %s "$work/cases.toml")
if [ "$size" -ge 1048576 ]; then
  echo "the cases file is $size bytes, over the limit" >&2
  exit 1
fi

/usr/bin/time -v "$cli" test "$work/cases.toml" "$work"/class/*.asm --jobs "$jobs" --json \
  --junit "$work/junit.xml" > "$work/out.json" 2> "$work/time.txt" || true
[ -n "${TELK_BENCH_VERBOSE:-}" ] && cat "$work/time.txt" >&2
rss=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time.txt")
elapsed=$(awk -F': ' '/Elapsed \(wall clock\)/ { print $2 }' "$work/time.txt")
echo "telk-cli test, $cases cases ($size bytes) x $programs programs, --json --junit, --jobs $jobs:" \
  "$elapsed elapsed, $((rss / 1024)) MB at most resident;" \
  "JSON $(($(stat -c %s "$work/out.json") / 1048576)) MB, JUnit $(($(stat -c %s "$work/junit.xml") / 1048576)) MB"
