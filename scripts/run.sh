#!/usr/bin/env bash
# Starts the program on the current display.
set -euo pipefail
program=${1:-build/Krivkomer}
if [ ! -x "$program" ]; then
  echo "The program is not built yet: $program is missing." >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: set DISPLAY (or start one, e.g. 'Xvfb :1 & DISPLAY=:1 make run')." >&2
  exit 1
fi
exec "$program"
