#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, and only when one is
# missing: on a machine that has them all this is a quick no-op.
set -euo pipefail

packages=(
  # build
  cmake make g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  # tests, benchmarks, fuzzing, sanitizers
  libgtest-dev libbenchmark-dev clang libclang-rt-14-dev clang-format
  # the end-to-end test and the benchmarks seen from outside: a real X server, key events,
  # screenshots, and a session bus as a desktop has one
  xvfb xauth xdotool imagemagick x11-utils libx11-dev libxdamage-dev libxfixes-dev libxtst-dev
  dbus-daemon
  fonts-dejavu-core fonts-dejavu-extra
  # the installed desktop entry is validated
  desktop-file-utils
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
