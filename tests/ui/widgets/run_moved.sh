#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a test program from bin/ of a tree laid out as `cmake --install` lays it out, outside the
# build tree, so that it looks for the program's modules where an installed program does:
# with the modules installed (installed), without them (missing), or with files in their place
# that are no libraries (broken). The test reads the layout from MODULES.
#   run_moved.sh BUILD_DIR installed|missing|broken TEST [ARGUMENTS...]
set -euo pipefail
build_dir=$1
layout=$2
test_program=$3
shift 3
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

case $layout in
  installed)
    cmake --install "$build_dir" --prefix "$tree" >/dev/null
    ;;
  missing)
    cmake --install "$build_dir" --prefix "$tree" >/dev/null
    modules=$(find "$tree" -name '*.so')
    [ -n "$modules" ] || { echo "FAIL: cmake --install put no module in $tree" >&2; exit 1; }
    rm -f $modules
    ;;
  broken)
    cmake --install "$build_dir" --prefix "$tree" >/dev/null
    for module in $(find "$tree" -name '*.so'); do
      echo "no library" >"$module"
    done
    ;;
  *)
    echo "FAIL: no layout '$layout'" >&2
    exit 1
    ;;
esac
mkdir -p "$tree/bin"
cp "$test_program" "$tree/bin/"
MODULES=$layout QT_QPA_PLATFORM=offscreen "$tree/bin/$(basename "$test_program")" "$@"
