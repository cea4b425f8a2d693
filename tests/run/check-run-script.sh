#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts a stand-in for the program through scripts/run.sh, and through `make run`, against
# displays that answer (Xvfb, locally and over TCP; a headless weston), displays that do not
# (nothing there, a socket left behind by a server that died, a host that never answers) and
# no display at all. Where the program cannot start, the one line saying why must be the last
# thing printed and the status non-zero, and the stand-in must not have run.
#   check-run-script.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
run_sh=$source_dir/scripts/run.sh
source "$source_dir/tests/e2e/desktop.sh"
temporary_logs
work=$out
require perl make

# A case that goes wrong is counted, and the other cases still run.
failures=0
wrong() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The stand-in says where it was started and ends.
mkdir "$work/build"
standin=$work/build/Krivkomer
cat >"$standin" <<'EOF'
#!/bin/sh
echo "stand-in started (DISPLAY=${DISPLAY:-}, WAYLAND_DISPLAY=${WAYLAND_DISPLAY:-})"
EOF
chmod +x "$standin"

# An X server listening on its local sockets and on TCP.
start_x_server 320x240x24 -listen tcp
x=${DISPLAY#:}

# A display number with nothing behind it, and one whose socket outlived its server.
free_display() {
  local n=$1
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  echo "$n"
}
none=$(free_display 228)
stale=$(free_display $((none + 1)))
stale_x_socket=/tmp/.X11-unix/X$stale
at_exit 'rm -f "$stale_x_socket"'
# Bound and closed: the file stays, and nothing listens on it.
socket_left_behind() {
  perl -MSocket -e 'my $socket;
    socket($socket, AF_UNIX, SOCK_STREAM, 0) && bind($socket, pack_sockaddr_un($ARGV[0]))
      or die "cannot bind $ARGV[0]: $!\n"' "$1"
}
socket_left_behind "$stale_x_socket"

# A Wayland compositor, and a socket left behind beside it.
start_weston headless-backend.so wayland-0
runtime=$XDG_RUNTIME_DIR
socket_left_behind "$runtime/wayland-dead"

# A host that takes no more connections: its queue is full, so the kernel drops what comes. It
# takes the first free X port from the silent display's on, and says which display that is.
perl -MSocket -MFcntl -e '
  socket(my $server, PF_INET, SOCK_STREAM, 0) or die;
  my $number = $ARGV[0];
  $number++ until bind($server, pack_sockaddr_in(6000 + $number, inet_aton("127.0.0.2")));
  listen($server, 0) or die;
  my @clients;
  for (1 .. 2) {
    my $client;
    socket($client, PF_INET, SOCK_STREAM, 0) or die;
    fcntl($client, F_SETFL, O_NONBLOCK);
    connect($client, pack_sockaddr_in(6000 + $number, inet_aton("127.0.0.2")));
    push @clients, $client;
  }
  open(my $ready, ">", $ARGV[1]) or die;
  print $ready "$number\n";
  close $ready;
  sleep 600;' "$none" "$work/full" 2>"$work/full.log" &
full_pid=$!
at_exit 'stop_process "$full_pid"'
wait_until "the host with a full queue" test -s "$work/full"
full=$(head -n1 "$work/full")

no_display="there is no display to open its window on (neither DISPLAY nor WAYLAND_DISPLAY is set)"
line() {
  echo "Krivkomer is built ($standin), but $1: start it from a desktop session, or on a" \
    "virtual screen with 'make run-xvfb'."
}

# Runs `$@` in an environment of only PATH and the given variables, keeping its stdout, its
# stderr and its status.
run_in() {
  local status=0
  env -i PATH="$PATH" "$@" >"$work/out" 2>"$work/err" || status=$?
  echo "$status" >"$work/status"
}

# CASE ENV...: the stand-in must have started, and run.sh ended with its status, 0.
starts() {
  local case=$1
  shift
  run_in "$@" "$run_sh" "$standin"
  if [ "$(cat "$work/status")" != 0 ] || ! grep -q '^stand-in started' "$work/out" ||
    [ -s "$work/err" ]; then
    wrong "$case: the program did not start (status $(cat "$work/status"));" \
      "stdout: $(cat "$work/out"); stderr: $(cat "$work/err")"
  fi
}

# CASE LINE ENV...: run.sh must refuse with status 1 and LINE alone, the stand-in not started.
refuses() {
  local case=$1 expected
  expected=$(line "$2")
  shift 2
  run_in "$@" "$run_sh" "$standin"
  [ "$(cat "$work/status")" = 1 ] || wrong "$case: status $(cat "$work/status"), not 1"
  [ ! -s "$work/out" ] || wrong "$case: something on stdout: $(cat "$work/out")"
  [ "$(cat "$work/err")" = "$expected" ] ||
    wrong "$case: stderr is
$(cat "$work/err")
instead of
$expected"
}

starts "X, local" DISPLAY=":$x"
starts "X, local with a screen" DISPLAY=":$x.0"
starts "X, local through unix/" DISPLAY="unix:$x"
starts "X, host:N over TCP" DISPLAY="localhost:$x"
starts "X, an address over TCP" DISPLAY="127.0.0.1:$x.0"
starts "Wayland, relative to XDG_RUNTIME_DIR" WAYLAND_DISPLAY=wayland-0 XDG_RUNTIME_DIR="$runtime"
starts "Wayland, absolute" WAYLAND_DISPLAY="$runtime/wayland-0"
starts "Wayland silent, X answers: Qt falls back to X" \
  WAYLAND_DISPLAY=wayland-none XDG_RUNTIME_DIR="$runtime" DISPLAY=":$x"
starts "X silent, Wayland answers: Qt takes Wayland first" \
  WAYLAND_DISPLAY=wayland-0 XDG_RUNTIME_DIR="$runtime" DISPLAY=":$none"
starts "a Wayland session's default socket, X silent" \
  XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR="$runtime" DISPLAY=":$none"
starts "a platform that needs no display" QT_QPA_PLATFORM=offscreen

refuses "no display" "$no_display"
refuses "X, nothing at :N" "the display named does not answer (DISPLAY=:$none)" DISPLAY=":$none"
refuses "X, a socket left behind" "the display named does not answer (DISPLAY=:$stale.0)" \
  DISPLAY=":$stale.0"
refuses "X, nothing at host:N" \
  "the display named does not answer (DISPLAY=localhost:$none)" DISPLAY="localhost:$none"
refuses "X, a name that is no display" \
  "the display named does not answer (DISPLAY=nowhere)" DISPLAY=nowhere
refuses "Wayland, no such socket" \
  "the display named does not answer (WAYLAND_DISPLAY=wayland-none)" \
  WAYLAND_DISPLAY=wayland-none XDG_RUNTIME_DIR="$runtime"
refuses "Wayland, a socket left behind" \
  "the display named does not answer (WAYLAND_DISPLAY=$runtime/wayland-dead)" \
  WAYLAND_DISPLAY="$runtime/wayland-dead"
refuses "Wayland, relative with no XDG_RUNTIME_DIR" \
  "the display named does not answer (WAYLAND_DISPLAY=wayland-0)" WAYLAND_DISPLAY=wayland-0
refuses "both silent" \
  "neither display named answers (WAYLAND_DISPLAY=wayland-none, DISPLAY=:$none)" \
  WAYLAND_DISPLAY=wayland-none XDG_RUNTIME_DIR="$runtime" DISPLAY=":$none"
refuses "Qt told to take Wayland, which is silent, while X answers" \
  "the display named does not answer (QT_QPA_PLATFORM=wayland)" \
  DISPLAY=":$x" QT_QPA_PLATFORM=wayland
started=$SECONDS
refuses "X, a host that never answers" \
  "the display named does not answer (DISPLAY=127.0.0.2:$full)" DISPLAY="127.0.0.2:$full"
[ $((SECONDS - started)) -le 10 ] ||
  wrong "a host that never answers kept run.sh for $((SECONDS - started)) s"

# `make run`: the line is make's last, as make's own error, and make's status is not zero.
# The stand-in is the build; `-o program` leaves it as it is.
# Both streams go to one file, in the order a terminal would show them.
make_run() {
  local status=0
  (cd "$source_dir" && env -i PATH="$PATH" "$@" make -o program run BUILD_DIR="$work/build") \
    >"$work/both" 2>&1 || status=$?
  echo "$status" >"$work/status"
}
make_refuses() {
  local case=$1 expected
  expected=$(line "$2")
  shift 2
  make_run "$@"
  [ "$(cat "$work/status")" != 0 ] || wrong "make run, $case: status 0"
  [[ $(tail -n1 "$work/both") =~ ^Makefile:[0-9]+:\ \*\*\*\ (.*)\.\ \ Stop\.$ ]] &&
    [ "${BASH_REMATCH[1]}." = "$expected" ] ||
    wrong "make run, $case: its output is
$(cat "$work/both")
where its last line should be Makefile:N: *** ${expected%.}.  Stop."
  if grep -q '^stand-in started' "$work/both"; then wrong "make run, $case: the stand-in ran"; fi
}
make_refuses "nothing at :N" "the display named does not answer (DISPLAY=:$none)" DISPLAY=":$none"
make_refuses "no display" "$no_display"
make_run DISPLAY=":$x"
[ "$(cat "$work/status")" = 0 ] && grep -q '^stand-in started (DISPLAY=:' "$work/both" ||
  wrong "make run, X answers: status $(cat "$work/status"); $(cat "$work/both")"

[ "$failures" -eq 0 ] || exit 1
echo "run.sh and make run: every display case as expected"
