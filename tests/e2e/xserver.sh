# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What every end-to-end run needs, sourced by the runs: an X server of its own, the program on
# it, waiting for a step, and a report of what died when a step fails. The sourcing script sets
# `out`, the folder for logs and screenshots, before it calls anything here.

step_timeout=20 # seconds any one step may take before the run gives up
xvfb_pid=""
wm_pid=""
app_pid=""
display_file=$(mktemp)

log() { echo "--- $*"; }
fail() {
  echo "FAIL: $*" >&2
  if [ -n "$xvfb_pid" ] && ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "The X server is gone; its log:" >&2
    cat "$out/xvfb.log" >&2
  fi
  if [ -n "$app_pid" ] && ! kill -0 "$app_pid" 2>/dev/null; then
    echo "The program is gone; its output:" >&2
    cat "$out/krivkomer.log" >&2
  fi
  echo "Logs and screenshots: $out" >&2
  exit 1
}

cleanup() {
  [ -z "$app_pid" ] || kill "$app_pid" 2>/dev/null || true
  [ -z "$wm_pid" ] || kill "$wm_pid" 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -f "$display_file"
}
trap cleanup EXIT

# Polls `$@` until it succeeds or the step's time is up.
wait_until() {
  local what=$1
  shift
  local deadline=$((SECONDS + step_timeout))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "timed out waiting for $what"
    sleep 0.1
  done
}

# An X server of the given screen size, on a display number that nobody uses: Xvfb picks it
# and tells us. -noreset: otherwise the server resets when xdpyinfo hangs up, and refuses the
# program.
start_x_server() {
  local tool
  for tool in Xvfb xdpyinfo xwininfo xdotool xprop import; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
  done
  mkdir -p "$out"
  rm -f "$out"/*.png
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$display_file" \
    >"$out/xvfb.log" 2>&1 &
  xvfb_pid=$!
  wait_until "Xvfb to choose a display" test -s "$display_file"
  export DISPLAY=":$(head -n1 "$display_file")"
  wait_until "the X server on $DISPLAY to answer" xdpyinfo >/dev/null 2>&1
  log "X server on $DISPLAY"
}

# A window manager, as on a desktop: it hands a new window the keyboard focus.
wm_is_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
start_window_manager() {
  command -v openbox >/dev/null || fail "openbox is missing (scripts/install-deps.sh installs it)"
  openbox --sm-disable >"$out/openbox.log" 2>&1 &
  wm_pid=$!
  wait_until "the window manager" wm_is_up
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
  app_pid=$!
  wait_until "the main window" window_count_is 1
  window=$(krivkomer_windows)
}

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

# The accessibility bus and pyatspi, read from outside by Debian's own Python, which holds
# pyatspi whatever else is on the PATH. Everything comes with scripts/install-deps.sh: a missing
# tool is a failure, not a skip.
python=/usr/bin/python3
require_accessibility_bus() {
  local tool
  for tool in dbus-run-session /usr/libexec/at-spi-bus-launcher "$python" "$@"; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
  done
  "$python" -c 'import pyatspi' 2>/dev/null ||
    fail "pyatspi is missing (scripts/install-deps.sh installs python3-pyatspi)"
}
