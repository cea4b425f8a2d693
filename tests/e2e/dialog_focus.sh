#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# End to end: after every dialog of the program the keyboard is back where it was. On an X
# server of its own with a window manager (openbox), the program draws a graph and the focus
# goes back into the base's field; then, by the keyboard alone, the picture replaces an
# earlier file through the save dialog and its question "Chcete jej nahradit?" answered "Ano",
# again and again, and between two replacements one of the other dialogs opens and closes in
# turn: the save dialog cancelled, saving under a new name, the message box of a failed save,
# the print dialog cancelled, the about window, the close confirmation answered No, and the
# message box of a rejected base. After each, the main window must be the active one, Ctrl+A
# and Ctrl+C must copy the base's field's own text, and a text typed must land in that field.
# Replacing a file closes two windows at once, the question and the dialog under it; the window
# manager left none of the program's windows with the focus after that in about half the runs,
# hence the repetitions.
# Usage: dialog_focus.sh <the Krivkomer executable> <folder for logs and files> [replacements]
set -euo pipefail

program=$1
out=$2
replacements=${3:-20}
source "$(dirname "$0")/program.sh"

require xclip

start_x_server 1024x768x24
start_window_manager
home=$out/home
rm -rf "$home"
mkdir -p "$home/Pictures"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
start_program "$program" HOME="$home"
xdotool mousemove 0 0

wait_until "the main window to have the focus" active_window_is "$window"

# A graph, so that the commands of the menu Graf are there; Shift+Tab goes back from
# "Kreslení" to the base's field.
xdotool type --delay 50 '2'
xdotool key Tab Return
read_client_geometry
wait_until "the plotting area to show the graph" picture_shown "$out/screen.png" 1
xdotool key shift+Tab
field_text=2
typed=0

# The active window when it is another window of the program than the main one, titled $1.
dialog=""
dialog_is_active() {
  local active
  active=$(xdotool getactivewindow 2>/dev/null) || return 1
  [ "$active" != "$window" ] && [ "$(xdotool getwindowname "$active" 2>/dev/null)" = "$1" ] ||
    return 1
  dialog=$active
}
wait_for_dialog() { wait_until "the window \"$1\" to have the focus" dialog_is_active "$1"; }
# A window over the dialog, with the same title: Qt's file dialog asks under its own title.
question_is_active() {
  local first=$dialog
  if dialog_is_active "$1" && [ "$dialog" != "$first" ]; then
    return 0
  fi
  dialog=$first
  return 1
}

clipboard_is() { [ "$(xclip -selection clipboard -o 2>/dev/null)" = "$1" ]; }
# After a dialog, named in $1: the main window is active, the base's field has the keyboard,
# its text as it was, and what is typed next arrives there.
focus_is_back() {
  local after=$1
  wait_until "the main window to be active after $after" active_window_is "$window"
  # The clipboard is someone else's until the field copies its text.
  echo -n "(nothing copied after $after)" | xclip -selection clipboard -i
  xdotool key ctrl+a ctrl+c
  wait_until "the base's field to have the focus after $after, with \"$field_text\"" \
    clipboard_is "$field_text"
  typed=$((typed + 1))
  field_text=k$typed
  xdotool type --delay 20 "$field_text" # over the selected text
  xdotool key ctrl+a ctrl+c
  wait_until "\"$field_text\", typed after $after, to arrive in the base's field" \
    clipboard_is "$field_text"
}

saved=$home/Pictures
save_dialog() {
  xdotool key ctrl+s
  wait_for_dialog "Uložit obrázek jako"
}

# The file that is replaced, saved under its name for the first time.
xdotool key ctrl+s
wait_for_dialog "Uložit obrázek jako"
xdotool type --delay 20 nahrazeny.png
xdotool key Return
wait_until "nahrazeny.png" test -s "$saved/nahrazeny.png"
focus_is_back "saving nahrazeny.png"

new_names=0
other_dialog() {
  case $(($1 % 7)) in
    0)
      save_dialog
      xdotool key Escape
      focus_is_back "the save dialog cancelled"
      ;;
    1)
      new_names=$((new_names + 1))
      save_dialog
      xdotool type --delay 20 "novy-$new_names.png"
      xdotool key Return
      wait_until "novy-$new_names.png" test -s "$saved/novy-$new_names.png"
      focus_is_back "saving under a new name"
      ;;
    2)
      save_dialog
      xdotool type --delay 20 chybi/obrazek.png
      xdotool key Return
      wait_for_dialog Krivkomer # the failure, in a box captioned with the program's name
      xdotool key Return
      focus_is_back "the message box of a failed save"
      ;;
    3)
      xdotool key ctrl+p
      wait_for_dialog Tisk
      xdotool key Escape
      focus_is_back "the print dialog cancelled"
      ;;
    4)
      xdotool key F10 Right Return # the menu bar's "O programu"
      wait_for_dialog "O programu"
      xdotool key Escape
      focus_is_back "the about window"
      ;;
    5)
      xdotool key alt+F4 # the window manager's close
      wait_for_dialog Confirm
      xdotool key alt+n
      focus_is_back "the close confirmation answered No"
      kill -0 "$app_pid" 2>/dev/null || fail "the program ended after No"
      ;;
    6)
      # A base that is no number, drawn: the check gives its field the focus, then says why.
      field_text=x
      xdotool type --delay 20 "$field_text"
      xdotool key Tab Return
      wait_for_dialog Krivkomer
      xdotool key Return
      focus_is_back "the message box of a rejected base"
      ;;
  esac
}

for run in $(seq "$replacements"); do
  before=$(stat -c %i "$saved/nahrazeny.png")
  save_dialog
  xdotool type --delay 20 nahrazeny.png
  xdotool key Return
  wait_until "the question whether to replace nahrazeny.png" question_is_active \
    "Uložit obrázek jako"
  xdotool key alt+a # "Ano"
  # Replaced by a new file of the name, which has a new inode.
  replaced() { [ "$(stat -c %i "$saved/nahrazeny.png")" != "$before" ]; }
  wait_until "nahrazeny.png to be replaced" replaced
  focus_is_back "replacing nahrazeny.png ($run of $replacements)"
  other_dialog "$run"
done
log "the focus came back after $replacements replacements of a file and after" \
  "$((replacements + 1)) other dialogs"

kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
echo "PASS"
