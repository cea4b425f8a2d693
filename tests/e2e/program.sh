# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program on the run's own desktop (desktop.sh), as a user meets it, for the end-to-end
# runs: started as a user starts it, its main window and where it is, its picture found and read
# in a screenshot, and two graphs drawn by the keyboard. The sourcing script sets `out`, the
# folder for logs and screenshots, before it sources this; an earlier run's screenshots go.

source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"

require xwininfo xdotool xprop import /usr/bin/convert
mkdir -p "$out"
rm -f "$out"/*.png

# A program started by the sourcing script, its process in app_pid: ended with the run, and its
# output shown if it dies on the way.
app_pid=""
program_watched=""
watch_program() {
  app_pid=$1
  [ -z "$program_watched" ] || return 0
  program_watched=1
  at_exit 'stop_process "$app_pid"'
  watch_process app_pid "The program" "$out/krivkomer.log"
}

# The program as a user starts it, with the environment given as arguments (e.g.
# QT_SCALE_FACTOR=2), and its main window.
krivkomer_windows() { xdotool search --onlyvisible --name '^Krivkomer$' 2>/dev/null || true; }
window_count_is() { [ "$(krivkomer_windows | wc -l)" -eq "$1" ]; }
start_program() {
  local program=$1
  shift
  [ -x "$program" ] || fail "no program at $program"
  env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u WAYLAND_DISPLAY "$@" "$program" \
    >"$out/krivkomer.log" 2>&1 &
  watch_program $!
  wait_until "the main window" window_count_is 1
  window=$(krivkomer_windows)
}

active_window_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# The main window's client area on the screen, from xwininfo (xdotool counts a window manager's
# frame twice): sets window_x, window_y, window_w and window_h.
read_client_geometry() {
  read -r window_x window_y window_w window_h < <(xwininfo -id "$window" | awk '
    /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /^ *Width/ {w = $NF} /^ *Height/ {print x, y, w, $NF}')
}

# A length of the window's layout in device pixels at a screen scale such as 2 or 1.5: rounded
# to the nearest pixel, as Qt rounds it, or with "down" cut down to whole pixels.
# Usage: scaled LENGTH SCALE [down]
scaled() {
  awk -v length_="$1" -v scale="$2" -v down="${3:-}" \
    'BEGIN { printf "%d", length_ * scale + (down == "down" ? 0 : 0.5) }'
}

# The plotting area in a screenshot: the white rectangle of 649 x 441 pixels of the window's
# layout, times `scale`, right of the entry fields; at a fractional scale the screen may show a
# column or a row less, where the area's far edge falls between two pixels. Sets area_x, area_y
# (on the screen), area_w, area_h (what the screen shows of it) and area_scale; fails while
# there is no such rectangle. Needs read_client_geometry first.
# Usage: locate_picture SCREENSHOT SCALE
locate_picture() {
  local shot=$1 left box
  left=$((window_x + $(scaled 120 "$2")))
  box=$(/usr/bin/convert "$shot" -crop "$((window_x + window_w - left))x$window_h+$left+$window_y" \
    +repage -fill black +opaque white -format '%@' info: 2>/dev/null) || return 1
  [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
  [ "${BASH_REMATCH[1]}" -ge "$(scaled 649 "$2" down)" ] &&
    [ "${BASH_REMATCH[1]}" -le "$(scaled 649 "$2")" ] &&
    [ "${BASH_REMATCH[2]}" -ge "$(scaled 441 "$2" down)" ] &&
    [ "${BASH_REMATCH[2]}" -le "$(scaled 441 "$2")" ] || return 1
  area_w=${BASH_REMATCH[1]}
  area_h=${BASH_REMATCH[2]}
  area_x=$((left + BASH_REMATCH[3]))
  area_y=$((window_y + BASH_REMATCH[4]))
  area_scale=$2
}

# The colour of a pixel of the plotting area as RRGGBB, at a place given in pixels of the
# window's layout. Usage: picture_pixel SCREENSHOT X Y
picture_pixel() {
  local x y
  x=$((area_x + $(scaled "$2" "$area_scale")))
  y=$((area_y + $(scaled "$3" "$area_scale")))
  /usr/bin/convert "$1" -crop "1x1+$x+$y" +repage -depth 8 txt:- |
    sed -n '2s/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p'
}

# Draws the start-up picture's graphs by the keyboard, as a user would: 2^x, then "Nové zadání"
# and 0.5^x over the same axes, which turn red. The focus must be in the base's field with its
# text selected, as at start-up; it ends on "Kreslení". Sets what locate_picture sets.
# Usage: draw_two_graphs SCREENSHOT SCALE
picture_shown() { import -window root "$1" 2>/dev/null && locate_picture "$1" "$2"; }
second_graph_shown() {
  import -window root "$1" 2>/dev/null && [ "$(picture_pixel "$1" 100 221)" = FF0000 ]
}
draw_two_graphs() {
  read_client_geometry
  xdotool type --delay 50 '2'
  xdotool key Tab Return
  wait_until "the plotting area to show the first graph" picture_shown "$1" "$2"
  xdotool key Tab KP_Enter
  xdotool type --delay 50 '0.5'
  xdotool key Tab Return
  wait_until "the second graph" second_graph_shown "$1"
}
