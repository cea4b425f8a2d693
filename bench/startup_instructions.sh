#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The processor instructions that the program and the bare Qt window (bench/BareWindow.cpp)
# spend up to the first paint of their window, counted by callgrind on an X server of their own
# with a private session bus, as bench/startup.sh runs them. Unlike a time, the count does not
# stretch with whatever else the machine runs. The first paint is the end of Qt's first flush of
# a window's backing store to the X server; callgrind writes what was counted up to it apart.
# Usage: startup_instructions.sh [build folder, default build-bench] [callgrind options...]
# Prints the two counts and their ratio; KEEP=folder keeps callgrind's files there, to be read
# with callgrind_annotate.
set -euo pipefail

build=${1:-build-bench}
shift || true
bare=$build/bench/startup/bare_window
program=$build/Krivkomer

for tool in Xvfb valgrind; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is missing"
    exit 0
  fi
done
for file in "$bare" "$program"; do
  if [ ! -x "$file" ]; then
    echo "Instructions to the first paint: $file is not built" >&2
    exit 1
  fi
done

deps_purpose=bench
source "$(dirname "$0")/../tests/e2e/desktop.sh"
temporary_logs
start_x_server 1024x768x24
unset QT_QPA_PLATFORM QT_SCALE_FACTOR WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
if command -v dbus-daemon >/dev/null; then
  start_session_bus
fi

# Instructions of `program` up to the end of its first flush.
count() {
  local name=$1 file=$2
  shift 2
  local files=$out/$name
  mkdir -p "$files"
  valgrind --tool=callgrind --callgrind-out-file="$files/callgrind.out" \
    --dump-after='QWidgetRepaintManager::paintAndFlush*' "$@" "$file" >"$files/log" 2>&1 &
  local pid=$!
  wait_until "$name's first paint" test -s "$files/callgrind.out.1"
  # The dump is written whole before the program goes on; give it a moment to close the file.
  sleep 1
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk '/^summary:|^totals:/ { print $2; exit }' "$files/callgrind.out.1"
  if [ -n "${KEEP:-}" ]; then
    mkdir -p "$KEEP"
    cp "$files/callgrind.out.1" "$KEEP/$name.callgrind"
  fi
}

step_timeout=${STEP_TIMEOUT:-120}
bare_count=$(count bare "$bare" "$@")
program_count=$(count program "$program" "$@")
awk -v b="$bare_count" -v p="$program_count" 'BEGIN {
  printf "instructions to the first paint: program %.1f M, bare Qt window %.1f M, ratio %.3f\n",
    p / 1e6, b / 1e6, p / b }'
