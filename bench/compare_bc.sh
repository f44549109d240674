#!/usr/bin/env bash
# Times tallo-eval against `bc -l` on the benchmark corpora, side by side in one
# run, and prints the medians and the ratio. The runs of the two alternate, so that
# a busy moment of the machine falls on both alike, and each is timed from bash's own
# clock without starting another process.
#   bench/compare_bc.sh [RUNS] [CORPUS_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-7}
corpus=${2:-../shared/corpus}
eval_bin=build/bin/tallo-eval
[[ -x $eval_bin ]] || scripts/build >/dev/null
command -v bc >/dev/null || { echo "bc is not installed (apt-get install bc)"; exit 2; }

# Wall time in microseconds of a command reading a file on standard input.
time_us() {
  local file=$1
  shift
  local start=$EPOCHREALTIME
  "$@" <"$file" >/dev/null
  local end=$EPOCHREALTIME
  echo $((${end/./} - ${start/./}))
}

# The median of the numbers on standard input, in milliseconds.
median_ms() {
  sort -n | awk '{a[NR] = $1} END {printf "%.1f", a[int((NR + 1) / 2)] / 1000}'
}

export BC_LINE_LENGTH=0
printf '%-10s %8s %14s %10s %8s\n' corpus lines "tallo-eval ms" "bc -l ms" ratio
for name in short long; do
  file="$corpus/$name.txt"
  [[ -f $file ]] || { echo "missing $file"; exit 2; }
  ours=() theirs=()
  for ((i = 0; i < runs; i++)); do
    ours+=("$(time_us "$file" "$eval_bin")")
    theirs+=("$(time_us "$file" bc -l)")
  done
  ours_ms=$(printf '%s\n' "${ours[@]}" | median_ms)
  theirs_ms=$(printf '%s\n' "${theirs[@]}" | median_ms)
  printf '%-10s %8d %14s %10s %7.1fx\n' "$name" "$(wc -l <"$file")" "$ours_ms" "$theirs_ms" \
    "$(awk -v a="$theirs_ms" -v b="$ours_ms" 'BEGIN {print a / b}')"
done
