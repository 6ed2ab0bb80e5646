#!/usr/bin/env bash
# Writes every stored expected output again from the build's telk-cli, or
# with --check compares them and fails on the first stored output that
# differs from what the build gives (the test suite runs it so).
#
#   scripts/expected.sh [--check] [--cli PATH]
#
# The stored outputs, each made as its test makes it:
#   examples/expected/                 the run output (or, for a program that
#                                      does not assemble, the listing) of each
#                                      example in examples/catalog.txt: memory
#                                      filled with 0000, its data set, its
#                                      keyboard answers
#   tests/assembler/golden/NAME.lst    the listing of NAME.asm, exactly
#                                      (CRLF line ends)
#   examples/grading/running-sum/      report.json, report.csv, report.html
#                                      and feedback/ of the graded example
#   desktop/resources/help/            the run outputs and load reports that
#                                      follow the help pages' sample programs
# A stored output that nothing makes (an expected file no catalog row
# names, a listing without its source) fails the check too.
#
# PATH defaults to build/cli/telk-cli (scripts/build.sh builds it).
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cli="$root/build/cli/telk-cli"
check=0
while [ $# -gt 0 ]; do
  case "$1" in
    --check) check=1 ;;
    --cli) shift; cli="${1:-}" ;;
    *) echo "usage: $0 [--check] [--cli PATH]" >&2; exit 2 ;;
  esac
  shift
done
if [ ! -x "$cli" ]; then
  echo "no telk-cli at $cli (build it with scripts/build.sh)" >&2
  exit 2
fi

made="$(mktemp -d "${TMPDIR:-/tmp}/telk-expected.XXXXXX")" || exit 2
trap 'rm -rf "$made"' EXIT
failed=0

fail() {
  echo "$1" >&2
  failed=1
}

# Puts the freshly made file $1 in place of the stored $2, or compares them.
settle() {
  local fresh="$1" stored="$2" name="${2#"$root"/}"
  if [ "$check" -eq 1 ]; then
    if [ ! -f "$stored" ]; then
      fail "$name: missing (scripts/expected.sh writes it)"
    elif ! cmp -s "$fresh" "$stored"; then
      fail "$name: differs from what the build gives (scripts/expected.sh writes it again):"
      diff -u --label "$name (stored)" --label "$name (build)" "$stored" "$fresh" | head -n 20 >&2
    fi
  elif ! cmp -s "$fresh" "$stored" 2>/dev/null; then
    if ! cp "$fresh" "$stored"; then
      fail "$name: could not be written"
    else
      echo "wrote $name"
    fi
  fi
}

trim() {
  local text="$1"
  text="${text#"${text%%[! ]*}"}"
  printf '%s' "${text%"${text##*[! ]}"}"
}

# The examples of the catalog: file | data set | keyboard answers | expected | title.
examples="$root/examples"
named=()
while IFS='|' read -r file data answers expected _; do
  file="$(trim "$file")"
  case "$file" in '' | '#'*) continue ;; esac
  data="$(trim "$data")"
  expected="$(trim "$expected")"
  named+=("$expected")
  fresh="$made/$(echo "$expected" | tr '/' '_')"
  input=""
  for answer in $answers; do input+="$answer"$'\n'; done
  if [[ "$expected" == *.lst ]]; then
    (cd "$examples" && "$cli" asm "$file" > "$fresh" 2> /dev/null)
  else
    options=(run "$file" --fill 0000)
    [ -n "$data" ] && options+=(--data "$data")
    (cd "$examples" && printf '%s' "$input" | "$cli" "${options[@]}" > "$fresh" 2> /dev/null)
  fi
  status=$?
  # A listing example does not assemble (1); a run ends with a halt (0).
  if { [[ "$expected" == *.lst ]] && [ "$status" -ne 1 ]; } || { [[ "$expected" != *.lst ]] && [ "$status" -ne 0 ]; }; then
    fail "examples/$file: telk-cli ended with status $status"
    continue
  fi
  settle "$fresh" "$examples/$expected"
done < "$examples/catalog.txt"
for stored in "$examples"/expected/*; do
  name="expected/${stored##*/}"
  [[ " ${named[*]} " == *" $name "* ]] || fail "examples/$name: no row of examples/catalog.txt makes it"
done

