#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# End to end on a screen scaled twice: the real program draws once, and the labels beside the
# axes come out whole, as large as the rest of the window's text and clear of the axes.
# Usage: labels_at_scale_two.sh <the Krivkomer executable> <folder for logs and screenshots>
set -euo pipefail

program=$1
out=$2
convert=/usr/bin/convert # ImageMagick's own, whatever else is on the PATH
source "$(dirname "$0")/program.sh"

start_x_server 2048x1536x24
start_program "$program" QT_SCALE_FACTOR=2
read_client_geometry
log "main window $window at $window_x,$window_y, $window_w x $window_h"
xdotool windowfocus --sync "$window"

# "Kreslení" with the start-up texts: the focus starts in a, Tab reaches the button.
xdotool key Tab space

shot="$out/scale-two.png"
W=1298
H=882
wait_until "the plotting area to show a ${W} x ${H} picture" picture_shown "$shot" 2
log "plotting area at $area_x,$area_y on the screen, $W x $H"

# The bounds "WxH+X+Y" of the dark ink inside a region of the plotting area.
ink() {
  "$convert" "$shot" -crop "$3x$4+$((area_x + $1))+$((area_y + $2))" +repage \
    -threshold 50% -negate -format '%@\n' info:
}
# Only the whole of a glyph run gives ink of its full height; a label cut by an edge of the
# picture or by the x axis leaves a stub.
cx=$((W / 2))
cy=$(((H + 2) / 2))
read -r width height x y < <(ink $((cx + 12)) $((H - 48)) 100 48 | tr 'x+' '  ')
[ "$height" -ge 18 ] && [ $((y + height)) -lt 48 ] && [ "$width" -ge 30 ] ||
  fail "the Ymin label \"-10\" is not whole: ink ${width}x$height at $x,$y of its corner"
read -r width height x y < <(ink $((W - 40)) $((cy + 8)) 39 44 | tr 'x+' '  ')
[ "$height" -ge 18 ] && [ $((x + width)) -lt 39 ] ||
  fail "the Xmax label \"3\" is not whole: ink ${width}x$height at $x,$y of its corner"
read -r width height x y < <(ink $((W - 40)) $((cy - 44)) 38 44 | tr 'x+' '  ')
[ "$height" -ge 12 ] && [ $((y + height)) -lt 43 ] ||
  fail "the label \"x\" is not whole and clear of the x axis: ink ${width}x$height at $x,$y"
log "the labels are whole"
echo "PASS"
