#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages that the named purposes need, and only those that are missing:
# on a machine that has them all this is a quick no-op.
#   scripts/install-deps.sh [PURPOSE...]   (run, test, package, xvfb, bench, fuzz; none: run test)
set -euo pipefail

# One list per purpose in scripts/packages/, read as well by the Debian package's build (Depends,
# Recommends) and its check; a package may stand in several. `make run` asks for `run` alone:
# building, and what the program needs and welcomes at run time.
lists=$(dirname "$0")/packages
declare -A purposes=(
  [run]="build depends recommends" [test]=test [package]=package [xvfb]=xvfb [bench]=bench
  [fuzz]=fuzz
)

# With no purpose named: what `make test` needs.
[ $# -gt 0 ] || set -- run test
wanted=()
for purpose in "$@"; do
  [ -n "${purposes[$purpose]:-}" ] || { echo "$0: no package list for '$purpose'" >&2; exit 2; }
  for list in ${purposes[$purpose]}; do
    # Words, one package each; lines starting with # are comments.
    mapfile -t -O "${#wanted[@]}" wanted < <(grep -v '^#' "$lists/$list" | tr -s ' \t' '\n' | grep .)
  done
done

missing=()
for p in $(printf '%s\n' "${wanted[@]}" | sort -u); do
  if [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" != "install ok installed" ]; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing the Debian packages for '$*' (and what they depend on): ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
# env puts the front end inside sudo, which would otherwise drop it and let debconf ask.
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o Dpkg::Use-Pty=0)
# apt's own lines go to a log; only its summary is shown, and the log's end if it fails.
log=$(mktemp -t krivkomer-apt.XXXXXX)
if ! { "${apt[@]}" update && "${apt[@]}" install -y --no-install-recommends "${missing[@]}"; } 2>&1 |
  tee "$log" | { grep --line-buffered -E '^[0-9]+ upgraded, |^Need to get |^After this operation' || true; }; then
  echo "Installing failed; apt-get said:" >&2
  tail -n 20 "$log" >&2
  echo "(the whole output: $log)" >&2
  exit 1
fi
rm -f "$log"

# The sound tests start a PulseAudio of their own. On a desktop whose sound server is PipeWire,
# the PulseAudio just installed must not start itself at the next login and take the sound
# socket from pipewire-pulse: its user units are switched off for every user, as they were.
if [[ " ${missing[*]} " == *" pulseaudio "* ]] &&
  [ "$(dpkg-query -W -f='${Status}' pipewire-pulse 2>/dev/null)" = "install ok installed" ]; then
  "${sudo[@]}" systemctl --global disable pulseaudio.service pulseaudio.socket >/dev/null 2>&1 || true
  echo "PipeWire stays the desktop's sound server: PulseAudio, installed for the tests, does not start at login."
fi
