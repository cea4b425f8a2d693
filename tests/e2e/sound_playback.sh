#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# End to end through a real sound server: the real program on an X server of its own draws the
# start-up picture's graphs by the keyboard, 2^x and 0.5^x on X -3..3 and Y -10..10 in 649 x 441
# pixels, and Ctrl+H plays them into a PulseAudio of the test's own (sound_server.sh). The
# recording of its null sink's monitor is held against the sound plan by sound_analysis.py: the
# pitch at the start, at x = 0 and at the end of each graph within 1 %, the timeline, the stereo
# position, and the time from the key to the first sound, the first time and again. Esc a
# second into a playback must silence it at once, and a server killed under a playback must
# bring the program's message box and leave the program running.
# Whatever the server does, the window answers within 100 ms (window_answers.py pings it as a
# window manager does): with the server killed, frozen after a playback, frozen before a
# program's first Ctrl+H, and not yet there when the program started, Ctrl+H brings a message
# box within 2 s, and once the server is back, the next Ctrl+H plays.
# What the program cannot show from outside, PlayGraphs shows of its SoundPlayer: a server
# frozen before a playback, frozen under one and killed under one must each end it with the
# failure text, never hang it, and never hold its thread for 100 ms.
# Usage: sound_playback.sh <Krivkomer> <PlayGraphs> <SoundPlanFigures> <folder for logs and recordings>
set -euo pipefail

program=$1
player=$2
figures=$3
out=$4
here=$(dirname "$0")
picture=(649 441 3 10 2 0.5)
source "$here/program.sh"
source "$here/sound_server.sh"

mkdir -p "$out"
start_sound_server "$out/server"
"$figures" "${picture[@]}" >"$out/plan.json"

start_x_server 1024x768x24
start_window_manager
# The program afresh, with the start-up picture's two graphs drawn.
start_program_and_draw() {
  start_program "$program"
  wait_until "the main window to have the focus" active_window_is "$window"
  draw_two_graphs "$out/screen.png" 1
  log "2^x and 0.5^x drawn"
}
start_program_and_draw

# A key pressed at a known time, written to the events file that sound_analysis.py reads.
timed_key() { "$python" "$here/timed_key.py" "$@" >>"$events"; }
# The program's stream on the server: there from play() until the playback has ended.
stream_open() { [ -n "$(timeout 5 pactl list short sink-inputs 2>/dev/null)" ]; }
stream_closed() { ! stream_open; }

log "Ctrl+H: both graphs played whole, the first time"
start_recording "$out/whole"
events=$out/whole.events
: >"$events"
timed_key play ctrl+h
wait_until "the program to open its stream" stream_open
wait_until "the playback to end" stream_closed
sleep 0.3 # the sound still on its way to the monitor
stop_recording
analyse_recording "$out/whole" "$out/plan.json" "$events" |
  tee "$out/whole.analysis" || fail "the recording departs from the plan (see above)"

# Ctrl+H, and Esc a second into it: heard, then silent at once.
# Usage: play_and_stop NAME   (NAME.analysis and the recording's files in the output folder)
play_and_stop() {
  start_recording "$out/$1"
  events=$out/$1.events
  : >"$events"
  timed_key play ctrl+h
  wait_until "the program to open its stream" stream_open
  sleep 1 # heard long enough
  timed_key stop Escape
  wait_until "the playback to end after Esc" stream_closed
  sleep 0.3
  stop_recording
  analyse_recording "$out/$1" "$out/plan.json" "$events" |
    tee "$out/$1.analysis" || fail "$1: not heard, or the sound went on after Esc (see above)"
}
log "Ctrl+H again, and Esc a second into it"
play_and_stop stopped

# Killed while it plays: the program says so in a message box, captioned like the program, and
# goes on once it is answered.
log "Ctrl+H, and the server killed while it plays"
events=$out/killed-under-program.events
: >"$events"
timed_key play ctrl+h
wait_until "the program to open its stream" stream_open
kill -KILL "$(sound_server_pid)"
wait_until "the program's message box" window_count_is 2
import -window root "$out/sound-failure.png"
xdotool key Return
wait_until "the message box to close" window_count_is 1
kill -0 "$app_pid" 2>/dev/null || fail "the program ended after the server was killed"
log "a message box, answered, and the program goes on (sound-failure.png)"

