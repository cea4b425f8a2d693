#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Presses a key, with its modifiers, on the X display in $DISPLAY through the XTEST extension,
as xdotool does, and says when: "LABEL T", T being the moment the press reached the X server in
seconds of the monotonic clock (CLOCK_MONOTONIC, time.monotonic()), the clock of
sound_recorder.py. xdotool cannot tell the time of its key, and starting it takes longer than
what is measured against the key here.

Usage: timed_key.py LABEL KEY   e.g. timed_key.py play ctrl+h
"""
import ctypes
import sys
import time

MODIFIERS = {"ctrl": "Control_L", "shift": "Shift_L", "alt": "Alt_L"}


def main():
    label, combination = sys.argv[1:3]
    x11 = ctypes.CDLL("libX11.so.6")
    xtest = ctypes.CDLL("libXtst.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XStringToKeysym.restype = ctypes.c_ulong
    x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
    x11.XKeysymToKeycode.restype = ctypes.c_ubyte
    x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                        ctypes.c_ulong]

    display = x11.XOpenDisplay(None)
    if not display:
        print("timed_key.py: cannot open the X display", file=sys.stderr)
        return 1
    codes = []
    for name in combination.split("+"):
        keysym = x11.XStringToKeysym(MODIFIERS.get(name, name).encode())
        code = x11.XKeysymToKeycode(display, keysym) if keysym else 0
        if not code:
            print(f"timed_key.py: no key {name!r} on this display", file=sys.stderr)
            return 1
        codes.append(code)

    for code in codes[:-1]:
        xtest.XTestFakeKeyEvent(display, code, True, 0)
    x11.XSync(display, False)
    # The key itself: XSync returns once the server has handled it, and so sent it on.
    xtest.XTestFakeKeyEvent(display, codes[-1], True, 0)
    x11.XSync(display, False)
    pressed = time.monotonic()
    for code in reversed(codes):
        xtest.XTestFakeKeyEvent(display, code, False, 0)
    x11.XSync(display, False)
    x11.XCloseDisplay(display)
    print(f"{label} {pressed:.6f}", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
