# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A desktop of the run's own, sourced by the end-to-end runs, by the window tests that need a
# real display or bus, and by the benchmarks seen from outside: an X server (Xvfb) with a window
# manager (openbox), a Wayland compositor (weston), a session bus with the accessibility bus
# (AT-SPI). Each comes up on a display, socket or bus that nobody else uses, is waited for with a
# deadline and is ended with the run. Nothing is installed here: a missing tool fails the run
# and says which package list has it, so that a run on a clean machine says what to install.
#
# The sourcing script sets `out`, the folder for the logs, before it starts anything (or calls
# temporary_logs), and `deps_purpose` where its tools come with another list than the tests'
# (bench).
#
#   log TEXT / fail TEXT             a step of the run said / the run given up: the text, the
#                                    log of anything started here that has died, and the logs'
#                                    folder (temporary logs: their last lines)
#   require TOOL...                  each a command or an executable's path, or fail
#   wait_until WHAT COMMAND...       COMMAND again and again until it succeeds, or fail after
#                                    step_timeout seconds
#   within SECONDS COMMAND...        COMMAND's status; stopped, and said so, after SECONDS
#   temporary_logs                   `out` made afresh and removed at the end; fail shows its logs
#   at_exit 'COMMAND'                run as the script ends, the latest first
#   on_failure 'COMMAND'             run by fail, to tell more of what went wrong
#   watch_process PID_VARIABLE NAME LOG   fail shows LOG if that process has ended
#   stop_process PID                 ended: TERM, and KILL if it lingers
#   start_x_server SIZE [OPTION...]  Xvfb with a screen of SIZE (1024x768x24); exports DISPLAY
#   start_window_manager             openbox on it, which hands a new window the keyboard focus
#   start_weston BACKEND SOCKET      weston (headless-backend.so, or x11-backend.so in the X
#                                    server); exports XDG_RUNTIME_DIR and WAYLAND_DISPLAY
#   start_session_bus                a session bus; exports DBUS_SESSION_BUS_ADDRESS
#   start_accessibility_bus          a session bus with Debian's AT-SPI bus up on it
#   stop_session_bus                 the bus ended, for a run that wants a fresh one
#   require_pyatspi                  $python, Debian's own, with pyatspi

[ -z "${desktop_sourced:-}" ] || return 0
desktop_sourced=1

step_timeout=${step_timeout:-20} # seconds any one step may take before the run gives up
python=/usr/bin/python3 # Debian's own, which holds pyatspi and numpy, whatever else is on the PATH

desktop_exits=()
desktop_failure_notes=()

log() { echo "--- $*"; }

fail() {
  echo "FAIL: $*" >&2
  local note
  for note in "${desktop_failure_notes[@]}"; do
    eval "$note" >&2 || true
  done
  if [ -n "$desktop_logs_temporary" ]; then
    desktop_show_logs >&2
  elif [ -n "${out:-}" ]; then
    echo "Logs: $out" >&2
  fi
  exit 1
}

require() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null ||
      fail "$tool is missing (scripts/install-deps.sh ${deps_purpose:-test} installs it)"
  done
}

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

# A run that must not hold up CTest, whatever hangs in it. Usage: status=0; within ... || status=$?
within() {
  local limit=$1 status=0
  shift
  require timeout
  timeout --kill-after=10 "$limit" "$@" || status=$?
  if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    echo "FAIL: the run took longer than $limit seconds and was stopped" >&2
  fi
  return "$status"
}

# A folder for the logs that goes with the run, for a script that keeps none (a benchmark, a
# check of its own): `out` names it, and a failure shows what is in its logs.
desktop_logs_temporary=""
temporary_logs() {
  out=$(mktemp -d)
  desktop_logs_temporary=1
  at_exit 'rm -rf "$out"'
}
desktop_show_logs() {
  local log
  for log in "$out"/*.log; do
    [ -s "$log" ] || continue
    echo "${log##*/}:"
    tail -n 20 "$log"
  done
}

