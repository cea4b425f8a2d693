#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# End to end: the real program on an X server of its own, driven by real key events.
# It rejects a bad base, draws a curve, asks for a new base and draws a second curve over the
# same axes, opens the about window from the menu, erases, and ends after the confirmation;
# Enter presses buttons on the way, and the window carries an icon.
# Usage: draw_and_quit.sh <the Krivkomer executable> <folder for logs and screenshots>
set -euo pipefail

program=$1
out=$2
convert=/usr/bin/convert # ImageMagick's own, whatever else is on the PATH
source "$(dirname "$0")/program.sh"

start_x_server 1024x768x24
start_program "$program"
eval "$(xdotool getwindowgeometry --shell "$window")"
log "main window $window at $X,$Y, $WIDTH x $HEIGHT"
# No window manager here, so no frame: the client area has the whole outer size.
[ "$X,$Y" = "3,3" ] || fail "the window is at $X,$Y, not at 3,3"
[ "${WIDTH}x$HEIGHT" = "800x569" ] || fail "the window is ${WIDTH}x$HEIGHT, not 800x569"
read_client_geometry
xdotool windowfocus --sync "$window"
# An icon for the title bar and the task switcher (the unit tests check that it is the
# program's), in sizes for the window manager to pick from.
icons=$(xprop -id "$window" _NET_WM_ICON | grep -c 'Icon ([0-9]* x [0-9]*)') || true
[ "$icons" -ge 1 ] || fail "the window carries no icon (_NET_WM_ICON)"
log "the window carries an icon in $icons sizes"

# --- A bad base: the focus starts in Edit1 with its text selected, so typing replaces it.
xdotool type --delay 50 'x'
xdotool key Tab space
# The plain message box is captioned with the application title, "Krivkomer" from the
# executable's name: a second window of that name.
wait_until "the message box for a bad base" window_count_is 2
xdotool key Return
wait_until "the message box to close" window_count_is 1
log "a bad base was rejected"

# --- The first curve, a = 2, black. The rejection left the focus in Edit1, text selected.
# Enter presses the focused "Kreslení", as Space does.
xdotool windowfocus --sync "$window"
xdotool type --delay 50 '2'
xdotool key Tab Return

shot="$out/after-first-draw.png"
wait_until "the plotting area to show a picture" picture_shown "$shot" 1
log "plotting area at $area_x,$area_y on the screen"
[ $((area_x - window_x)) -eq 128 ] || fail "the plotting area is not 128 pixels into the window"
menu_height=$((area_y - window_y - 72))
[ "$menu_height" -gt 10 ] && [ "$menu_height" -lt 40 ] ||
  fail "the plotting area is not 72 pixels below a menu bar (menu bar $menu_height pixels?)"

# The colour of a pixel of the plotting area in the latest screenshot, as RRGGBB.
pixel() { picture_pixel "$shot" "$1" "$2"; }
expect() {
  local x=$1 y=$2 want=$3 what=$4 got
  got=$(pixel "$x" "$y")
  [ "$got" = "$want" ] || fail "$what: ($x, $y) of the plotting area is #$got, not #$want"
}
black=000000
white=FFFFFF
red=FF0000

expect 100 221 $black "x axis"
expect 324 10 $black "y axis"
expect 324 430 $black "y axis"
expect 108 218 $black "top of the x tick at 108"
expect 108 223 $black "bottom of the x tick at 108"
expect 108 217 $white "above the x tick at 108"
expect 108 224 $white "below the x tick at 108"
expect 321 155 $black "y tick at row 155"
expect 432 177 $black "curve of 2^x at x = 1"
expect 540 133 $black "curve of 2^x at x = 2"
expect 540 123 $white "above the curve of 2^x"
log "first curve, axes and ticks in black"

# The colour of a pixel of the window, counted from the top left of its client area.
window_pixel() {
  "$convert" "$shot" -crop "1x1+$((window_x + $1))+$((window_y + menu_height + $2))" +repage \
    -depth 8 txt:- | sed -n '2s/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p'
}
# How many colours the inside of a 41 x 24 entry field at (x, y) of the client area shows.
field_colours() {
  "$convert" "$shot" -crop "33x16+$((window_x + $1 + 4))+$((window_y + menu_height + $2 + 4))" \
    +repage -format '%k' info:
}
# Between the entry fields and the plotting area, nothing but the window itself.
window_colour=$(window_pixel 120 300)
[ "$window_colour" != "$white" ] || fail "the window itself is white"

