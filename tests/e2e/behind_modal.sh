#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Commands sent through the accessibility bus while a message box blocks the program's windows
# (behind_modal.py): the program on an X server of its own with a window manager, in a session
# bus of its own with AT-SPI; first with no sound server, then with a PulseAudio of the test's
# own (sound_server.sh), whose streams show whether a sound was started.
# Usage: behind_modal.sh <the Krivkomer executable> <folder for logs>
set -euo pipefail

program=$1
out=$2
here=$(dirname "$0")
run_limit=150 # seconds for each run; CTest's own limit is above both

source "$here/xserver.sh"
source "$here/sound_server.sh"

require_accessibility_bus timeout
[ -x "$program" ] || fail "no program at $program"

start_x_server 1024x768x24
start_window_manager
unset QT_QPA_PLATFORM QT_SCALE_FACTOR WAYLAND_DISPLAY QT_LINUX_ACCESSIBILITY_ALWAYS_ON

# Both runs are made whatever the first one finds. Usage: run_behind_modal NAME [--sound-server]
failed=()
run_behind_modal() {
  local name=$1 status=0
  shift
  log "$name"
  timeout --kill-after=10 "$run_limit" dbus-run-session -- \
    "$python" "$here/behind_modal.py" "$program" "$out/$name.log" "$@" \
    2>"$out/$name-buses.log" || status=$?
  if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    echo "FAIL: the run took longer than $run_limit seconds and was stopped" >&2
  fi
  if [ "$status" -ne 0 ]; then
    grep -v '^dbus-daemon' "$out/$name-buses.log" >&2 || true
    failed+=("$name")
  fi
}

PULSE_SERVER=unix:/nonexistent/krivkomer-no-sound run_behind_modal "no sound server"
start_sound_server "$out/server"
run_behind_modal "a sound server" --sound-server
[ "${#failed[@]}" -eq 0 ] || fail "with ${failed[*]} (logs: $out)"
