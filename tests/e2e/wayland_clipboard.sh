#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# End to end under Wayland: the real program on weston, through Qt's Wayland plugin, draws 2^x
# and 0.5^x by the keyboard, Ctrl+Shift+C copies the picture, and wl-paste (wl-clipboard) reads
# the clipboard as image/png, which must lie, equal pixel for pixel, in a screenshot of weston's
# output. A headless weston has no seat, and Wayland keeps a clipboard, like the keyboard, per
# seat: there wl-paste says "Missing a seat" and no key reaches the program. So weston runs on
# its X11 backend, inside an X server of the run's own (Xvfb), which gives it a seat; xdotool
# types into its window, and weston hands the keys on to the program.
# Usage: wayland_clipboard.sh <the Krivkomer executable> <folder for logs and screenshots>
set -euo pipefail

program=$1
out=$2
here=$(dirname "$0")
source "$here/program.sh"

require weston wl-paste "$python"
[ -x "$program" ] || fail "no program at $program"

start_x_server 1024x768x24
start_weston x11-backend.so krivkomer-clipboard
log "weston on $DISPLAY, Wayland socket $WAYLAND_DISPLAY"

# The program's side of the protocol in its log: it tells when the keyboard comes to its window.
# Qt's Wayland plugin, not X11: no DISPLAY for it.
env -u DISPLAY -u QT_SCALE_FACTOR QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$program" \
  >"$out/krivkomer.log" 2>&1 &
watch_program $!
has_keyboard() { grep -q 'wl_keyboard@[0-9]*\.enter(' "$out/krivkomer.log"; }
wait_until "the keyboard in the program's window" has_keyboard
grep -q 'xdg_toplevel@[0-9]*\.set_title("Krivkomer")' "$out/krivkomer.log" ||
  fail "the program's window is not titled Krivkomer under Wayland"
# weston draws its pointer into its output: out of the picture's way, on its panel.
xdotool mousemove 0 0

# Two graphs, as on X: the focus starts in a with its text selected.
xdotool type --delay 50 '2'
xdotool key Tab Return
xdotool key Tab KP_Enter
xdotool type --delay 50 '0.5'
xdotool key Tab Return
xdotool key ctrl+shift+c

# wl-paste takes the keyboard for a moment to be handed the clipboard.
offers_png() { timeout 5 wl-paste --list-types 2>/dev/null | grep -qx image/png; }
wait_until "the Wayland clipboard to offer image/png" offers_png
log "the clipboard offers: $(wl-paste --list-types | grep '^image/' | xargs)"
timeout 5 wl-paste --type image/png >"$out/clipboard.png"
size=$(/usr/bin/identify -format '%wx%h' "$out/clipboard.png")
[ "$size" = 649x441 ] || fail "the clipboard's image is $size, not 649x441"
# Both graphs on it: the x axis in the second draw's red, 0.5^x at x = -1 (row 177) and 2^x at
# x = 1 (row 177 too, mirrored), black.
colour_at() {
  /usr/bin/convert "$out/clipboard.png" -crop "1x1+$1+$2" +repage -depth 8 txt:- |
    sed -n '2s/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p'
}
[ "$(colour_at 100 221)" = FF0000 ] && [ "$(colour_at 432 177)" = 000000 ] &&
  [ "$(colour_at 216 177)" = FF0000 ] ||
  fail "the clipboard's image is not the picture of both graphs"

shot=$out/screen.png
on_screen() {
  import -window root "$shot" 2>/dev/null &&
    "$python" "$here/image_position.py" "$shot" "$out/clipboard.png" >"$out/position" 2>/dev/null
}
wait_until "the clipboard's image, pixel for pixel, on weston's screen" on_screen
log "the clipboard's PNG: $size, equal to the screen pixel for pixel at $(cat "$out/position")"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
echo "PASS"
