#!/usr/bin/env bash
# Start-up of the program against a bare Qt window with the same controls, on an X server of
# its own: the time from exec to the first paint of the main window as the X server sees it
# (first_paint, through the DAMAGE extension), and the peak resident memory (VmHWM) at that
# moment, or SETTLE_MS later. The two take turns, one pair per run, after one warm-up each
# for the font caches; printed are the medians and the median of the per-pair ratios.
# Usage: startup.sh [build folder, default build-bench]
# RUNS (15) pairs; SETTLE_MS (0) to read the memory later; VERBOSE=1 shows every pair.
set -euo pipefail

build=${1:-build-bench}
runs=${RUNS:-15}
settle_ms=${SETTLE_MS:-0}
watcher=$build/bench/startup/first_paint
bare=$build/bench/startup/bare_window
program=$build/Krivkomer

if ! command -v Xvfb >/dev/null; then
  echo "SKIP: Xvfb is missing (scripts/install-deps.sh installs it)"
  exit 0
fi
for file in "$watcher" "$bare" "$program"; do
  if [ ! -x "$file" ]; then
    echo "Start-up benchmark: $file is not built" >&2
    exit 1
  fi
done

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display number nobody uses: Xvfb picks it and tells us. -noreset: the server would reset
# whenever its last client hangs up, between every two runs.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" \
  >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY
unset QT_QPA_PLATFORM QT_SCALE_FACTOR WAYLAND_DISPLAY

# One measurement: "<ms> <kB at first paint> <kB after the settle time>".
measure() {
  if ! "$watcher" --settle "$settle_ms" "$1" 2>>"$work/programs.log"; then
    echo "Start-up benchmark: no measurement of $1; its output:" >&2
    cat "$work/programs.log" >&2
    exit 1
  fi
}

measure "$bare" >/dev/null
measure "$program" >/dev/null
for run in $(seq "$runs"); do
  bare_line=$(measure "$bare")
  program_line=$(measure "$program")
  echo "$run $bare_line $program_line" >>"$work/runs"
  [ -z "${VERBOSE:-}" ] || echo "  run $run: bare $bare_line, program $program_line"
done

# Columns of runs: run, bare ms, kB, kB settled, program ms, kB, kB settled.
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column() { awk -v c="$1" '{ print $c }' "$work/runs" | median; }
ratio() { awk -v p="$1" -v b="$2" '{ print $p / $b }' "$work/runs" | median; }

if [ "$settle_ms" -eq 0 ]; then
  memory_column=3 # the peak at the first paint
  when="at first paint"
else
  memory_column=4
  when="$settle_ms ms later"
fi
echo "Start-up, $runs runs each, program and bare Qt window in turns, on Xvfb $DISPLAY:"
printf '  %-36s %10s %10s %8s\n' "" "program" "bare" "ratio"
printf '  %-36s %10.1f %10.1f %8.3f\n' "time to first paint (ms)" \
  "$(column 5)" "$(column 2)" "$(ratio 5 2)"
printf '  %-36s %10.0f %10.0f %8.3f\n' "peak RSS $when (kB)" \
  "$(column $((memory_column + 3)))" "$(column "$memory_column")" \
  "$(ratio $((memory_column + 3)) "$memory_column")"
echo "  (medians; ratio: the median of the per-pair ratios program/bare)"
