#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the program on the current display; without one, says so in one line instead of
# letting Qt abort.
set -euo pipefail
program=${1:-build/Krivkomer}
if [ ! -x "$program" ]; then
  echo "The program is not built yet: $program is missing." >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Krivkomer is built ($program), but there is no display to open its window on" \
    "(neither DISPLAY nor WAYLAND_DISPLAY is set): start it from a desktop session, or on a" \
    "virtual screen with 'make run-xvfb'." >&2
  exit 1
fi
exec "$program"
