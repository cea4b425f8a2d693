#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# End to end: the picture taken out of the real program by the keyboard alone, and checked from
# outside. On an X server of its own with a window manager, at the given screen scale, the
# program draws 2^x and 0.5^x; the open menu "Graf" is photographed (graf-menu.png); Ctrl+Shift+C
# puts on the clipboard a PNG equal, pixel for pixel, to the picture in a screenshot, as much of
# it as the screen shows (at 150 % a row less, where the area's far edge falls between two
# pixels); Ctrl+S saves it three times through the dialog, a name typed in its name field:
# - "obrazek.png" in the user's Pictures folder, where the dialog opens the first time: the
#   picture's pixels, marked to be 17.17 cm wide (649 pixels at 96 dpi) at every scale, as the
#   clipboard's PNG is;
# - "vektor/obrazek.svg" while the filter still offers PNG: the typed suffix chooses SVG,
#   whose rendering by librsvg lies within a pixel of the picture's ink (a pixel of the
#   window's layout: two device pixels at scale 2), and the reverse;
# - "obrazek" with PDF chosen in the filter, in the folder used last ("vektor"): one page at
#   96 dpi, every label found as text, no image in it.
# The user's home is a folder of the run (home/), so the files stay in the output folder.
# Usage: copy_and_save.sh <the Krivkomer executable> <folder for logs and files> [scale, such as
# 2 or 1.5]
set -euo pipefail

program=$1
out=$2
scale=${3:-1}
convert=/usr/bin/convert # ImageMagick's own, whatever else is on the PATH
compare=/usr/bin/compare
identify=/usr/bin/identify
source "$(dirname "$0")/program.sh"

require xclip rsvg-convert pdftotext pdfimages pdfinfo

labels=(-3 3 -10 10 0 x y) # those of the start-up limits
start_x_server "$(scaled 1024 "$scale")x$(scaled 768 "$scale")x24"
start_window_manager
home=$out/home
rm -rf "$home"
mkdir -p "$home/Pictures/vektor"
# Where Qt looks for the Pictures folder and keeps its file dialog's history: in the run's home.
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
start_program "$program" HOME="$home" QT_SCALE_FACTOR="$scale"
# The X server's pointer stays out of the way of everything photographed.
xdotool mousemove 0 0

wait_until "the main window to have the focus" active_window_is "$window"

# --- Two graphs: 2^x, then New input and 0.5^x over the same axes.
shot=$out/screen.png
draw_two_graphs "$shot" "$scale"
picture=$out/picture.png
W=$area_w # what the screen shows of the picture
H=$area_h
"$convert" "$shot" -crop "${W}x$H+$area_x+$area_y" +repage "$picture"
log "two graphs drawn; the picture at $area_x,$area_y on the screen, $W x $H, in a window of" \
  "$window_w x $window_h"

# --- The menu "Graf", open, for the README: Alt+G opens it as a window of its own, which has
# the program's class but no plain name.
program_windows_are() {
  [ "$(xdotool search --onlyvisible --class '^Krivkomer$' 2>/dev/null | wc -l)" -eq "$1" ]
}
xdotool key alt+g
wait_until "the menu Graf to open" program_windows_are 2
import -window root "$shot"
"$convert" "$shot" -crop "${window_w}x$window_h+$window_x+$window_y" +repage "$out/graf-menu.png"
xdotool key Escape Escape
wait_until "the menu Graf to close" program_windows_are 1
log "the menu Graf photographed: graf-menu.png"

# The pixels to the metre a PNG file's pHYs chunk gives, "X Y"; nothing without one.
pixels_per_metre() {
  /usr/bin/python3 - "$1" <<'EOF'
import struct
import sys

data = open(sys.argv[1], "rb").read()
at = 8  # past the signature
while at + 8 <= len(data):
    length, kind = struct.unpack(">I4s", data[at:at + 8])
    if kind == b"pHYs":
        x, y, unit = struct.unpack(">IIB", data[at + 8:at + 17])
        if unit == 1:
            print(x, y)
        break
    at += 12 + length
EOF
}

# How many pixels two images of the same size differ in; "size" when their sizes differ.
differing_pixels() {
  [ "$("$identify" -format '%wx%h' "$1")" = "$("$identify" -format '%wx%h' "$2")" ] ||
    { echo size; return; }
  "$compare" -metric AE "$1" "$2" null: 2>&1 || true
}

# --- Copy: the clipboard offers the picture as image/png among other image formats.
xdotool key ctrl+shift+c
offers_png() { xclip -selection clipboard -t TARGETS -o 2>/dev/null | grep -qx image/png; }
wait_until "the clipboard to offer image/png" offers_png
log "the clipboard offers: $(xclip -selection clipboard -t TARGETS -o | grep '^image/' | xargs)"
xclip -selection clipboard -t image/png -o >"$out/clipboard.png"
size=$("$identify" -format '%wx%h' "$out/clipboard.png")
[ "$size" = "${W}x$H" ] || fail "the clipboard's image is $size, not ${W}x$H"
differing=$(differing_pixels "$out/clipboard.png" "$picture")
[ "$differing" = 0 ] || fail "the clipboard's image differs from the screen in $differing pixels"
log "the clipboard's PNG: $size, equal to the screen pixel for pixel"

