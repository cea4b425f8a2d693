#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# "Zkoumat základ" seen from outside, on an X server of its own: the time from the key that
# moves the slider to the new preview over the picture on the X server (explore_key_to_paint,
# keys through XTEST, paints through DAMAGE), with 1 graph and with 1,000 graphs drawn.
# Usage: explore.sh [build folder, default build-bench]
# RUNS (5) runs of STEPS (30) steps each; the median of the runs' medians and the slowest step
# of all. VERBOSE=1 shows every run. A private session bus stands in for the desktop's.
set -euo pipefail

build=${1:-build-bench}
runs=${RUNS:-5}
steps=${STEPS:-30}
tool=$build/bench/startup/explore_key_to_paint
program=$build/Krivkomer

if ! command -v Xvfb >/dev/null; then
  echo "SKIP: Xvfb is missing (scripts/install-deps.sh installs it)"
  exit 0
fi
for file in "$tool" "$program"; do
  [ -x "$file" ] || { echo "Outside benchmark: $file is not built" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
bus_pid=""
cleanup() {
  [ -z "$bus_pid" ] || kill "$bus_pid" 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1400x1000x24 -nolisten tcp -noreset 3>"$work/display" \
  >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY
unset QT_QPA_PLATFORM QT_SCALE_FACTOR WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
if command -v dbus-daemon >/dev/null; then
  dbus-daemon --session --nofork --nosyslog --print-address=3 3>"$work/bus" \
    >"$work/bus.log" 2>&1 &
  bus_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/bus" ] && break
    sleep 0.1
  done
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
  export DBUS_SESSION_BUS_ADDRESS
fi

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "\"Zkoumat základ\": the key on the slider to the new preview on the X server ($DISPLAY)," \
  "$runs runs of $steps steps:"
printf '  %-28s %12s %12s %12s\n' "" "median (ms)" "slowest (ms)" "VmRSS (kB)"
for graphs in 1 1000; do
  : >"$work/runs"
  for run in $(seq "$runs"); do
    line=$("$tool" --graphs "$graphs" --steps "$steps" "$program" 2>>"$work/programs.log") || {
      echo "Outside benchmark: no measurement; the output:" >&2
      cat "$work/programs.log" >&2
      exit 1
    }
    echo "$line" >>"$work/runs"
    [ -z "${VERBOSE:-}" ] || echo "  $graphs graphs, run $run: $line"
  done
  printf '  %-28s %12.2f %12.2f %12.0f\n' "with $graphs graph(s) drawn" \
    "$(awk '{ print $1 }' "$work/runs" | median)" \
    "$(awk '{ print $2 }' "$work/runs" | sort -g | tail -n1)" \
    "$(awk '{ print $3 }' "$work/runs" | median)"
done
