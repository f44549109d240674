#!/usr/bin/env bash
# Times tallo-eval against `bc -l` on the benchmark corpora, side by side in one
# run, and prints the medians and the ratio.
#   bench/compare_bc.sh [RUNS] [CORPUS_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-7}
corpus=${2:-../shared/corpus}
eval_bin=build/bin/tallo-eval
[[ -x $eval_bin ]] || scripts/build >/dev/null
command -v bc >/dev/null || { echo "bc is not installed (apt-get install bc)"; exit 2; }

# Median wall time in milliseconds of a command reading a file on standard input.
median_ms() {
  local file=$1
  shift
  local times=()
  for ((i = 0; i < runs; i++)); do
    local start end
    start=$(date +%s%N)
    "$@" <"$file" >/dev/null
    end=$(date +%s%N)
    times+=($(((end - start) / 1000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR] = $1} END {printf "%.1f", a[int((NR + 1) / 2)] / 1000}'
}

export BC_LINE_LENGTH=0
printf '%-10s %8s %14s %10s %8s\n' corpus lines "tallo-eval ms" "bc -l ms" ratio
for name in short long; do
  file="$corpus/$name.txt"
  [[ -f $file ]] || { echo "missing $file"; exit 2; }
  ours=$(median_ms "$file" "$eval_bin")
  theirs=$(median_ms "$file" bc -l)
  printf '%-10s %8d %14s %10s %7.1fx\n' "$name" "$(wc -l <"$file")" "$ours" "$theirs" \
    "$(awk -v a="$theirs" -v b="$ours" 'BEGIN {print a / b}')"
done
