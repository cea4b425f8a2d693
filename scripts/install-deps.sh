#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages that the named purposes need, and only those that are missing:
# on a machine that has them all this is a quick no-op.
#   scripts/install-deps.sh [PURPOSE...]   (run, test, package, xvfb, bench, fuzz; none: run test)
set -euo pipefail

# One list per purpose; a package may stand in several. `make run` asks for `run` alone.

# Building and running the program.
run=(
  cmake make g++
  qt6-base-dev qt6-qpa-plugins
  # MS Sans Serif's stand-ins, the condensed faces among them
  fonts-dejavu-core fonts-dejavu-extra
  # Qt's own texts in Czech, its SVG plugins for the window and question icons, and its
  # platform plugin for a Wayland session
  qt6-translations-l10n libqt6svg6 qt6-wayland
)

# Every test: the formatting, GoogleTest, the real program in Xvfb driven by xdotool and
# photographed by ImageMagick, the installed tree's desktop entry, and the Debian package
# (dpkg-shlibdeps and file work out its dependencies). The sanitizers come with g++.
test=(
  clang-format libgtest-dev reuse
  xvfb xauth xdotool imagemagick x11-utils
  desktop-file-utils
  dpkg-dev file
  # the screen-reader and Wayland tests: a session bus with AT-SPI read from outside through
  # pyatspi, a window manager that hands out the keyboard focus, a headless Wayland compositor
  dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0 openbox weston
  # what a blind user hears (tests/e2e/orca_speech.sh): the screen reader Orca, and the sources
  # from which the test compiles the locale cs_CZ.UTF-8 into its own folder (localedef)
  orca locales
)

# The Debian package and its check.
package=(dpkg-dev file lintian)

# A virtual screen for a machine without a display (`make run-xvfb`).
xvfb=(xvfb xauth)

# Google Benchmark, and the start-up and the draw seen from outside on an X server of its own,
# with key events and a session bus as a desktop has one.
bench=(libbenchmark-dev xvfb xauth libx11-dev libxdamage-dev libxfixes-dev libxtst-dev dbus-daemon)

# libFuzzer comes with clang, its sanitizer runtime apart.
fuzz=(clang libclang-rt-14-dev)

# With no purpose named: what `make test` needs.
[ $# -gt 0 ] || set -- run test
wanted=()
for purpose in "$@"; do
  case $purpose in
    run | test | package | xvfb | bench | fuzz) ;;
    *) echo "$0: no package list for '$purpose'" >&2; exit 2 ;;
  esac
  declare -n list=$purpose
  wanted+=("${list[@]}")
  unset -n list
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
