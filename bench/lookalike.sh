#!/usr/bin/env bash
# The look-alike check in a whole grading: telk-cli test on classes of
# 1,000, 10,000 and 100,000 machine-code programs built as
# bench/lookalikeclass.h builds them (every two differ in at least three
# words; every thousandth is handed in as a copy and as a near copy too),
# one case each. For each size: the wall time with --jobs 1 and on every
# core (best of 3), and a check that the output is byte for byte the same
# whatever --jobs is. The check's own share is BM_FindLookAlikes in
# telk_bench.
#   bench/lookalike.sh [SIZES...]     (after a build; TELK_CLI picks the binary)
set -euo pipefail
cd "$(dirname "$0")/.."
cli="${TELK_CLI:-build-bench/cli/telk-cli}"
[ -x "$cli" ] || cli=build/cli/telk-cli
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1000 10000 100000)
jobs=$(nproc)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

make_class() {
  python3 - "$1" "$2" <<'PY'
import os, sys
folder, count = sys.argv[1], int(sys.argv[2])
os.makedirs(folder, exist_ok=True)
program = ["1205", "1406", "2007", "6607", "0000", "0012", "-003"] + ["0000"] * 13
def write(name, words):
    with open(os.path.join(folder, name), "w") as f:
        f.write("\n".join(words + ["9900"]) + "\n")
for i in range(count):
    d0, d1, d2 = i % 90, i // 90 % 90, i // 8100
    spelt = [d0 * 100 + d1, d1 * 100 + d2, d2 * 100 + d0, d0 * 100 + d2, d1 * 100 + d0]
    words = program + ["%04d" % w for w in spelt]
    write("p%d" % i, words)
    if i % 1000 == 0:
        write("c%d" % i, words)
        write("n%d" % i, words[:10] + ["0001"] + words[11:])
PY
}

best_of_3() {
  local best="" t
  for _ in 1 2 3; do
    local start end
    start=$(date +%s.%N)
    (cd "$work/class" && "$OLDPWD/$cli" test ../cases.toml $(ls) --jobs "$1" > "$work/out.$1") || [ $? -eq 1 ]
    end=$(date +%s.%N)
    t=$(echo "$end - $start" | bc)
    if [ -z "$best" ] || [ "$(echo "$t < $best" | bc)" = 1 ]; then best=$t; fi
  done
  printf '%.3f' "$best"
}

printf '[[case]]\nname = "adds"\nexpect_prints = ["0009"]\n' > "$work/cases.toml"
printf '| programs | --jobs 1 | --jobs %s | near pairs | same groups | output the same for every --jobs |\n|---|---|---|---|---|---|\n' "$jobs"
for n in "${sizes[@]}"; do
  rm -rf "$work/class"
  make_class "$work/class" "$n"
  one=$(best_of_3 1)
  all=$(best_of_3 "$jobs")
  (cd "$work/class" && "$OLDPWD/$cli" test ../cases.toml $(ls) --jobs 4 > "$work/out.4") || true
  same=yes
  cmp -s "$work/out.1" "$work/out.$jobs" && cmp -s "$work/out.1" "$work/out.4" || same=no
  printf '| %s | %s s | %s s | %s | %s | %s |\n' "$(ls "$work/class" | wc -l)" "$one" "$all" \
    "$(grep -c '^near: ' "$work/out.1" || true)" "$(grep -c '^same loaded words: ' "$work/out.1" || true)" "$same"
done
