#!/usr/bin/env bash
# Compares two telk-cli builds byte for byte: every example (asm, load, run
# with --json, --trace and --memory) and COUNT random programs (machine code,
# and assembly made of random statements), run with and without a data set.
# Usage: bench/compare_cli.sh OLD_TELK_CLI NEW_TELK_CLI [COUNT [SEED]]
# Exits 1 and names the first differing case when any output, error output
# or exit status differs.
set -uo pipefail
old=$1
new=$2
count=${3:-3000}
seed=${4:-1}
root="$(cd "$(dirname "$0")/.." && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

differ=0
cases=0

# Runs both builds with the same arguments and input; records a difference.
compare() {
    local input=$1
    shift
    "$old" "$@" < "$input" > "$work/old.out" 2> "$work/old.err"
    echo "status $?" >> "$work/old.err"
    "$new" "$@" < "$input" > "$work/new.out" 2> "$work/new.err"
    echo "status $?" >> "$work/new.err"
    cases=$((cases + 1))
    if ! cmp -s "$work/old.out" "$work/new.out" || ! cmp -s "$work/old.err" "$work/new.err"; then
        differ=$((differ + 1))
        if [ "$differ" -le 5 ]; then
            echo "DIFFERENT: $* (input $input)"
            diff "$work/old.out" "$work/new.out" | head -5
            diff "$work/old.err" "$work/new.err" | head -5
            mkdir -p "$work/../compare-failures"
            cp "${@: -1}" "$work/../compare-failures/" 2> /dev/null
        fi
    fi
}

printf '0005\n-012\n0100\n9999\n' > "$work/stdin"
printf '0003\n0004\n-007\n12\n0042\nabcd\n' > "$work/data"

for program in "$root"/examples/*.tlk "$root"/examples/*.asm; do
    compare "$work/stdin" asm "$program"
    compare "$work/stdin" load "$program" --fill 0000
    for data in "" "$root"/examples/*.dat; do
        extra=()
        [ -n "$data" ] && extra=(--data "$data")
        compare "$work/stdin" run "$program" --fill 0000 --json "${extra[@]}"
        compare "$work/stdin" run "$program" --fill 0000 --trace --memory "${extra[@]}"
    done
done

# Random programs from a fixed seed: mostly the fifteen operation codes with
# random addresses, now and then any word, a bad line or a missing end.
python3 - "$work" "$count" "$seed" <<'PY'
import random, sys
work, count, seed = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
rng = random.Random(seed)
codes = [0, 12, 16, 20, 21, 14, 15, 24, 25, 36, 37, 75, 50, 65, 66]
mnemonics = ["LDA", "LDQ", "STA", "STQ", "IAD", "ISB", "IMU", "IDV", "AZJ", "AMJ",
             "UNJ", "NOP", "RDI", "PRI", "HLT", "BSS", "DEC", "XYZ"]
def word():
    r = rng.random()
    if r < 0.75:
        return "%02d%02d" % (rng.choice(codes), rng.randrange(100))
    if r < 0.95:
        v = rng.randrange(-999, 10000)
        return ("-%03d" % -v) if v < 0 else "%04d" % v
    return rng.choice(["12 4", "abcd", "", "-0", "99", "7"])
for n in range(count):
    lines = [word() + (" remark" if rng.random() < 0.1 else "") for _ in range(rng.randrange(1, 40))]
    if rng.random() < 0.9:
        lines.append("99%02d" % rng.randrange(0, len(lines)))
    with open("%s/p%d.tlk" % (work, n), "w") as f:
        f.write("\n".join(lines) + "\n")
    if n % 3 == 0:
        labels = ["A%d" % k for k in range(8)]
        src = []
        for k in range(rng.randrange(1, 30)):
            label = rng.choice(labels) if rng.random() < 0.3 else ""
            op = rng.choice(mnemonics)
            if op == "DEC":
                operand = "%04d" % rng.randrange(0, 10000)
            elif op == "BSS":
                operand = "%04d" % rng.randrange(0, 4)
            else:
                operand = rng.choice(labels)
            src.append("%-4s %s %-4s" % (label, op, operand))
        src.append("     END A0")
        with open("%s/a%d.asm" % (work, n), "w") as f:
            f.write("\n".join(src) + "\n")
PY

for ((n = 0; n < count; ++n)); do
    p="$work/p$n.tlk"
    compare "$work/stdin" run "$p" --fill 0000 --json
    compare "$work/stdin" run "$p" --fill 0000 --trace
    if [ $((n % 10)) -eq 0 ]; then
        compare "$work/stdin" run "$p" --fill 0000 --json --data "$work/data"
        compare "$work/stdin" load "$p" --fill 0000
    fi
    a="$work/a$n.asm"
    if [ -f "$a" ]; then
        compare "$work/stdin" asm "$a"
        compare "$work/stdin" run "$a" --fill 0000 --json
    fi
done

echo "$cases cases, $differ different"
[ "$differ" -eq 0 ]
