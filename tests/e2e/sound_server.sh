# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A sound server of the test's own, sourced by the runs that play sound: PulseAudio with one
# null sink, "krivkomer", at 48 kHz 16-bit stereo, that plays into nothing in real time, and a
# recording of what it plays taken from the sink's monitor with parec.
#
# Nothing of the user's is touched: the server has a runtime folder, home and socket of its own
# in the folder given to start_sound_server, no session bus and no X display; its clients find
# it through PULSE_SERVER, which start_sound_server exports (with a client configuration that
# never starts a server of its own). Every step has a deadline (desktop.sh's wait_until).
#
#   start_sound_server FOLDER        the server; its log is FOLDER/pulseaudio.log (FOLDER is
#                                    made afresh, and may be the last server's, socket and all)
#   start_recording PREFIX           PREFIX.raw (s16le, 2 channels, 48 kHz) and PREFIX.timing
#                                    (sound_recorder.py); returns once the first chunk is in
#   stop_recording                   ends the recording, its files complete
#   sound_server_pid                 the server's process, for a test that freezes or kills it
#   stop_sound_server                ends both; called on exit as well
#   analyse_recording PREFIX PLAN EVENTS   sound_analysis.py with the Python that has numpy
#
# Run rather than sourced, `sound_server.sh serve FOLDER` becomes a server on the socket of
# FOLDER, which start_sound_server has set up: a test program starts a server of its own there
# (tests/ui/SoundServerTesting.h), as one that comes late or back after a crash.

source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"

sound_folder=""
sound_pid=""
recorder_pid=""
sound_tools=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# What a failed step shows of the server, frozen, killed or alive.
sound_server_log() {
  if [ -n "$sound_folder" ] && [ -s "$sound_folder/pulseaudio.log" ]; then
    echo "The sound server's log:"
    tail -n 20 "$sound_folder/pulseaudio.log"
  fi
}

sound_server_answers() { timeout 5 pactl info >/dev/null 2>&1; }

# The server in the foreground, as the process that calls it; its log goes on in the folder's.
serve_sound_server() {
  local folder=$1
  # --disallow-exit: no client may end it; no realtime scheduling, which would ask D-Bus.
  exec env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS \
    XDG_RUNTIME_DIR="$folder/runtime" HOME="$folder/home" \
    DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent \
    pulseaudio --daemonize=no --system=no -n --use-pid-file=no --exit-idle-time=-1 \
    --disallow-exit --realtime=no --high-priority=no --log-target=stderr \
    --load="module-null-sink sink_name=krivkomer format=s16le rate=48000 channels=2" \
    --load="module-native-protocol-unix socket=$folder/runtime/native auth-anonymous=1" \
    >>"$folder/pulseaudio.log" 2>&1
}

sound_server_started=""
start_sound_server() {
  require pulseaudio pactl parec "$python"
  if [ -z "$sound_server_started" ]; then
    sound_server_started=1
    at_exit stop_sound_server
    on_failure sound_server_log
  fi
  sound_folder=$1
  rm -rf "$sound_folder"
  mkdir -p "$sound_folder/runtime" "$sound_folder/home"
  chmod 700 "$sound_folder/runtime" # as PulseAudio wants its runtime folder
  local socket=$sound_folder/runtime/native
  printf 'autospawn = no\n' >"$sound_folder/client.conf"
  (serve_sound_server "$sound_folder") &
  sound_pid=$!
  disown "$sound_pid" # a test may kill it: no word from the shell about that
  export PULSE_SERVER=unix:$socket PULSE_CLIENTCONFIG=$sound_folder/client.conf
  export PULSE_COOKIE=$sound_folder/home/cookie
  wait_until "the sound server to answer" sound_server_answers
  kill -0 "$sound_pid" 2>/dev/null || fail "the sound server ended at start-up"
  log "sound server on $PULSE_SERVER"
}

sound_server_pid() { echo "$sound_pid"; }

recording_prefix=""
recording_is_live() { [ -s "$recording_prefix.timing" ]; }
start_recording() {
  recording_prefix=$1
  rm -f "$recording_prefix.raw" "$recording_prefix.timing"
  "$python" "$sound_tools/sound_recorder.py" "$recording_prefix" &
  recorder_pid=$!
  wait_until "the recording to start" recording_is_live
}

stop_recording() {
  stop_process "$recorder_pid"
  recorder_pid=""
}

stop_sound_server() {
  stop_recording
  [ -n "$sound_pid" ] || return 0
  kill -CONT "$sound_pid" 2>/dev/null || true # in case a test froze it
  stop_process "$sound_pid"
  sound_pid=""
}

analyse_recording() {
  "$python" -c 'import numpy' 2>/dev/null ||
    fail "numpy is missing (scripts/install-deps.sh installs python3-numpy)"
  "$python" "$sound_tools/sound_analysis.py" "$@"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  [ "$#" -eq 2 ] && [ "$1" = serve ] || fail "usage: $0 serve FOLDER"
  serve_sound_server "$2"
fi
