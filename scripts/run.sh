#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the program on the current display. Without a display, or when the one named does not
# answer, it says so in one line instead of letting Qt abort.
#   scripts/run.sh [--check] [PROGRAM]   (--check: only the line, or nothing if it would start)
set -euo pipefail
check_only=false
if [ "${1:-}" = --check ]; then
  check_only=true
  shift
fi
program=${1:-build/Krivkomer}
if [ ! -x "$program" ]; then
  echo "The program is not built yet: $program is missing." >&2
  exit 1
fi

# Adds to `addresses` where libxcb looks for the X display named
# [protocol/][host]:number[.screen]: a local one at its socket, abstract and in /tmp/.X11-unix,
# then on TCP; any other host on TCP.
add_x_addresses() {
  [[ $1 =~ ^(([a-z0-9]+)/)?(.*):([0-9]+)(\.[0-9]+)?$ ]] || return 0
  local protocol=${BASH_REMATCH[2]} host=${BASH_REMATCH[3]} number=${BASH_REMATCH[4]}
  if [[ $host == /* ]]; then # a socket named by its own path, as XQuartz has it
    addresses+=("unix:$host:$number")
  elif [ -z "$host" ] || [ "$host" = unix ] || [ "$protocol" = unix ]; then
    addresses+=("unix:@/tmp/.X11-unix/X$number" "unix:/tmp/.X11-unix/X$number")
    if [ -z "$protocol" ] && [ -z "$host" ]; then
      addresses+=("tcp:localhost:$((6000 + number))")
    fi
  else
    host=${host#[}
    addresses+=("tcp:${host%]}:$((6000 + number))")
  fi
}

# Whether anything listens at one of the addresses (unix:PATH, @ for an abstract name, or
# tcp:HOST:PORT). Only a connection is made: speaking X would need the user's authorisation,
# and a forwarded display (ssh -X) refuses a client without it. perl-base is on every Debian.
listening() {
  [ $# -gt 0 ] || return 1
  # The alarm ends perl with SIGALRM; the shell's note of that goes with perl's stderr.
  { perl -e '
    use strict;
    alarm 3; # a host that drops the packets would keep us as long as the kernel waits
    for (@ARGV) {
      if (/^unix:(.*)$/s) {
        # AF_UNIX and SOCK_STREAM are 1 on Linux. Loading Socket, which names them, would cost
        # more than the rest of the check, and a local display is the common case.
        (my $path = $1) =~ s/^@/\0/;
        my $socket;
        socket($socket, 1, 1, 0) && connect($socket, pack("S", 1) . $path) && exit 0;
      } elsif (/^tcp:(.*):(\d+)$/s) {
        require Socket;
        my ($error, @found) = Socket::getaddrinfo($1, $2, {socktype => Socket::SOCK_STREAM()});
        for my $peer ($error ? () : @found) {
          my $socket;
          socket($socket, $peer->{family}, Socket::SOCK_STREAM(), 0)
            && connect($socket, $peer->{addr}) && exit 0;
        }
      }
    }
    exit 1;' "$@"; } 2>/dev/null
}

# The platforms Qt tries in turn, as it picks them: QT_QPA_PLATFORM's list, or Wayland in a
# Wayland session before X. The program starts if one of them answers. `named` gathers the
# variables that name the displays tried.
named=()
display_answers() {
  local platforms=() platform addresses=()
  if [ -n "${QT_QPA_PLATFORM:-}" ]; then
    IFS=';' read -ra platforms <<<"$QT_QPA_PLATFORM"
  else
    if [ -n "${WAYLAND_DISPLAY:-}" ] || [ "${XDG_SESSION_TYPE:-}" = wayland ]; then
      platforms+=(wayland)
    fi
    platforms+=(xcb)
  fi
  for platform in "${platforms[@]}"; do
    case ${platform%%:*} in
      xcb)
        if [ -n "${DISPLAY:-}" ]; then
          named+=("DISPLAY=$DISPLAY")
          add_x_addresses "$DISPLAY"
        fi
        ;;
      wayland*)
        [ -z "${WAYLAND_DISPLAY:-}" ] || named+=("WAYLAND_DISPLAY=$WAYLAND_DISPLAY")
        local name=${WAYLAND_DISPLAY:-wayland-0}
        if [[ $name == /* ]]; then
          addresses+=("unix:$name")
        elif [ -n "${XDG_RUNTIME_DIR:-}" ]; then
          addresses+=("unix:$XDG_RUNTIME_DIR/$name")
        fi
        ;;
      *) return 0 ;; # offscreen, vnc and the like need no display of ours
    esac
  done
  listening "${addresses[@]}"
}

say() {
  echo "Krivkomer is built ($program), but $1: start it from a desktop session, or on a" \
    "virtual screen with 'make run-xvfb'." >&2
  exit 1
}
if ! display_answers; then
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    say "there is no display to open its window on (neither DISPLAY nor WAYLAND_DISPLAY is set)"
  fi
  displays=${#named[@]}
  [ -z "${QT_QPA_PLATFORM:-}" ] || named+=("QT_QPA_PLATFORM=$QT_QPA_PLATFORM")
  printf -v list '%s, ' "${named[@]}"
  [ "$displays" -lt 2 ] || say "neither display named answers (${list%, })"
  say "the display named does not answer (${list%, })"
fi
$check_only || exec "$program"
