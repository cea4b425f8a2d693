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

deps_purpose=bench
source "$(dirname "$0")/../tests/e2e/desktop.sh"
temporary_logs
work=$out
start_x_server 1400x1000x24
unset QT_QPA_PLATFORM QT_SCALE_FACTOR WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
command -v dbus-daemon >/dev/null && start_session_bus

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
