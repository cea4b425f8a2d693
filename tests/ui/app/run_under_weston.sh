#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a Qt program on a headless Wayland compositor of its own (weston, tests/e2e/desktop.sh),
# through Qt's Wayland plugin, with no X server in reach; its status is the program's.
# Usage: run_under_weston.sh <folder for the compositor's log> <program> [its arguments...]
set -euo pipefail

out=$1
shift
source "$(dirname "$0")/../../e2e/desktop.sh"

# It comes with scripts/install-deps.sh: a missing one is a failure, not a skip.
[ -n "$(find /usr/lib -path '*/qt6/plugins/platforms/libqwayland-generic.so' -print -quit)" ] ||
  fail "Qt's Wayland plugin is missing (scripts/install-deps.sh installs qt6-wayland)"

start_weston headless-backend.so krivkomer-test

unset DISPLAY QT_SCALE_FACTOR
export QT_QPA_PLATFORM=wayland
# A headless weston has no seat, and Qt 6.4's Wayland text input then dereferences the missing
# input device at the first key released in a text field. Keys take the compose input context,
# as on X11; a desktop compositor always has a seat.
export QT_IM_MODULE=compose
status=0
"$@" || status=$?
[ "$status" -eq 0 ] || echo "weston's log: $out/weston.log" >&2
exit "$status"
