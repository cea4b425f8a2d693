#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a program in the locale cs_CZ.UTF-8, compiled into a folder of the build tree and found
# through LOCPATH: it needs no root and leaves the machine's own locales as they are. The
# sources come with Debian's `locales` package.
# Usage: run_in_czech_locale.sh <folder for the locale> <program> [arguments...]
set -euo pipefail

locales=$1
shift
if [ ! -f "$locales/cs_CZ.UTF-8/LC_NUMERIC" ]; then
  mkdir -p "$locales"
  localedef -i cs_CZ -f UTF-8 "$locales/cs_CZ.UTF-8" >"$locales/localedef.log" 2>&1 || {
    cat "$locales/localedef.log" >&2
    echo "FAIL: could not compile the locale cs_CZ.UTF-8 (scripts/install-deps.sh installs locales)" >&2
    exit 1
  }
fi
exec env -u LANGUAGE LOCPATH="$locales" LANG=cs_CZ.UTF-8 LC_ALL=cs_CZ.UTF-8 "$@"