# The golden listings: the listing exactly, each line ended by CR LF.
golden="$root/tests/assembler/golden"
for source in "$golden"/*.asm; do
  base="${source%.asm}"
  fresh="$made/golden-${base##*/}.lst"
  "$cli" asm "$source" 2> /dev/null | sed 's/$/\r/' > "$fresh"
  settle "$fresh" "$base.lst"
done
for listing in "$golden"/*.lst; do
  [ -f "${listing%.lst}.asm" ] || fail "${listing#"$root"/}: no source beside it"
done

# The graded example's reports and feedback files, made in its folder as its
# README says.
assignment="$root/examples/grading/running-sum"
submissions=(running-sum.asm copied.asm sum-at-end.asm no-exit.asm typo.asm by-hand.tlk running_sum.asm)
mkdir -p "$made/feedback"
(cd "$assignment" && "$cli" test running-sum.toml "${submissions[@]}" --roster roster.csv \
  --reference teacher/solution.asm --feedback-dir "$made/feedback" \
  --csv "$made/report.csv" --html "$made/report.html" --json > "$made/report.json" 2> /dev/null)
status=$?
if [ "$status" -ne 1 ]; then
  fail "examples/grading/running-sum: telk-cli test ended with status $status, not 1 (some fail)"
else
  for report in report.json report.csv report.html; do
    settle "$made/$report" "$assignment/$report"
  done
  for feedback in "$made"/feedback/*; do
    settle "$feedback" "$assignment/feedback/${feedback##*/}"
  done
  for stored in "$assignment"/feedback/*; do
    [ -f "$made/feedback/${stored##*/}" ] || fail "${stored#"$root"/}: no program of the example makes it"
  done
fi

# The help pages' samples: each <pre class="output"> (the run's output) and
# <pre class="load"> (the load report) after a program written again from
# that program, its data set (<pre class="dat">) and its data-input
# answers, as the help pages' test runs them; the rest of each page stays
# as it is. A <pre class="listing"> holds chosen lines of a listing, which
# the test checks and no build can write.
help="$root/desktop/resources/help"
mkdir -p "$made/help"
if ! python3 - "$cli" "$help" "$made/help" <<'PY'
import os, re, subprocess, sys, tempfile

cli, pages, out = sys.argv[1:4]
block = re.compile(r'<pre class="(\w+)"(?: data-input="([^"]*)")?>([\s\S]*?)</pre>')
entities = [("&lt;", "<"), ("&gt;", ">"), ("&quot;", '"'), ("&nbsp;", " "), ("&amp;", "&")]

def plain(text):
    for entity, char in entities:
        text = text.replace(entity, char)
    return text[1:] if text.startswith("\n") else text

def escaped(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")

def telk(args, answers=""):
    done = subprocess.run([cli] + args, input=answers.encode("latin-1"), capture_output=True, timeout=60)
    return done.stdout.decode("latin-1")

with tempfile.TemporaryDirectory() as work:
    for name in sorted(os.listdir(pages)):
        if not name.endswith(".html"):
            continue
        page = open(os.path.join(pages, name), encoding="utf-8").read()
        program, data = None, None
        def sample(match):
            global program, data
            kind, answers, text = match.group(1), match.group(2) or "", match.group(3)
            if kind in ("asm", "tlk"):
                program = os.path.join(work, "sample." + kind)
                open(program, "w", encoding="latin-1").write(plain(text))
                data = None
            elif kind == "dat":
                data = os.path.join(work, "sample.dat")
                open(data, "w", encoding="latin-1").write(plain(text))
            elif kind in ("output", "load") and program is not None:
                if kind == "output":
                    args = ["run", program, "--fill", "0000"] + (["--data", data] if data else [])
                    made = telk(args, "".join(a + "\n" for a in answers.split()))
                else:
                    made = telk(["load", program, "--fill", "0000"]).split("\n\n")[0] + "\n"
                lead = "\n" if text.startswith("\n") else ""
                return match.group(0).replace(">" + text + "</pre>", ">" + lead + escaped(made) + "</pre>")
            return match.group(0)
        open(os.path.join(out, name), "w", encoding="utf-8").write(block.sub(sample, page))
PY
then
  fail "desktop/resources/help: the samples could not be made"
fi
for page in "$made"/help/*.html; do
  settle "$page" "$help/${page##*/}"
done

exit "$failed"
