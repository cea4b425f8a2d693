#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a Qt program with Qt's accessibility switched on, as it is under a screen reader: on an X
# server of its own (Xvfb) with a window manager, which activates the windows, in a session bus
# of its own with Debian's AT-SPI. Only then does Qt hand its accessibility events on, to the bus
# or to a test's update handler; on the offscreen platform it never does. Its status is the
# program's.
# Usage: run_with_accessibility_bus.sh <folder for logs> <program> [its arguments...]
set -euo pipefail

out=$1
shift

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# All come with scripts/install-deps.sh: a missing one is a failure, not a skip.
for tool in Xvfb xprop openbox dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done
mkdir -p "$out"

display_file=$(mktemp)
xvfb_pid=""
wm_pid=""
cleanup() {
  [ -z "$wm_pid" ] || kill "$wm_pid" 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -f "$display_file"
}
trap cleanup EXIT

# A display number that nobody uses: Xvfb picks it and tells us.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" >"$out/xvfb.log" 2>&1 &
xvfb_pid=$!
deadline=$((SECONDS + 20))
until [ -s "$display_file" ]; do
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start; its log: $(cat "$out/xvfb.log")"
  [ "$SECONDS" -lt "$deadline" ] || fail "Xvfb chose no display in time"
  sleep 0.1
done

export DISPLAY=":$(head -n1 "$display_file")"

openbox --sm-disable >"$out/openbox.log" 2>&1 &
wm_pid=$!
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  kill -0 "$wm_pid" 2>/dev/null || fail "openbox did not start; its log: $(cat "$out/openbox.log")"
  [ "$SECONDS" -lt "$deadline" ] || fail "openbox did not come up in time"
  sleep 0.1
done

unset WAYLAND_DISPLAY QT_SCALE_FACTOR
export QT_QPA_PLATFORM=xcb
# Qt takes the bus as a screen reader's, which otherwise has to say that it is there.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The AT-SPI bus starts on its first call; Qt only waits for it. The buses' own messages go to
# their log, the program's to the usual place.
status=0
dbus-run-session -- bash -c 'dbus-send --session --print-reply --dest=org.a11y.Bus \
  /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null && exec "$@" 2>&3' bash "$@" \
  3>&2 2>"$out/buses.log" || status=$?
[ "$status" -eq 0 ] || echo "The buses' log: $out/buses.log" >&2
exit "$status"
