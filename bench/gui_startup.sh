#!/usr/bin/env bash
# Start-up of the Tallo window against a bare Qt 6 dialog with 27 buttons, under Xvfb:
# time from start to the first mapped window and peak RSS, several runs each, medians and
# ratios, for Tallo with no history, with a full one (1,000 entries), with the function
# panel shown, and in German with the dark theme; then "=" on 255-character expressions
# through to the repaint of the result line, and a 255-character paste read and shown. Tallo keeps its history and settings in temporary directories here, never in the
# user's.
#   bench/gui_startup.sh [runs]        default 9 runs; BUILD=dir picks the build (default build)
# "=" needs a build configured with -DTALLO_BENCH=ON.
# Needs: xvfb, g++, pkg-config, qt6-base-dev, libx11-dev.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-9}
build=${BUILD:-build}
tallo=$build/bin/tallo
[[ -x "$tallo" ]] || { echo "gui_startup: $tallo is not built" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A full history: 1,000 entries of 40 to 70 characters, as the window writes them.
mkdir -p "$work/state-empty" "$work/state-full/tallo" "$work/config" "$work/config-panel/tallo"
printf '[window]\npanel=true\n' >"$work/config-panel/tallo/tallo.ini"
mkdir -p "$work/config-dark/tallo"
printf '[window]\ntheme=dark\n' >"$work/config-dark/tallo/tallo.ini"
awk 'BEGIN { for (i = 0; i < 1000; i++)
  printf "%d.25+2.5*(3-%d)/7+\\n%d^2-1.125*%d\t%d.5\n", i, i % 97, i % 13, i, i }' \
  >"$work/state-full/tallo/history"

# The bare dialog: what any Qt 6 program with the same keys costs. Its layout sizes the
# keys from the font before the window is mapped, as Tallo's dialog units do.
cat >"$work/bare.cpp" <<'CPP'
#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QPushButton>
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QDialog dialog;
  dialog.setWindowTitle("Bare");
  auto* grid = new QGridLayout(&dialog);
  for (int i = 0; i < 27; ++i) grid->addWidget(new QPushButton(QString::number(i)), i / 6, i % 6);
  return dialog.exec();
}
CPP

# Starts a program, reports milliseconds until its first window is mapped and, after it has
# been stopped, its peak resident set in KiB.
cat >"$work/mapwatch.cpp" <<'CPP'
#include <X11/Xlib.h>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
static double Now() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}
int main(int, char** argv) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 2;
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  const double start = Now();
  const pid_t pid = fork();
  if (pid == 0) {
    execv(argv[1], argv + 1);
    _exit(127);
  }
  XEvent event;
  do XNextEvent(display, &event); while (event.type != MapNotify);
  const double mapped = Now() - start;
  usleep(300000);  // let the first paint and its allocations happen
  kill(pid, SIGTERM);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  std::printf("%.1f %ld\n", mapped, usage.ru_maxrss);
  return 0;
}
CPP
# shellcheck disable=SC2046
g++ -O2 -std=c++20 -fPIC "$work/bare.cpp" -o "$work/bare" $(pkg-config --cflags --libs Qt6Widgets)
g++ -O2 -std=c++20 "$work/mapwatch.cpp" -o "$work/mapwatch" -lX11

cat >"$work/measure.sh" <<'SH'
#!/usr/bin/env bash
set -euo pipefail
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
: >"$WORK/tallo.txt"; : >"$WORK/full.txt"; : >"$WORK/panel.txt"; : >"$WORK/german.txt"; : >"$WORK/bare.txt"
export XDG_CONFIG_HOME=$WORK/config
"$WORK/mapwatch" "$WORK/bare" >/dev/null  # warm the caches once for both
for ((i = 0; i < RUNS; i++)); do
  XDG_STATE_HOME=$WORK/state-empty "$WORK/mapwatch" "$TALLO" >>"$WORK/tallo.txt"
  XDG_STATE_HOME=$WORK/state-full "$WORK/mapwatch" "$TALLO" >>"$WORK/full.txt"
  XDG_STATE_HOME=$WORK/state-empty XDG_CONFIG_HOME=$WORK/config-panel "$WORK/mapwatch" "$TALLO" \
    >>"$WORK/panel.txt"
  XDG_STATE_HOME=$WORK/state-empty XDG_CONFIG_HOME=$WORK/config-dark LANG=de_DE.UTF-8 \
    LC_ALL=de_DE.UTF-8 "$WORK/mapwatch" "$TALLO" >>"$WORK/german.txt"
  "$WORK/mapwatch" "$WORK/bare" >>"$WORK/bare.txt"
done
f_ms=$(cut -d' ' -f1 "$WORK/full.txt" | median)
p_ms=$(cut -d' ' -f1 "$WORK/panel.txt" | median); p_kb=$(cut -d' ' -f2 "$WORK/panel.txt" | median)
g_ms=$(cut -d' ' -f1 "$WORK/german.txt" | median)
t_ms=$(cut -d' ' -f1 "$WORK/tallo.txt" | median); b_ms=$(cut -d' ' -f1 "$WORK/bare.txt" | median)
t_kb=$(cut -d' ' -f2 "$WORK/tallo.txt" | median); b_kb=$(cut -d' ' -f2 "$WORK/bare.txt" | median)
printf 'start to first mapped window, median of %d: tallo %.1f ms, bare dialog %.1f ms, ratio %.2f (goal <= 1.10)\n' \
  "$RUNS" "$t_ms" "$b_ms" "$(echo "$t_ms / $b_ms" | bc -l)"
printf 'with a 1,000-entry history: tallo %.1f ms, ratio %.2f (goal <= 1.20)\n' \
  "$f_ms" "$(echo "$f_ms / $b_ms" | bc -l)"
printf 'with the function panel shown: tallo %.1f ms, ratio %.2f (goal <= 1.10)\n' \
  "$p_ms" "$(echo "$p_ms / $b_ms" | bc -l)"
printf 'in German with the dark theme: tallo %.1f ms, ratio %.2f (goal <= 1.10)\n' \
  "$g_ms" "$(echo "$g_ms / $b_ms" | bc -l)"
printf 'peak RSS, median of %d: tallo %.1f MiB, bare dialog %.1f MiB, difference %+.2f MiB (goal <= +3)\n' \
  "$RUNS" "$(echo "$t_kb / 1024" | bc -l)" "$(echo "$b_kb / 1024" | bc -l)" \
  "$(echo "($t_kb - $b_kb) / 1024" | bc -l)"
printf 'with the function panel shown: tallo %.1f MiB, difference %+.2f MiB (goal <= +3)\n' \
  "$(echo "$p_kb / 1024" | bc -l)" "$(echo "($p_kb - $b_kb) / 1024" | bc -l)"
if [[ -x "$EQUALS" ]]; then
  XDG_STATE_HOME=$WORK/state-full "$EQUALS" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null |
    grep -E "^BM_" || true
  echo '"=" and the paste goal: <= 2 ms (2000 us)'
else
  echo "\"=\": $EQUALS is not built (configure with -DTALLO_BENCH=ON)"
fi
SH
chmod +x "$work/measure.sh"
WORK=$work RUNS=$runs TALLO=$tallo EQUALS=$build/bin/equals_repaint_bench \
  xvfb-run -a -s "-screen 0 1024x768x24" "$work/measure.sh" 2> >(grep -v XDG_RUNTIME_DIR >&2)
