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

source "$here/desktop.sh"
source "$here/sound_server.sh"

require_pyatspi
[ -x "$program" ] || fail "no program at $program"

start_x_server 1024x768x24
start_window_manager
unset QT_QPA_PLATFORM QT_SCALE_FACTOR WAYLAND_DISPLAY QT_LINUX_ACCESSIBILITY_ALWAYS_ON

# Both runs are made whatever the first one finds, each on a session bus of its own.
# Usage: run_behind_modal NAME [--sound-server]
failed=()
run_behind_modal() {
  local name=$1 status=0
  shift
  log "$name"
  start_accessibility_bus
  within "$run_limit" "$python" "$here/behind_modal.py" "$program" "$out/$name.log" "$@" ||
    status=$?
  stop_session_bus
  [ "$status" -eq 0 ] || failed+=("$name")
}

PULSE_SERVER=unix:/nonexistent/krivkomer-no-sound run_behind_modal "no sound server"
start_sound_server "$out/server"
run_behind_modal "a sound server" --sound-server
[ "${#failed[@]}" -eq 0 ] || fail "with ${failed[*]} (logs: $out)"
