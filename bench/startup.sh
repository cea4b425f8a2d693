#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What a user sees of the program, measured from outside it on an X server of its own, against
# a bare Qt window with the same controls (bench/BareWindow.cpp):
# - start-up: the time from exec to the first complete paint of the main window (first_paint,
#   through the DAMAGE extension), and from the program's first X window to that paint, which
#   leaves out what every Qt program spends before it talks to the X server; the processor time
#   until then, the peak resident memory (VmHWM) at that moment, or SETTLE_MS later, and the
#   shared libraries mapped then (Qt's plugins among them);
# - the draw: the time from the key that presses "Kreslení" to the new picture on the X server
#   (key_to_paint, keys through XTEST): the first draw, which makes the canvas, apart from the
#   later ones;
# - the memory after drawing with Ymin and Ymax written 100,000 characters long.
# The two programs take turns, one pair per run; printed are the medians and the median of the
# per-pair ratios. One warm-up pair runs first on the fresh X server and is shown on its own.
# A private session bus stands in for the desktop's: without one, every Qt program starts
# dbus-launch on its way up, which costs both the same and so hides the program's own share.
# Usage: startup.sh [build folder, default build-bench]
# RUNS (15) start-up pairs; DRAW_RUNS (9) key-to-paint pairs of DRAWS (10) draws each;
# KEY (space) presses the button; LIMIT_DIGITS (100000, 0 to skip) for the memory; SETTLE_MS (0)
# to read the start-up memory later; BUS=0 to run without the session bus; VERBOSE=1 shows
# every pair. On a busy machine, `chrt -f 20 bench/startup.sh` keeps other work from
# stretching the times that both programs share, which narrows the ratios.
set -euo pipefail

build=${1:-build-bench}
runs=${RUNS:-15}
draw_runs=${DRAW_RUNS:-9}
draws=${DRAWS:-10}
key=${KEY:-space}
limit_digits=${LIMIT_DIGITS:-100000}
settle_ms=${SETTLE_MS:-0}
tools=$build/bench/startup
bare=$tools/bare_window
program=$build/Krivkomer

if ! command -v Xvfb >/dev/null; then
  echo "SKIP: Xvfb is missing (scripts/install-deps.sh installs it)"
  exit 0
fi
for file in "$tools/first_paint" "$tools/key_to_paint" "$bare" "$program"; do
  if [ ! -x "$file" ]; then
    echo "Outside benchmark: $file is not built" >&2
    exit 1
  fi
done

deps_purpose=bench
source "$(dirname "$0")/../tests/e2e/desktop.sh"
temporary_logs
work=$out
start_x_server 1024x768x24
unset QT_QPA_PLATFORM QT_SCALE_FACTOR WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS

bus="none: each program starts dbus-launch"
if [ "${BUS:-1}" != 0 ] && command -v dbus-daemon >/dev/null; then
  start_session_bus
  bus="a private session bus"
fi

# One measurement by `tool` of `program`, its figures on one line.
measure() {
  local tool=$1
  shift
  if ! "$tools/$tool" "$@" 2>>"$work/programs.log"; then
    echo "Outside benchmark: no measurement by $tool of ${*: -1}; the output:" >&2
    cat "$work/programs.log" >&2
    exit 1
  fi
}

# Pairs in turns: `pairs <file> <count> <tool> [options...]` appends one line a pair: the
# bare window's figures, then the program's.
pairs() {
  local file=$1 count=$2 tool=$3
  shift 3
  for run in $(seq "$count"); do
    local bare_line program_line
    bare_line=$(measure "$tool" "$@" "$bare")
    program_line=$(measure "$tool" "$@" "$program")
    echo "$bare_line $program_line" >>"$work/$file"
    [ -z "${VERBOSE:-}" ] || echo "  $tool $run: bare $bare_line, program $program_line"
  done
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column() { awk -v c="$2" '{ print $c }' "$work/$1" | median; }
ratio() { awk -v p="$2" -v b="$3" '{ print $p / $b }' "$work/$1" | median; }
# A row of a table: label, format, file, the bare window's column, the program's column.
row() {
  printf "  %-40s $2 $2 %8.3f\n" "$1" "$(column "$3" "$5")" "$(column "$3" "$4")" \
    "$(ratio "$3" "$5" "$4")"
}
header() {
  echo "$1"
  printf '  %-40s %10s %10s %8s\n' "" "program" "bare" "ratio"
}

# first_paint prints: ms, kB at paint, kB settled, processor ms, ms from the first window,
# shared libraries. A pair: columns 1-6, 7-12.
pairs warmup 1 first_paint --settle "$settle_ms"
pairs startup "$runs" first_paint --settle "$settle_ms"
# key_to_paint prints: first draw ms, later draws ms, VmRSS kB, VmHWM kB. A pair: 1-4, 5-8.
[ "$draw_runs" -eq 0 ] || pairs draw "$draw_runs" key_to_paint --draws "$draws" --key "$key"
if [ "$limit_digits" -gt 0 ]; then
  pairs memory 1 key_to_paint --draws 3 --key "$key" --limit-digits "$limit_digits"
fi

echo "Seen from outside, on Xvfb $DISPLAY with $bus; the program and a bare Qt window in turns."
if [ "$settle_ms" -eq 0 ]; then
  memory_column=2 # the peak at the first paint
  when="at first paint"
else
  memory_column=3
  when="$settle_ms ms later"
fi
header "Start-up, $runs pairs:"
row "time to the first complete paint (ms)" "%10.1f" startup 1 7
row "  of which from its first window (ms)" "%10.1f" startup 5 11
row "processor time until the paint (ms)" "%10.1f" startup 4 10
row "peak RSS $when (kB)" "%10.0f" startup "$memory_column" $((memory_column + 6))
row "shared libraries mapped at the paint" "%10.0f" startup 6 12
read -r -a warm <"$work/warmup"
printf '  %-40s %10.1f %10.1f   (not in the medians)\n' "the warm-up pair (ms)" \
  "${warm[6]}" "${warm[0]}"
if [ "$draw_runs" -gt 0 ]; then
  header "Key on \"Kreslení\" to the picture on the X server, $draw_runs pairs of $draws draws:"
  row "first draw, which makes the canvas (ms)" "%10.2f" draw 1 5
  row "later draws, each run's median (ms)" "%10.2f" draw 2 6
  row "resident memory after the draws (kB)" "%10.0f" draw 3 7
fi
if [ "$limit_digits" -gt 0 ]; then
  header "After 3 draws with Ymin and Ymax $limit_digits characters long, 1 pair:"
  row "resident memory, VmRSS (kB)" "%10.0f" memory 3 7
  row "peak resident memory, VmHWM (kB)" "%10.0f" memory 4 8
fi
echo "  (medians; ratio: the median of the per-pair ratios program/bare)"
