#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, and only when one is
# missing: on a machine that has them all this is a quick no-op.
set -euo pipefail

packages=(
  # build
  cmake make g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  # running: Qt's Czech texts, and its SVG plugins for the window and question icons
  qt6-translations-l10n libqt6svg6
  # tests, benchmarks, fuzzing, sanitizers
  libgtest-dev libbenchmark-dev clang libclang-rt-14-dev clang-format
  # the end-to-end test and the start-up benchmark: a real X server, key events, screenshots
  xvfb xauth xdotool imagemagick x11-utils libx11-dev libxdamage-dev libxfixes-dev
  fonts-dejavu-core fonts-dejavu-extra
  # the installed desktop entry is validated
  desktop-file-utils
  # running natively in a Wayland session: Qt's Wayland platform plugin
  qt6-wayland
  # the screen-reader and Wayland tests: a session bus with AT-SPI read from outside through
  # pyatspi, a window manager that hands out the keyboard focus, a headless Wayland compositor
  dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0 openbox weston
)

missing=()
for p in "${packages[@]}"; do
  if [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" != "install ok installed" ]; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
