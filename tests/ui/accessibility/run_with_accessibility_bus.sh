#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a Qt program with Qt's accessibility switched on, as it is under a screen reader: on an X
# server of its own (Xvfb) with a window manager, which activates the windows, in a session bus
# of its own with Debian's AT-SPI (tests/e2e/desktop.sh). Only then does Qt hand its
# accessibility events on, to the bus or to a test's update handler; on the offscreen platform it
# never does. Its status is the program's.
# Usage: run_with_accessibility_bus.sh <folder for logs> <program> [its arguments...]
set -euo pipefail

out=$1
shift
source "$(dirname "$0")/../../e2e/desktop.sh"

start_x_server 1024x768x24
start_window_manager
start_accessibility_bus

unset WAYLAND_DISPLAY QT_SCALE_FACTOR
export QT_QPA_PLATFORM=xcb
# Qt takes the bus as a screen reader's, which otherwise has to say that it is there.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The buses' own messages go to their log, the program's to the usual place.
status=0
"$@" || status=$?
[ "$status" -eq 0 ] || echo "The buses' log: $out/buses.log" >&2
exit "$status"
