#!/usr/bin/env bash
# Times tallo-eval against `bc -l` on the benchmark corpora, side by side in one
# run, and prints the medians and the ratios of wall time (the goal) and of processor
# time (which a busy machine disturbs less). The runs of the two alternate, so that a
# busy moment falls on both alike, and bash times them without starting another
# process. Times are in milliseconds.
#   bench/compare_bc.sh [RUNS] [CORPUS_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-7}
corpus=${2:-build/corpus}
eval_bin=build/bin/tallo-eval
[[ -x $eval_bin ]] || scripts/build >/dev/null
command -v bc >/dev/null || { echo "bc is not installed (apt-get install bc)"; exit 2; }

# Wall time in microseconds, from bash's clock of microseconds, and processor time
# (user + system) in milliseconds, from its timing of the command, of a command
# reading a file on standard input.
times_file=$(mktemp)
trap 'rm -f "$times_file"' EXIT
time_us() {
  local file=$1 start end user sys
  shift
  local TIMEFORMAT='%3U %3S'
  start=$EPOCHREALTIME
  { time "$@" <"$file" >/dev/null 2>/dev/null; } 2>"$times_file"
  end=$EPOCHREALTIME
  read -r user sys <"$times_file"
  echo "$((10#${end/./} - 10#${start/./})) $((10#${user/./} + 10#${sys/./}))"
}

# The median of the numbers on standard input, divided by scale.
median() {
  sort -n | awk -v scale="$1" '{a[NR] = $1} END {printf "%.1f", a[int((NR + 1) / 2)] / scale}'
}

export BC_LINE_LENGTH=0
printf '%-7s %7s %10s %10s %7s   %10s %10s %7s\n' corpus lines "wall: ours" "bc -l" ratio \
  "cpu: ours" "bc -l" ratio
for name in short long; do
  file="$corpus/$name.txt"
  [[ -f $file ]] || { echo "missing $file"; exit 2; }
  ours=() theirs=()
  for ((i = 0; i < runs; i++)); do
    ours+=("$(time_us "$file" "$eval_bin")")
    theirs+=("$(time_us "$file" bc -l)")
  done
  ours_ms=$(printf '%s\n' "${ours[@]}" | cut -d' ' -f1 | median 1000)
  theirs_ms=$(printf '%s\n' "${theirs[@]}" | cut -d' ' -f1 | median 1000)
  ours_cpu=$(printf '%s\n' "${ours[@]}" | cut -d' ' -f2 | median 1)
  theirs_cpu=$(printf '%s\n' "${theirs[@]}" | cut -d' ' -f2 | median 1)
  ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.1fx", a / b; else print "-"}'; }
  printf '%-7s %7d %10s %10s %7s   %10s %10s %7s\n' "$name" "$(wc -l <"$file")" "$ours_ms" \
    "$theirs_ms" "$(ratio "$theirs_ms" "$ours_ms")" "$ours_cpu" "$theirs_cpu" \
    "$(ratio "$theirs_cpu" "$ours_cpu")"
done
