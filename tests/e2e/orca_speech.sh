#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What a blind user hears: the program with Debian's screen reader Orca on a Czech desktop, an
# X server of its own with a window manager, a session bus of its own with AT-SPI. Keys go in
# through xdotool; what Orca says is read from its debug log (orca_speech.py holds the table of
# actions and phrases). Orca speaks through no synthesiser here: its log keeps every text it
# hands to speech, and the run needs no sound card and leaves no speech daemon behind.
# Kept in the output folder: transcript.txt (each row: expected, heard), orca-debug.log.
# Usage: orca_speech.sh <the Krivkomer executable> <folder for logs>
set -euo pipefail

program=$1
out=$2
here=$(dirname "$0")
run_limit=540           # seconds for the whole run; CTest's own limit is above it

source "$here/desktop.sh"

# Everything here comes with scripts/install-deps.sh: a missing tool is a failure, not a skip.
require_pyatspi
require orca localedef
[ -f /usr/share/locale/cs/LC_MESSAGES/orca.mo ] ||
  fail "Orca's Czech texts are missing (/usr/share/locale/cs/LC_MESSAGES/orca.mo)"
[ -x "$program" ] || fail "no program at $program"
mkdir -p "$out"

# The Czech locale, compiled into the output folder and found through LOCPATH: it needs no
# root and leaves the machine's own locales (/etc/locale.gen, the locale archive) as they are.
# The sources come with Debian's `locales` package.
locales=$out/locale
if [ ! -f "$locales/cs_CZ.UTF-8/LC_CTYPE" ]; then
  mkdir -p "$locales"
  localedef -i cs_CZ -f UTF-8 "$locales/cs_CZ.UTF-8" >"$out/localedef.log" 2>&1 ||
    { cat "$out/localedef.log" >&2; fail "could not compile the locale cs_CZ.UTF-8"; }
fi
# Set for the session alone: this shell cannot load a locale from LOCPATH.
czech=(env -u LANGUAGE LOCPATH="$locales" LANG=cs_CZ.UTF-8 LC_ALL=cs_CZ.UTF-8)

start_x_server 1024x768x24
start_window_manager
# The pointer rests over the middle of the screen, where Xvfb puts it, over the program's window
# as on a desktop. Where it rests can change how soon the window manager hands the activation
# back when the about window closes, and with it what Orca says last: it stays in one place.
xdotool mousemove 512 384

# Orca's settings, the session's caches and runtime files stay in the output folder, fresh on
# every run, so that no earlier run and no user's own Orca settings change what is heard.
# The runtime folder holds sockets, whose paths must stay short: it goes under /tmp.
home=$out/home
rm -rf "$home"
# The save dialog opens in the user's pictures, where the picture is saved.
mkdir -p "$home/Pictures"
runtime=$(mktemp -d)
at_exit 'rm -rf "$runtime"'
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data
export XDG_CACHE_HOME=$home/cache XDG_RUNTIME_DIR=$runtime
unset QT_QPA_PLATFORM QT_SCALE_FACTOR WAYLAND_DISPLAY QT_LINUX_ACCESSIBILITY_ALWAYS_ON
start_accessibility_bus

status=0
within "$run_limit" "${czech[@]}" "$python" "$here/orca_speech.py" "$program" "$out" ||
  status=$?
[ "$status" -eq 0 ] || echo "Logs: $out (transcript.txt, orca-debug.log, krivkomer.log)" >&2
exit "$status"
