#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every text query of the accessibility bus asked of the program's entry fields, each with a
# deadline (text_queries.py): the program on an X server of its own, in a session bus of its own
# with AT-SPI. A program stuck in a query is killed; the whole run has a deadline as well, so
# that nothing here can hold up CTest.
# Usage: text_queries.sh <the Krivkomer executable> <folder for logs>
set -euo pipefail

program=$1
out=$2
here=$(dirname "$0")
run_limit=480           # seconds for the whole run; CTest's own limit is above it

source "$here/desktop.sh"

require_pyatspi
[ -x "$program" ] || fail "no program at $program"

start_x_server 1024x768x24
start_accessibility_bus

unset QT_QPA_PLATFORM QT_SCALE_FACTOR WAYLAND_DISPLAY QT_LINUX_ACCESSIBILITY_ALWAYS_ON
status=0
within "$run_limit" "$python" "$here/text_queries.py" "$program" "$out/krivkomer.log" ||
  status=$?
[ "$status" -eq 0 ] || echo "Logs: $out (krivkomer.log, buses.log)" >&2
exit "$status"
