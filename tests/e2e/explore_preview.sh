#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# End to end: "Zkoumat základ" driven by the keyboard and read from the screen. On an X server
# of its own with a window manager, at the given screen scale, the program draws its start-up
# graph (1.5^x, black); Ctrl+E opens the window beside the main window, clear of the picture;
# keys move the slider (1, PgUp four times, Right three times: position 703 of the scale), and
# the screen shows the preview of that base over the picture: dashed, red (the next colour),
# on the curve rows that the core gives a drawn graph of the base (PreviewFigures), checked by
# explore_preview.py. Enter ("Nakreslit") draws the base: the clipboard's copy of the picture
# (Ctrl+Shift+C) holds the solid red curve under every pixel of the dashes and nothing of the
# preview, which now shows in green over the drawn curve. The screenshots stay in the output
# folder: explore.png (the preview) and drawn.png (after "Nakreslit").
# Usage: explore_preview.sh <the Krivkomer executable> <PreviewFigures> <folder for logs>
#        [scale, such as 2]
set -euo pipefail

program=$1
figures=$2
out=$3
scale=${4:-1}
convert=/usr/bin/convert
source "$(dirname "$0")/program.sh"
checker="$python $(dirname "$0")/explore_preview.py"
require xclip "$python"

start_x_server "$(scaled 1400 "$scale")x$(scaled 1000 "$scale")x24"
start_window_manager
start_program "$program" QT_SCALE_FACTOR="$scale"
xdotool mousemove 0 0
wait_until "the main window to have the focus" active_window_is "$window"
read_client_geometry

# --- The start-up graph.
shot=$out/screen.png
xdotool key Tab Return
wait_until "the first graph" picture_shown "$shot" "$scale"
area() { "$convert" "$1" -crop "${area_w}x$area_h+$area_x+$area_y" +repage "$2"; }
area "$shot" "$out/before.png"
log "the start-up graph drawn; the picture at $area_x,$area_y, $area_w x $area_h"

# --- The window, beside the main window and clear of the picture.
explorer_windows() { xdotool search --onlyvisible --name '^Zkoumat základ$' 2>/dev/null || true; }
explorer_open() { [ -n "$(explorer_windows)" ]; }
xdotool key ctrl+e
wait_until "the window Zkoumat základ" explorer_open
explorer=$(explorer_windows | head -n1)
wait_until "the window Zkoumat základ to have the focus" active_window_is "$explorer"
read -r ex ey ew eh < <(xwininfo -id "$explorer" | awk '
  /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
  /^ *Width/ {w = $NF} /^ *Height/ {print x, y, w, $NF}')
if [ $((ex + ew)) -gt "$area_x" ] && [ "$ex" -lt $((area_x + area_w)) ] &&
  [ $((ey + eh)) -gt "$area_y" ] && [ "$ey" -lt $((area_y + area_h)) ]; then
  fail "the window ($ew x $eh at $ex,$ey) covers the picture"
fi
log "the window Zkoumat základ at $ex,$ey, $ew x $eh"

# --- The slider by keys, and the preview on the screen.
xdotool key 1 Prior Prior Prior Prior Right Right Right
"$figures" "$area_w" "$area_h" "$scale" 3 10 703 >"$out/figures.txt"
base=$(awk '$1 == "base" { print $2 }' "$out/figures.txt")
preview_shown() {
  import -window root "$shot" 2>/dev/null && area "$shot" "$out/shown.png" &&
    $checker preview "$out/before.png" "$out/shown.png" "$out/figures.txt" FF0000 \
      >/dev/null 2>&1
}
# Until the screen shows it, then once more to say why not.
deadline=$((SECONDS + 10))
until preview_shown || [ "$SECONDS" -ge "$deadline" ]; do sleep 0.1; done
$checker preview "$out/before.png" "$out/shown.png" "$out/figures.txt" FF0000 ||
  fail "the preview of a = $base is not on the screen as the core draws it"
cp "$shot" "$out/explore.png"
log "the preview of a = $base: $($checker preview "$out/before.png" "$out/shown.png" \
  "$out/figures.txt" FF0000)"

# --- "Nakreslit": field a takes the base, the picture the solid curve under the dashes.
xdotool key Return
drawn_shown() {
  import -window root "$shot" 2>/dev/null && area "$shot" "$out/after.png" &&
    [ "$(picture_pixel "$shot" 600 221)" = FF0000 ] # the x axis takes the new colour
}
wait_until "the drawn graph" drawn_shown
cp "$shot" "$out/drawn.png"
xdotool windowactivate --sync "$window"
wait_until "the main window to have the focus" active_window_is "$window"
xclip -selection clipboard -i /dev/null # nothing left over from before
xdotool key ctrl+shift+c
copied() { xclip -selection clipboard -t image/png -o >"$out/copy.png" 2>/dev/null && [ -s "$out/copy.png" ]; }
wait_until "the copied picture" copied
"$convert" "$out/copy.png" -crop "${area_w}x$area_h+0+0" +repage "$out/copy-shown.png"
$checker drawn "$out/before.png" "$out/shown.png" "$out/copy-shown.png" "$out/after.png" 008000 ||
  fail "\"Nakreslit\" did not leave the drawn graph exactly under the preview"
log "\"Nakreslit\" drew a = $base under the dashes; the copied picture has no preview"
echo "PASS"
