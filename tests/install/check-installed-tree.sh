#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a scratch prefix and checks that a desktop would find the program:
# the executable, a valid desktop entry that starts it, and the icon that entry names; and that
# the modules it loads at first use lie where it looks for them, while the executable itself
# needs neither their libraries nor them. (ProgramModuleTest runs a program from such a tree.)
set -euo pipefail
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build_dir" --prefix "$prefix" >/dev/null

exe="$prefix/bin/Krivkomer"
entry="$prefix/share/applications/krivkomer.desktop"
icon="$prefix/share/icons/hicolor/scalable/apps/krivkomer.svg"

[ -x "$exe" ] || fail "no executable at $exe"
[ -f "$entry" ] || fail "no desktop entry at $entry"
[ -f "$icon" ] || fail "no icon at $icon"

desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
grep -qx 'Exec=Krivkomer' "$entry" || fail "the entry does not start Krivkomer"
grep -qx 'Icon=krivkomer' "$entry" || fail "the entry does not name the installed icon"
grep -q '^Name=' "$entry" && grep -q '^Comment=.*[áéíóúýčďěňřšťůž]' "$entry" ||
  fail "the entry lacks a name or a Czech comment"
head -c 200 "$icon" | grep -q '<svg' || fail "the icon is not an SVG image"
# Qt comes from the system: a run path could only add places to load libraries from, and an
# empty entry in one means the current folder.
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:[A-Z]*=//p' "$build_dir/CMakeCache.txt")
modules=("$prefix/$libdir/krivkomer/modules/sound.so" "$prefix/$libdir/krivkomer/modules/print.so")
for module in "${modules[@]}"; do
  [ -f "$module" ] || fail "no module at $module"
done
nm -D --defined-only "${modules[0]}" | grep -qw krivkomerStartSoundOutput ||
  fail "the sound module exports no krivkomerStartSoundOutput"
nm -D --defined-only "${modules[1]}" | grep -qw krivkomerPrintWithDialog ||
  fail "the print module exports no krivkomerPrintWithDialog"
# What a start loads: the window's libraries, not the sound's or the printer's.
needed=$(readelf -d "$exe" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
for library in libpulse libQt6PrintSupport; do
  if grep -q "^$library\." <<<"$needed"; then fail "$exe needs $library at start"; fi
done
for binary in "$exe" "$build_dir/Krivkomer" "${modules[@]}"; do
  if readelf -d "$binary" | grep -q -E 'RPATH|RUNPATH'; then
    fail "$binary carries a run path: $(readelf -d "$binary" | grep -E 'RPATH|RUNPATH')"
  fi
done

echo "Installed tree: executable and modules (no run path), desktop entry and icon in place; entry valid"
