#!/usr/bin/env bash
# Times tallo-eval --radians against `bc -l` on the function corpus (build/corpus/
# functions.txt, and functions.bc in bc's names at scale=20), in one run, and checks that
# the results agree to the 10th decimal wherever bc's own digits are right: bc truncates
# at each step of its 20 digits, so a result of ours that differs from bc's by more than
# 1e-9 after rounding both to 10 decimals is a fault of one of us, which is counted.
#   bench/compare_bc_functions.sh [RUNS] [CORPUS_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-5}
corpus=${2:-build/corpus}
eval_bin=build/bin/tallo-eval
command -v bc >/dev/null || { echo "bc is not installed (apt-get install bc)"; exit 2; }
ours_in="$corpus/functions.txt" bc_in="$corpus/functions.bc"
[[ -f $ours_in && -f $bc_in ]] || { echo "missing $ours_in or $bc_in"; exit 2; }
export BC_LINE_LENGTH=0

ours_out=$(mktemp) bc_out=$(mktemp)
trap 'rm -f "$ours_out" "$bc_out"' EXIT
"$eval_bin" --radians <"$ours_in" >"$ours_out"
bc -l <"$bc_in" >"$bc_out"
# Both rounded to 10 decimals; a difference of one in the last place is bc's truncation.
paste -d' ' "$ours_out" "$bc_out" | awk '
  { d = $1 - $2; if (d < 0) d = -d; n++
    if (d > 1.5e-10 * (1 + ($2 < 0 ? -$2 : $2)) ) { bad++; if (bad <= 5) print "differs: line " NR ": " $1 " vs bc " $2 } }
  END { printf "%d lines compared, %d differ beyond the 10th decimal\n", n, bad }'

median() { sort -n | awk '{a[NR] = $1} END {printf "%.1f", a[int((NR + 1) / 2)]}'; }
ours=() theirs=()
for ((i = 0; i < runs; i++)); do
  start=$EPOCHREALTIME; "$eval_bin" --radians <"$ours_in" >/dev/null; end=$EPOCHREALTIME
  ours+=("$(((10#${end/./} - 10#${start/./}) / 1000))")
  start=$EPOCHREALTIME; bc -l <"$bc_in" >/dev/null; end=$EPOCHREALTIME
  theirs+=("$(((10#${end/./} - 10#${start/./}) / 1000))")
done
ours_ms=$(printf '%s\n' "${ours[@]}" | median)
theirs_ms=$(printf '%s\n' "${theirs[@]}" | median)
awk -v a="$ours_ms" -v b="$theirs_ms" -v n="$(wc -l <"$ours_in")" 'BEGIN {
  printf "functions: %d lines, tallo-eval %.1f ms, bc -l %.1f ms, %.1fx\n", n, a, b, b / a }'