at_exit() { desktop_exits+=("$1"); }
on_failure() { desktop_failure_notes+=("$1"); }
desktop_exit() {
  local i
  for ((i = ${#desktop_exits[@]} - 1; i >= 0; i--)); do
    eval "${desktop_exits[i]}" || true
  done
}
trap desktop_exit EXIT

# The variable, not the number, is watched: a process started again is watched as well.
watch_process() { on_failure "$(printf 'desktop_report_if_gone %q %q %q' "$@")"; }
desktop_report_if_gone() {
  local pid=${!1}
  [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null || return 0
  echo "$2 is gone; its log:"
  cat "$3" || true
}

stop_process() {
  local pid=$1
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null || true
  local deadline=$((SECONDS + step_timeout))
  while kill -0 "$pid" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || { kill -9 "$pid" 2>/dev/null || true; break; }
    sleep 0.05
  done
  wait "$pid" 2>/dev/null || true
}

# Whether the process in the variable runs; the run is given up if it has ended while starting.
desktop_still_running() { kill -0 "${!1}" 2>/dev/null || fail "$2 ended as it started"; }

# -displayfd: Xvfb takes a display number that nobody uses and tells which. -noreset: otherwise
# the server resets whenever its last client hangs up (xdpyinfo here, or a program measured
# between runs), and may refuse the next one meanwhile.
xvfb_pid=""
start_x_server() {
  local size=$1
  shift
  require Xvfb xdpyinfo
  mkdir -p "$out"
  desktop_display_file=$(mktemp)
  at_exit 'rm -f "$desktop_display_file"'
  Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp -noreset "$@" 3>"$desktop_display_file" \
    >"$out/xvfb.log" 2>&1 &
  xvfb_pid=$!
  at_exit 'stop_process "$xvfb_pid"'
  watch_process xvfb_pid "The X server" "$out/xvfb.log"
  wait_until "Xvfb to choose a display" desktop_display_chosen
  export DISPLAY=":$(head -n1 "$desktop_display_file")"
  wait_until "the X server on $DISPLAY to answer" desktop_x_server_answers
}
desktop_display_chosen() {
  desktop_still_running xvfb_pid Xvfb && [ -s "$desktop_display_file" ]
}
desktop_x_server_answers() { xdpyinfo >/dev/null 2>&1; }

wm_pid=""
start_window_manager() {
  require openbox xprop
  openbox --sm-disable >"$out/openbox.log" 2>&1 &
  wm_pid=$!
  at_exit 'stop_process "$wm_pid"'
  watch_process wm_pid "The window manager" "$out/openbox.log"
  wait_until "the window manager" desktop_window_manager_is_up
}
desktop_window_manager_is_up() {
  desktop_still_running wm_pid openbox &&
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# The compositor's socket lives in a runtime folder of the run's own, private as Wayland wants it.
weston_pid=""
start_weston() {
  local backend=$1
  require weston
  mkdir -p "$out"
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR WAYLAND_DISPLAY=$2
  at_exit "rm -rf $(printf %q "$XDG_RUNTIME_DIR")"
  weston --backend="$backend" --use-pixman --width=1024 --height=768 --no-config \
    --idle-time=0 --socket="$WAYLAND_DISPLAY" >"$out/weston.log" 2>&1 &
  weston_pid=$!
  at_exit 'stop_process "$weston_pid"'
  watch_process weston_pid weston "$out/weston.log"
  wait_until "weston's socket" desktop_weston_is_up
}
desktop_weston_is_up() {
  desktop_still_running weston_pid weston && [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]
}

# The buses' own messages, and those of the services they start, go to $out/buses.log, shown
# when the run fails; a bus started again adds to it.
bus_pid=""
start_session_bus() {
  require dbus-daemon
  mkdir -p "$out"
  if [ -z "${desktop_bus_file:-}" ]; then
    desktop_bus_file=$(mktemp)
    at_exit 'rm -f "$desktop_bus_file"'
    at_exit 'stop_process "$bus_pid"'
    watch_process bus_pid "The session bus" "$out/buses.log"
    : >"$out/buses.log"
  fi
  : >"$desktop_bus_file"
  dbus-daemon --session --nofork --nosyslog --print-address=3 3>"$desktop_bus_file" \
    >>"$out/buses.log" 2>&1 &
  bus_pid=$!
  wait_until "the session bus" desktop_bus_is_up
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$desktop_bus_file")
  export DBUS_SESSION_BUS_ADDRESS
}
desktop_bus_is_up() { desktop_still_running bus_pid dbus-daemon && [ -s "$desktop_bus_file" ]; }

stop_session_bus() {
  stop_process "$bus_pid"
  bus_pid=""
  unset DBUS_SESSION_BUS_ADDRESS
}

# The AT-SPI bus starts on its first call, which waits for it: made here, it is up before any
# program looks for it, as on a desktop.
start_accessibility_bus() {
  require dbus-send /usr/libexec/at-spi-bus-launcher
  start_session_bus
  dbus-send --session --print-reply --reply-timeout=$((step_timeout * 1000)) \
    --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null ||
    fail "the accessibility bus (AT-SPI) did not start on the session bus"
}

require_pyatspi() {
  require "$python"
  "$python" -c 'import pyatspi' 2>/dev/null ||
    fail "pyatspi is missing (scripts/install-deps.sh ${deps_purpose:-test} installs python3-pyatspi)"
}
