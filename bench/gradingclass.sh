# Sourced by the grading benchmarks: makes a class to grade.
#   make_class DIR PROGRAMS CASES
# DIR/class/student0.asm ... : PROGRAMS copies of examples/average.asm, as
# submissions arrive under different names; DIR/cases.toml: CASES cases of a
# count of 19 and 19 numbers, expecting their sum and average; and each
# case's numbers as a data set file DIR/caseK.dat, for runs one per process.
make_class() {
  local dir=$1 programs=$2 cases=$3 i k j n sum data word
  mkdir -p "$dir/class"
  for ((i = 0; i < programs; i++)); do
    cp examples/average.asm "$dir/class/student$i.asm"
  done
  {
    echo 'fill = "0000"'
    for ((k = 0; k < cases; k++)); do
      sum=0
      data='"0019"'
      echo 0019 > "$dir/case$k.dat"
      for ((j = 0; j < 19; j++)); do
        n=$(( (k * 37 + j * 11) % 200 ))
        sum=$((sum + n))
        printf -v word '%04d' "$n"
        data="$data, \"$word\""
        echo "$word" >> "$dir/case$k.dat"
      done
      printf '[[case]]\nname = "case %d"\ndata = [%s]\nexpect_prints = ["%04d", "%04d"]\n' \
        "$k" "$data" "$sum" $((sum / 19))
    done
  } > "$dir/cases.toml"
}
