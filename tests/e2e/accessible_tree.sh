#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# End to end on a real accessibility bus: the program on an X server of its own with a window
# manager, as on a desktop, in a session bus of its own with Debian's AT-SPI, read and driven
# from outside by accessible_tree.py.
# The tree it prints is kept in the output folder as accessible-tree.txt.
# Usage: accessible_tree.sh <the Krivkomer executable> <folder for logs>
set -euo pipefail

program=$1
out=$2
here=$(dirname "$0")

source "$here/desktop.sh"

require_pyatspi
[ -x "$program" ] || fail "no program at $program"

start_x_server 1024x768x24
start_window_manager
start_accessibility_bus

unset QT_QPA_PLATFORM QT_SCALE_FACTOR WAYLAND_DISPLAY QT_LINUX_ACCESSIBILITY_ALWAYS_ON
status=0
"$python" "$here/accessible_tree.py" "$program" "$out/krivkomer.log" \
  >"$out/accessible-tree.txt" || status=$?
cat "$out/accessible-tree.txt"
if [ "$status" -ne 0 ]; then
  echo "The buses' log:" >&2
  cat "$out/buses.log" >&2
  echo "The program's output:" >&2
  cat "$out/krivkomer.log" >&2 || true
fi
exit "$status"
