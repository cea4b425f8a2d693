#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every question of the accessibility bus about a row, a column or a child of the value table,
# asked with places outside it (table_queries.py): the program on an X server of its own, in a
# session bus of its own with AT-SPI. A program that ends or hangs is started again; the whole
# run has a deadline as well, so that nothing here can hold up CTest.
# Usage: table_queries.sh <the Krivkomer executable> <folder for logs>
set -euo pipefail

program=$1
out=$2
here=$(dirname "$0")
run_limit=240           # seconds for the whole run; CTest's own limit is above it

source "$here/desktop.sh"

require_pyatspi
[ -x "$program" ] || fail "no program at $program"

start_x_server 1024x768x24
start_window_manager
start_accessibility_bus

unset QT_QPA_PLATFORM QT_SCALE_FACTOR WAYLAND_DISPLAY QT_LINUX_ACCESSIBILITY_ALWAYS_ON
status=0
within "$run_limit" "$python" "$here/table_queries.py" "$program" "$out/krivkomer.log" ||
  status=$?
[ "$status" -eq 0 ] || echo "Logs: $out (krivkomer.log, buses.log)" >&2
exit "$status"