# --- New input: Tab to "Nové zadání", keypad Enter. a is emptied and takes the focus; the
# limits keep their texts, locked, and show it by wearing the window's colour.
xdotool key Tab KP_Enter
shot="$out/after-new-input.png"
limits_locked() {
  import -window root "$shot" 2>/dev/null && [ "$(window_pixel 109 124)" = "$window_colour" ]
}
wait_until "the limits to look locked after New input" limits_locked
[ "$(window_pixel 109 84)" = "$white" ] || fail "a does not look editable after New input"
[ "$(field_colours 72 72)" -le 2 ] || fail "a still shows a text after New input"
log "New input: a empty, the limits locked"

# --- The second curve, a = 3, red, over the same axes; the axes turn red. On the way, a 9
# typed into the locked Xmin (Tab past the three buttons) must change nothing: had it taken
# the 9, the draw would be turned down with a message box instead.
xdotool type --delay 50 '3'
xdotool key Tab Tab Tab Tab
xdotool type --delay 50 '9'
xdotool key shift+Tab shift+Tab shift+Tab space
shot="$out/after-second-draw.png"
second_curve_drawn() {
  import -window root "$shot" 2>/dev/null && [ "$(pixel 100 221)" = "$red" ]
}
wait_until "the second draw (a box instead means the locked Xmin took the 9)" second_curve_drawn
expect 324 10 $red "y axis of the second draw"
expect 432 155 $red "curve of 3^x at x = 1"
expect 540 133 $black "the first curve, still there"
[ "$(window_pixel 109 124)" = "$white" ] || fail "the limits still look locked after the draw"
log "second curve in red over the first, on the same axes; the limits open again"

# --- "O programu" from the keyboard: Alt takes the menu bar, Right moves past "Graf" to it, and
# Enter chooses it.
# The about window opens at its own place, and Esc closes it without a question.
about_windows() { xdotool search --onlyvisible --name '^O programu$' 2>/dev/null || true; }
about_count_is() { [ "$(about_windows | wc -l)" -eq "$1" ]; }
xdotool key alt Right Return
wait_until "the about window" about_count_is 1
eval "$(xdotool getwindowgeometry --shell "$(about_windows)")"
[ "$X,$Y ${WIDTH}x$HEIGHT" = "144,121 478x330" ] ||
  fail "the about window is at $X,$Y, ${WIDTH}x$HEIGHT, not at 144,121, 478x330"
import -window root "$out/about.png"
xdotool key Escape
wait_until "the about window to close" about_count_is 0
window_count_is 1 || fail "closing the about window opened another window"
# No window manager here to give the main window the focus back, as a desktop does.
xdotool windowfocus --sync "$window"
shot="$out/after-about.png"
import -window root "$shot"
expect 100 221 $red "the picture after the about window"
log "about window opened by Alt, Enter and closed by Esc"

# --- Erase: Shift+Tab twice from "Kreslení" reaches "Mazání". The area goes, the window's
# colour shows through, and all five fields are empty and editable.
xdotool key shift+Tab shift+Tab space
shot="$out/after-erase.png"
area_gone() {
  import -window root "$shot" 2>/dev/null && [ "$(pixel 324 221)" = "$window_colour" ]
}
wait_until "the plotting area to go" area_gone
expect 0 0 "$window_colour" "top left of the erased area"
expect 540 133 "$window_colour" "where the curves were"
expect 648 440 "$window_colour" "bottom right of the erased area"
[ "$(field_colours 72 72)" -le 2 ] || fail "a is not empty after Erase"
for y in 112 152 192 232; do
  [ "$(field_colours 72 $y)" -eq 1 ] || fail "the field at row $y is not empty after Erase"
  [ "$(window_pixel 109 $((y + 12)))" = "$white" ] || fail "the field at row $y looks locked"
done
log "Erase: the area gone, the fields empty"

# --- Konec (Tab three times from a), then Yes to the confirmation: the program ends with
# status 0.
xdotool key Tab Tab Tab space
wait_until "the confirmation" xdotool search --onlyvisible --name '^Confirm$'
import -window root "$out/confirmation.png"
xdotool key Return
exited() { ! kill -0 "$app_pid" 2>/dev/null; }
wait_until "the program to end after Yes" exited
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
log "ended with status 0"
echo "PASS"
