#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The resident memory of the program and of a bare Qt window with the same controls
(bench/BareWindow.cpp), read from outside the process in the same way on an X server and on a
Wayland compositor: VmRSS from /proc/PID/status and Pss from /proc/PID/smaps_rollup.

Each run starts every program twice on each display:
- as it starts on a desktop without a screen reader, read once the window is shown and idle;
- with a screen reader's flag up on the accessibility bus, read when idle, then after one press
  of "Kreslení" through AT-SPI: no key can reach a window on a headless weston, but the
  accessibility bus can, the same on both displays.
Shown and idle: the window's pixels are in memory shared with the display server, and VmRSS
has not changed for a second. Also noted: whether a Mesa DRI driver is mapped.

Run by memory.sh inside a session bus of its own, with DISPLAY naming an X server and
WAYLAND_DISPLAY a compositor.
Usage: memory.py <runs> <name>=<executable>...
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time
from functools import partial

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402

# The bus helpers of the end-to-end runs.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import accessibility_bus  # noqa: E402
from accessibility_bus import announce_screen_reader, children, find  # noqa: E402

STEP_TIMEOUT = 30  # seconds any one step may take before the run gives up
QUIET = 1.0  # seconds without a change of VmRSS that count as idle
POLL = 0.1

# Qt's platform plugin and what it needs of the environment, with the other display out of
# reach so that nothing falls back to it; and the shared memory that holds a shown window's
# pixels, as it is named in /proc/PID/maps (on X, the server hands it out).
PLATFORMS = {
    "X11 (Xvfb)": ({"QT_QPA_PLATFORM": "xcb"}, "WAYLAND_DISPLAY", "/memfd:xorg"),
    "Wayland (weston)": ({"QT_QPA_PLATFORM": "wayland"}, "DISPLAY", "/memfd:wayland-shm"),
}
READINGS = ["shown and idle", "idle, screen reader on", "after one draw, screen reader on"]
DRIVER = {frozenset({True}): "mapped", frozenset({False}): "not mapped"}

program = None
program_log = tempfile.NamedTemporaryFile(prefix="memory-", suffix=".log")


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    if program and program.poll() is None:
        program.kill()
    program_log.seek(0)
    sys.stderr.write("The program's output:\n" + program_log.read().decode(errors="replace"))
    sys.exit(1)


# Every wait gives up through fail(), and as soon as the program has ended: the program is
# looked at before each probe, which reads its /proc files.
wait_until = partial(accessibility_bus.wait_until, fail=fail, program=lambda: program,
                     timeout=STEP_TIMEOUT, interval=POLL)


def status_kb(pid, field):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    fail(f"no {field} in /proc/{pid}/status")


def mapped(pid, ending):
    with open(f"/proc/{pid}/maps") as maps:
        return any(line.split(" (deleted)")[0].rstrip().endswith(ending) for line in maps)


def reading(pid):
    """VmRSS and Pss in kB, and whether a Mesa DRI driver is mapped."""
    with open(f"/proc/{pid}/smaps_rollup") as rollup:
        pss = next(int(line.split()[1]) for line in rollup if line.startswith("Pss:"))
    return status_kb(pid, "VmRSS"), pss, mapped(pid, "_dri.so")


def wait_for_idle(pid, platform):
    window_pixels = PLATFORMS[platform][2]
    last, since = None, time.monotonic()

    def quiet():
        nonlocal last, since
        rss = status_kb(pid, "VmRSS")
        if rss != last or not mapped(pid, window_pixels):
            last, since = rss, time.monotonic()
        return time.monotonic() - since >= QUIET

    wait_until("the window to be shown and the program to settle", quiet)
    return reading(pid)


def start(executable, platform):
    global program
    settings, unreachable, _ = PLATFORMS[platform]
    env = {key: value for key, value in os.environ.items() if key != unreachable}
    env.update(settings)
    program_log.seek(0)
    program_log.truncate()
    program = subprocess.Popen([executable], env=env, stdout=program_log,
                               stderr=subprocess.STDOUT)
    return program.pid


def stop():
    program.terminate()
    program.wait(STEP_TIMEOUT)


def measure(executable, platform):
    """The three readings of one program on one display."""
    announce_screen_reader(False)
    pid = start(executable, platform)
    idle = wait_for_idle(pid, platform)
    stop()

    announce_screen_reader(True)
    pid = start(executable, platform)
    desktop = pyatspi.Registry.getDesktop(0)
    app = wait_until("the program on the accessibility bus",
                     lambda: next((a for a in children(desktop) if a.get_process_id() == pid),
                                  None))
    draw = wait_until('"Kreslení"', lambda: find(app, pyatspi.ROLE_PUSH_BUTTON, "Kreslení"))
    picture = find(app, pyatspi.ROLE_IMAGE, "Graf")  # the bare window has none
    idle_with_reader = wait_for_idle(pid, platform)
    before = picture.description if picture else None
    actions = draw.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if "Press" not in names or not actions.doAction(names.index("Press")):
        fail('"Kreslení" could not be pressed')
    if picture:
        wait_until("the picture to change", lambda: picture.description != before)
    drawn = wait_for_idle(pid, platform)
    stop()
    return idle, idle_with_reader, drawn


def main():
    runs = int(sys.argv[1])
    programs = dict(argument.split("=", 1) for argument in sys.argv[2:])
    # figures[platform][name][reading] = [(rss, pss, dri), ...]
    figures = {p: {n: [[] for _ in READINGS] for n in programs} for p in PLATFORMS}
    for run in range(1, runs + 1):
        for platform in PLATFORMS:
            for name, executable in programs.items():
                for index, value in enumerate(measure(executable, platform)):
                    figures[platform][name][index].append(value)
                if os.environ.get("VERBOSE"):
                    shown = ", ".join(f"{rss} kB" for rss, _, _ in
                                      (f[-1] for f in figures[platform][name]))
                    print(f"  run {run}, {platform}, {name}: VmRSS {shown}", flush=True)

    print(f"Resident memory in kB, medians of {runs} runs, read from outside the process")
    print(f"  {'':18} {'':8} {'':34} {'VmRSS':>7} {'Pss':>7}  Mesa DRI driver")
    for platform in PLATFORMS:
        for name in programs:
            for index, label in enumerate(READINGS):
                values = figures[platform][name][index]
                rss = statistics.median(v[0] for v in values)
                pss = statistics.median(v[1] for v in values)
                mapped = DRIVER.get(frozenset(v[2] for v in values), "mapped in some runs")
                print(f"  {platform:18} {name:8} {label:34} {rss:7.0f} {pss:7.0f}  {mapped}")
    x, wayland = PLATFORMS
    for name in programs:
        ratios = [w[0] / v[0] for v, w in zip(figures[x][name][0], figures[wayland][name][0])]
        print(f"  {name}: VmRSS shown and idle, Wayland against X11, median of the per-run "
              f"ratios: {statistics.median(ratios):.3f}")


if __name__ == "__main__":
    main()
