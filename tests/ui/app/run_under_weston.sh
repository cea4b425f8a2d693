#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a Qt program on a headless Wayland compositor of its own (weston), through Qt's
# Wayland plugin, with no X server in reach; its status is the program's.
# Usage: run_under_weston.sh <folder for the compositor's log> <program> [its arguments...]
set -euo pipefail

out=$1
shift
socket=krivkomer-test

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Both come with scripts/install-deps.sh: a missing one is a failure, not a skip.
command -v weston >/dev/null || fail "weston is missing (scripts/install-deps.sh installs it)"
[ -n "$(find /usr/lib -path '*/qt6/plugins/platforms/libqwayland-generic.so' -print -quit)" ] ||
  fail "Qt's Wayland plugin is missing (scripts/install-deps.sh installs qt6-wayland)"
mkdir -p "$out"

# The compositor's socket lives in a runtime folder of our own, private as Wayland wants it.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
weston_pid=""
cleanup() {
  [ -z "$weston_pid" ] || kill "$weston_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT

weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 --no-config \
  --idle-time=0 --socket="$socket" >"$out/weston.log" 2>&1 &
weston_pid=$!
deadline=$((SECONDS + 20))
until [ -S "$XDG_RUNTIME_DIR/$socket" ]; do
  kill -0 "$weston_pid" 2>/dev/null || fail "weston did not start; its log: $(cat "$out/weston.log")"
  [ "$SECONDS" -lt "$deadline" ] || fail "weston did not open its socket in time"
  sleep 0.1
done

unset DISPLAY QT_SCALE_FACTOR
export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
# A headless weston has no seat, and Qt 6.4's Wayland text input then dereferences the missing
# input device at the first key released in a text field. Keys take the compose input context,
# as on X11; a desktop compositor always has a seat.
export QT_IM_MODULE=compose
status=0
"$@" || status=$?
[ "$status" -eq 0 ] || echo "weston's log: $out/weston.log" >&2
exit "$status"
