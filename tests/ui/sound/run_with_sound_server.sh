#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a program with a sound server of its own, a PulseAudio with a null sink
# (tests/e2e/sound_server.sh), that it finds through PULSE_SERVER; its status is the program's.
# A program that freezes, kills or restarts the server (SoundServerTesting.h) finds it through
# SOUND_SERVER_PID, SOUND_SERVER_FOLDER and SOUND_SERVER_SCRIPT (sound_server.sh).
# Usage: run_with_sound_server.sh <folder for the server's files> <program> [its arguments...]
set -euo pipefail

folder=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../e2e/sound_server.sh"

start_sound_server "$folder"
export SOUND_SERVER_PID=$(sound_server_pid) SOUND_SERVER_FOLDER=$folder
export SOUND_SERVER_SCRIPT=$here/../../e2e/sound_server.sh
status=0
"$@" || status=$?
[ "$status" -eq 0 ] || echo "the sound server's log: $folder/pulseaudio.log" >&2
exit "$status"
