#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Records the null sink "krivkomer" through its monitor with parec, into PREFIX.raw (s16le,
2 channels, 48 kHz), and writes to PREFIX.timing, for each chunk as it arrives, the monotonic
clock's time (time.monotonic(), CLOCK_MONOTONIC) and the bytes received so far: the time at
which any sample was captured can then be worked out from the chunk that came in soonest.
Ends on SIGTERM or SIGINT, or when parec does.

Usage: sound_recorder.py PREFIX   (with PULSE_SERVER set, see sound_server.sh)
"""

import os
import signal
import subprocess
import sys
import time


def main():
    prefix = sys.argv[1]
    parec = subprocess.Popen(
        ["parec", "--device=krivkomer.monitor", "--format=s16le", "--rate=48000",
         "--channels=2", "--latency-msec=5", "--raw"],
        stdout=subprocess.PIPE)
    stopping = False

    def stop(signum, frame):
        nonlocal stopping
        stopping = True
        parec.terminate()

    signal.signal(signal.SIGTERM, stop)
    signal.signal(signal.SIGINT, stop)

    received = 0
    with open(prefix + ".raw", "wb") as raw, open(prefix + ".timing", "w") as timing:
        fd = parec.stdout.fileno()
        while True:
            try:
                chunk = os.read(fd, 1 << 16)
            except InterruptedError:
                continue
            now = time.monotonic()
            if not chunk:
                break
            raw.write(chunk)
            received += len(chunk)
            timing.write(f"{now:.6f} {received}\n")
            timing.flush()
    try:
        parec.wait(timeout=5)
    except subprocess.TimeoutExpired:
        parec.kill()
    return 0 if stopping or parec.returncode == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
