#!/usr/bin/env bash
# Times tallo-eval reading the same input through a pipe and from a file, the runs of
# the two alternating, and prints the median wall times in milliseconds and their
# ratio, which should stay near 1: a pipe hands over a few KiB a read, a file a
# whole chunk. Then the peak memory for the long line, with GNU time if installed.
#   bench/eval_pipe_vs_file.sh [RUNS]    default 5; BUILD=dir picks the build (default build)
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-5}
eval_bin=${BUILD:-build}/bin/tallo-eval
[[ -x $eval_bin ]] || { echo "eval_pipe_vs_file: $eval_bin is not built" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One line of 80 million digits; two million short lines.
head -c 80000000 /dev/zero | tr '\0' 1 >"$work/long-line.txt"
seq 2000000 | sed 's/$/*2+1/' >"$work/many-lines.txt"

# Wall time in milliseconds, from bash's own clock.
time_file() {
  local TIMEFORMAT=%3R t
  t=$({ time "$eval_bin" <"$1" >/dev/null 2>&1; } 2>&1)
  echo "$((10#${t/./}))"
}
time_pipe() {
  local TIMEFORMAT=%3R t
  t=$({ time cat "$1" | "$eval_bin" >/dev/null 2>&1; } 2>&1)
  echo "$((10#${t/./}))"
}
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

printf '%-11s %10s %10s %7s\n' input "file ms" "pipe ms" ratio
for name in long-line many-lines; do
  file=$work/$name.txt
  from_file=() through_pipe=()
  for ((i = 0; i < runs; i++)); do
    from_file+=("$(time_file "$file")")
    through_pipe+=("$(time_pipe "$file")")
  done
  f=$(printf '%s\n' "${from_file[@]}" | median)
  p=$(printf '%s\n' "${through_pipe[@]}" | median)
  printf '%-11s %10s %10s %7s\n' "$name" "$f" "$p" \
    "$(awk -v a="$p" -v b="$f" 'BEGIN {printf "%.2f", (b > 0 ? a / b : 0)}')"
done

if [[ -x /usr/bin/time ]]; then
  kib=$(/usr/bin/time -f %M "$eval_bin" <"$work/long-line.txt" 2>&1 >/dev/null | tail -1)
  echo "peak memory for the 80 MB line: $((kib / 1024)) MiB" \
    "($(awk -v k="$kib" 'BEGIN {printf "%.1f", k * 1024 / 80000000}') times the line)"
fi
