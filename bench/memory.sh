#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The resident memory of the program against a bare Qt window with the same controls
# (bench/BareWindow.cpp), on an X server (Xvfb) and on a Wayland compositor (headless weston),
# read the same way on both by memory.py inside a session bus of its own with AT-SPI.
# Usage: memory.sh [build folder, default build-bench]; RUNS (5) runs; VERBOSE=1 shows each.
set -euo pipefail

build=${1:-build-bench}
runs=${RUNS:-5}
here=$(dirname "$0")
program=$build/Krivkomer
bare=$build/bench/startup/bare_window

deps_purpose=bench
source "$here/../tests/e2e/desktop.sh"
temporary_logs
work=$out

require_pyatspi
for file in "$program" "$bare"; do
  [ -x "$file" ] || fail "$file is not built"
done

start_x_server 1024x768x24
start_weston headless-backend.so krivkomer-memory
# memory.py reads both displays in a session bus of its own with AT-SPI.
start_accessibility_bus
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_IM_MODULE QT_LINUX_ACCESSIBILITY_ALWAYS_ON

echo "On Xvfb $DISPLAY and on headless weston $WAYLAND_DISPLAY, each with a private session bus"
# The buses' chatter goes to a log, shown only if the run fails.
status=0
"$python" "$here/memory.py" "$runs" program="$program" bare="$bare" || status=$?
[ "$status" -eq 0 ] || cat "$work/buses.log" >&2
exit "$status"
