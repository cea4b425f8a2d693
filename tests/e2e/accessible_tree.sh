#!/usr/bin/env bash
# End to end on a real accessibility bus: the program on an X server of its own with a window
# manager, as on a desktop, in a session bus of its own with Debian's AT-SPI, read and driven
# from outside by accessible_tree.py.
# The tree it prints is kept in the output folder as accessible-tree.txt.
# Usage: accessible_tree.sh <the Krivkomer executable> <folder for logs>
set -euo pipefail

program=$1
out=$2
here=$(dirname "$0")
python=/usr/bin/python3 # Debian's own, which holds pyatspi, whatever else is on the PATH

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Everything here comes with scripts/install-deps.sh: a missing tool is a failure, not a skip.
for tool in Xvfb xdpyinfo xprop openbox dbus-run-session /usr/libexec/at-spi-bus-launcher "$python"; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done
"$python" -c 'import pyatspi' 2>/dev/null ||
  fail "pyatspi is missing (scripts/install-deps.sh installs python3-pyatspi)"
[ -x "$program" ] || fail "no program at $program"
mkdir -p "$out"

display_file=$(mktemp)
xvfb_pid=""
wm_pid=""
cleanup() {
  [ -z "$wm_pid" ] || kill "$wm_pid" 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -f "$display_file"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$display_file" >"$out/xvfb.log" 2>&1 &
xvfb_pid=$!
deadline=$((SECONDS + 20))
until [ -s "$display_file" ] && DISPLAY=":$(head -n1 "$display_file")" xdpyinfo >/dev/null 2>&1; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the X server did not start; its log: $(cat "$out/xvfb.log")"
  sleep 0.1
done
export DISPLAY=":$(head -n1 "$display_file")"

# The window manager hands the new window the keyboard focus, which the typing needs.
openbox --sm-disable >"$out/openbox.log" 2>&1 &
wm_pid=$!
deadline=$((SECONDS + 20))
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the window manager did not start: $(cat "$out/openbox.log")"
  sleep 0.1
done

unset QT_QPA_PLATFORM QT_SCALE_FACTOR WAYLAND_DISPLAY QT_LINUX_ACCESSIBILITY_ALWAYS_ON
status=0
dbus-run-session -- "$python" "$here/accessible_tree.py" "$program" "$out/krivkomer.log" \
  >"$out/accessible-tree.txt" 2>"$out/buses.log" || status=$?
cat "$out/accessible-tree.txt"
if [ "$status" -ne 0 ]; then
  echo "The buses' log:" >&2
  cat "$out/buses.log" >&2
  echo "The program's output:" >&2
  cat "$out/krivkomer.log" >&2 || true
fi
exit "$status"
