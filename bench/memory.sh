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
python=/usr/bin/python3 # Debian's own, which holds pyatspi, whatever else is on the PATH
program=$build/Krivkomer
bare=$build/bench/startup/bare_window

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

for tool in Xvfb weston dbus-run-session /usr/libexec/at-spi-bus-launcher "$python"; do
  command -v "$tool" >/dev/null ||
    fail "$tool is missing (scripts/install-deps.sh bench installs it)"
done
"$python" -c 'import pyatspi' 2>/dev/null ||
  fail "pyatspi is missing (scripts/install-deps.sh bench installs python3-pyatspi)"
for file in "$program" "$bare"; do
  [ -x "$file" ] || fail "$file is not built"
done

work=$(mktemp -d)
chmod 700 "$work" # Wayland wants its runtime folder private
xvfb_pid=""
weston_pid=""
cleanup() {
  [ -z "$weston_pid" ] || kill "$weston_pid" 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display number nobody uses: Xvfb picks it and tells us.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" \
  >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export XDG_RUNTIME_DIR=$work WAYLAND_DISPLAY=krivkomer-memory
weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 --no-config \
  --idle-time=0 --socket="$WAYLAND_DISPLAY" >"$work/weston.log" 2>&1 &
weston_pid=$!
deadline=$((SECONDS + 20))
until [ -s "$work/display" ] && [ -S "$work/$WAYLAND_DISPLAY" ]; do
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  kill -0 "$weston_pid" 2>/dev/null || fail "weston did not start: $(cat "$work/weston.log")"
  [ "$SECONDS" -lt "$deadline" ] || fail "Xvfb or weston did not start in time"
  sleep 0.1
done
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_IM_MODULE QT_LINUX_ACCESSIBILITY_ALWAYS_ON

echo "On Xvfb $DISPLAY and on headless weston $WAYLAND_DISPLAY, each with a private session bus"
# The buses' chatter goes to a log, shown only if the run fails; AT-SPI's registry greets on
# our output.
status=0
dbus-run-session -- "$python" "$here/memory.py" "$runs" program="$program" bare="$bare" \
  2>"$work/buses.log" | grep --line-buffered -v '^SpiRegistry daemon is running' || status=$?
[ "$status" -eq 0 ] || cat "$work/buses.log" >&2
exit "$status"