# --- Save through the dialog, by the keyboard only. Its name field has the focus and the
# offered name selected, so typing replaces it. Arguments: the name typed, then the keys that
# choose a filter in the list of file types, which follows the name field.
dialog_windows() { xdotool search --onlyvisible --name '^Uložit obrázek jako$' 2>/dev/null || true; }
dialog_has_focus() {
  local dialog
  dialog=$(dialog_windows)
  [ -n "$dialog" ] && active_window_is "$dialog"
}
no_dialog() { [ -z "$(dialog_windows)" ]; }
save_as() {
  local name=$1
  shift
  wait_until "the main window to have the focus" active_window_is "$window"
  xdotool key ctrl+s
  wait_until "the save dialog" dialog_has_focus
  xdotool type --delay 20 "$name"
  [ "$#" -eq 0 ] || xdotool key Tab "$@"
  xdotool key Return
  wait_until "the save dialog to close" no_dialog
}
saved=$home/Pictures

save_as obrazek.png
png=$saved/obrazek.png
# Written through a temporary file and renamed: once it is there, it is whole.
wait_until "$png" test -s "$png"
differing=$(differing_pixels "$png" "$picture")
[ "$differing" = 0 ] || fail "the saved PNG differs from the screen in $differing pixels"
width_cm=$("$identify" -units PixelsPerCentimeter -format '%[fx:w / resolution.x]' "$png")
[ "$(printf '%.2f' "$width_cm")" = 17.17 ] ||
  fail "the saved PNG is $width_cm cm wide, not 17.17 cm"
log "PNG in the Pictures folder: equal to the screen, $(printf '%.2f' "$width_cm") cm wide"
# The copy goes into a document at the size the saved file does: the same pixels to the metre.
copied_density=$(pixels_per_metre "$out/clipboard.png")
saved_density=$(pixels_per_metre "$png")
[ -n "$saved_density" ] && [ "$copied_density" = "$saved_density" ] ||
  fail "the clipboard's PNG has ${copied_density:-no} pixels to the metre, the saved one" \
    "${saved_density:-none}"
log "the clipboard's PNG as large on paper as the saved one: $saved_density pixels to the metre"

# The filter still offers PNG; the suffix typed chooses SVG.
save_as vektor/obrazek.svg
svg=$saved/vektor/obrazek.svg
wait_until "$svg" test -s "$svg"
grep -q '<svg' "$svg" || fail "the .svg file holds no SVG: $(file -b "$svg")"
grep -q 'viewBox="0 0 649 441"' "$svg" || fail "the SVG's viewBox is not 0 0 649 441"
# Rendered at the picture's size in device pixels, then cut to what the screen shows of it.
rsvg-convert -w "$(scaled 649 "$scale")" -h "$(scaled 441 "$scale")" -b white \
  -o "$out/svg-rendered.png" "$svg"
"$convert" "$out/svg-rendered.png" -crop "${W}x$H+0+0" +repage "$out/svg-rendered.png"
# Ink: whatever is not white, anti-aliased edges included. Each image's ink must lie within
# one pixel of the picture's layout of the other's: a device pixel at scale 1, two at scale 2
# (and at 1.5), where the window draws its one-pixel lines in device pixels and the file in the
# layout's.
reach=$(awk -v s="$scale" 'BEGIN { r = int(s); print (r < s ? r + 1 : r) }')
ink() { "$convert" "$1" -alpha off -colorspace gray -threshold 99% -negate "$2"; }
ink_outside() {
  "$convert" "$1" \( "$2" -morphology Dilate "Square:$reach" -negate \) -compose multiply \
    -composite -format '%[fx:round(mean * w * h)]' info:
}
ink "$picture" "$out/picture-ink.png"
ink "$out/svg-rendered.png" "$out/svg-ink.png"
stray=$(ink_outside "$out/svg-ink.png" "$out/picture-ink.png")
missing=$(ink_outside "$out/picture-ink.png" "$out/svg-ink.png")
[ "$stray" = 0 ] && [ "$missing" = 0 ] ||
  fail "the SVG rendered by librsvg: $stray pixels of its ink more than a pixel from the" \
    "picture's, $missing of the picture's ink more than a pixel from its ink"
log "SVG by its suffix: rendered by librsvg, its ink within a pixel of the picture's both ways"

# The name without a suffix, and PDF chosen in the list of file types (PNG, SVG, PDF), in the
# folder the dialog now opens in, the one used last.
save_as obrazek Down Down
pdf=$saved/vektor/obrazek.pdf
wait_until "$pdf" test -s "$pdf"
[ "$(head -c 5 "$pdf")" = "%PDF-" ] || fail "obrazek.pdf holds no PDF: $(file -b "$pdf")"
pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
[ "$pages" = 1 ] || fail "the PDF has $pages pages, not 1"
# 649 x 441 pixels at 96 dpi are 486.75 x 330.75 points.
page=$(pdfinfo -box "$pdf" | awk '/^MediaBox:/ {print $4 - $2, $5 - $3}')
read -r page_w page_h <<<"$page"
awk -v w="$page_w" -v h="$page_h" 'BEGIN {exit !(w > 486 && w < 488 && h > 330 && h < 332)}' ||
  fail "the PDF's page is $page_w x $page_h points, not 486.75 x 330.75"
words=$(pdftotext "$pdf" - | tr -s ' \f' '\n')
for label in "${labels[@]}"; do
  grep -qxF -- "$label" <<<"$words" || fail "the PDF has no text \"$label\": $(xargs <<<"$words")"
done
images=$(pdfimages -list "$pdf" | tail -n +3)
[ -z "$images" ] || fail "the PDF holds images: $images"
log "PDF by the filter: one page of $page_w x $page_h points, the labels ${labels[*]} as text," \
  "no image"

kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
echo "PASS"