now_ms() { echo $(($(date +%s%N) / 1000000)); }
# Ctrl+H while the server cannot play: the window goes on answering within 100 ms, and within
# 2 s a message box says why there is no sound; Return closes it.
# Usage: play_fails_answering NAME   (NAME.answers and NAME.png in the output folder)
play_fails_answering() {
  local name=$1
  "$here/window_answers.py" "$window" 2.5 100 >"$out/$name.answers" 2>&1 &
  local prober=$!
  local pressed
  pressed=$(now_ms)
  xdotool key ctrl+h
  until window_count_is 2; do
    [ $(($(now_ms) - pressed)) -le 2000 ] || { wait "$prober" || true; fail "$name: no message box 2 s after Ctrl+H"; }
    sleep 0.02
  done
  local boxed=$(($(now_ms) - pressed))
  local answered=0
  wait "$prober" || answered=$?
  import -window root "$out/$name.png"
  xdotool key Return
  wait_until "the message box to close" window_count_is 1
  [ "$answered" -eq 0 ] || fail "$name: $(cat "$out/$name.answers")"
  log "$name: a message box $boxed ms after Ctrl+H; $(cat "$out/$name.answers")"
}

log "Ctrl+H with the server gone"
play_fails_answering no-server
# Back a while after it went, as a user restarts it: past any retry of a library behind the
# player (Qt 6.4 made one 3 s after the loss, and never another).
sleep 2
log "a server back on the same socket: Ctrl+H plays"
start_sound_server "$out/server"
play_and_stop back-after-killed

log "Ctrl+H with the server frozen, after a playback"
kill -STOP "$(sound_server_pid)"
play_fails_answering frozen-after-a-play
kill -CONT "$(sound_server_pid)"
log "the server thawed: Ctrl+H plays"
play_and_stop thawed

restart_program() {
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  wait_until "the old window to go" window_count_is 0
  start_program_and_draw
}
log "a program whose first Ctrl+H meets a frozen server"
kill -STOP "$(sound_server_pid)"
restart_program
play_fails_answering frozen-first
kill -CONT "$(sound_server_pid)"
log "the server thawed: Ctrl+H plays"
play_and_stop thawed-first

log "a program started with no server, which comes later"
kill -KILL "$(sound_server_pid)"
restart_program
play_fails_answering started-without-server
start_sound_server "$out/server"
log "the server there: Ctrl+H plays"
play_and_stop started-late

# The player alone.
expected_failure="failed Zvuk nelze přehrát: zvukový server neodpovídá"
# The longest its thread was held, from PlayGraphs' line "held MS": below 100 ms.
held_briefly() {
  local held
  held=$(sed -n 's/^held //p' "$out/$1.events")
  [ -n "$held" ] || fail "$1: PlayGraphs said nothing of its thread: $(cat "$out/$1.events")"
  [ "$held" -lt 100 ] || fail "$1: the player's thread was held for $held ms"
  log "$1: the player's thread held for $held ms at most"
}
playback_with_server() {
  local name=$1 signal=$2
  rm -f "$out/$name.events" # an earlier run's, which the wait below would read before the new
  "$player" "${picture[@]}" >"$out/$name.events" 2>"$out/$name.log" &
  local pid=$!
  wait_until "the first graph to sound" grep -qs '^graph 0' "$out/$name.events"
  kill "-$signal" "$(sound_server_pid)"
  local deadline=$((SECONDS + 15))
  while kill -0 "$pid" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || { kill -9 "$pid"; fail "the player hung after SIG$signal"; }
    sleep 0.1
  done
  local status=0
  wait "$pid" || status=$?
  [ "$status" -eq 1 ] || fail "the player ended with status $status after SIG$signal, not 1"
  grep -qx "$expected_failure" "$out/$name.events" ||
    fail "no failure text after SIG$signal: $(cat "$out/$name.events")"
  grep -q '^finished' "$out/$name.events" || fail "no finished() after SIG$signal"
  log "SIG$signal to the server: $(grep '^failed' "$out/$name.events")"
  held_briefly "$name"
}

log "the server frozen while the player plays"
playback_with_server frozen STOP
kill -CONT "$(sound_server_pid)"
wait_until "the sound server to answer again" sound_server_answers

# Frozen before the player's first look for the server: it must say so within 2 s and let
# the program go on.
log "the server frozen before the player's playback"
kill -STOP "$(sound_server_pid)"
status=0
timeout 60 "$player" "${picture[@]}" >"$out/frozen-before.events" 2>"$out/frozen-before.log" ||
  status=$?
kill -CONT "$(sound_server_pid)"
[ "$status" -eq 1 ] || fail "the player ended with status $status on a frozen server, not 1"
grep -qx "$expected_failure" "$out/frozen-before.events" ||
  fail "no failure text for a frozen server: $(cat "$out/frozen-before.events")"
log "a frozen server at the start: $(grep '^failed' "$out/frozen-before.events")"
held_briefly frozen-before
wait_until "the sound server to answer again" sound_server_answers

log "the server killed while the player plays"
playback_with_server killed KILL

echo "PASS"
