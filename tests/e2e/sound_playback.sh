#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# End to end through a real sound server: the start-up picture's graphs, 2^x and 0.5^x on
# X -3..3 and Y -10..10 in 649 x 441 pixels, played by the program's SoundPlayer into a
# PulseAudio of the test's own (sound_server.sh), recorded from its null sink's monitor and
# held against the sound plan by sound_analysis.py: the pitch at the start, at x = 0 and at
# the end of each graph within 1 %, the timeline, the stereo position, the time to the first
# sound. Then a playback stopped after a second must fall silent at once, and a server frozen
# before a playback, frozen under one and killed under one must each end it with the failure
# text, never hang it.
# Usage: sound_playback.sh <PlayGraphs> <SoundPlanFigures> <folder for logs and recordings>
set -euo pipefail

player=$1
figures=$2
out=$3
here=$(dirname "$0")
picture=(649 441 3 10 2 0.5)
source "$here/sound_server.sh"

mkdir -p "$out"
start_sound_server "$out/server"
"$figures" "${picture[@]}" >"$out/plan.json"

# A playback recorded whole; the player's own deadline ends it if it never finishes.
record_playback() {
  local name=$1
  shift
  start_recording "$out/$name"
  local status=0
  timeout 60 "$player" "$@" "${picture[@]}" >"$out/$name.events" 2>"$out/$name.log" || status=$?
  sleep 0.3 # the sound still on its way to the monitor
  stop_recording
  [ "$status" -eq 0 ] || fail "the player ended with status $status: $(cat "$out/$name.events")"
}

log "the start-up picture's graphs, played whole"
record_playback whole
analyse_recording "$out/whole" "$out/plan.json" "$out/whole.events" |
  tee "$out/whole.analysis" || fail "the recording departs from the plan (see above)"

log "stopped after 1 s"
record_playback stopped --stop-after 1
grep -q '^finished' "$out/stopped.events" || fail "no finished() after stop()"
analyse_recording "$out/stopped" "$out/plan.json" "$out/stopped.events" |
  tee "$out/stopped.analysis" || fail "the sound went on after stop() (see above)"

# A playback whose server is done something to once the first graph sounds: the player must
# report the failure text and end in time.
expected_failure="failed Zvuk nelze přehrát: zvukový server neodpovídá"
playback_with_server() {
  local name=$1 signal=$2
  "$player" "${picture[@]}" >"$out/$name.events" 2>"$out/$name.log" &
  local pid=$!
  sound_wait_until "the first graph to sound" grep -qs '^graph 0' "$out/$name.events"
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
}

log "the server frozen while it plays"
playback_with_server frozen STOP
kill -CONT "$(sound_server_pid)"
sound_wait_until "the sound server to answer again" sound_server_answers

# Frozen before the first look for a device: Qt's backend waits for it until the client
# library gives up, and the player must then say so and let the program go on.
log "the server frozen before the playback"
kill -STOP "$(sound_server_pid)"
status=0
timeout 60 "$player" "${picture[@]}" >"$out/frozen-before.events" 2>"$out/frozen-before.log" ||
  status=$?
kill -CONT "$(sound_server_pid)"
[ "$status" -eq 1 ] || fail "the player ended with status $status on a frozen server, not 1"
grep -qx "$expected_failure" "$out/frozen-before.events" ||
  fail "no failure text for a frozen server: $(cat "$out/frozen-before.events")"
log "a frozen server at the start: $(grep '^failed' "$out/frozen-before.events")"
sound_wait_until "the sound server to answer again" sound_server_answers

log "the server killed while it plays"
playback_with_server killed KILL

echo "PASS"
