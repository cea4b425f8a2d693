#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Measures how soon a window's program answers, as a window manager does it: it pings the
window (_NET_WM_PING, which Qt answers from the thread that handles the keys) every 20 ms for
the given time and waits for each answer, which the program sends to the root window. Prints
the longest wait, and fails when a ping waits longer than the limit. The X display is $DISPLAY.

Usage: window_answers.py WINDOW SECONDS LIMIT_MS
"""
import ctypes
import select
import sys
import time

CLIENT_MESSAGE = 33
STRUCTURE_NOTIFY_MASK = 1 << 17
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
GIVE_UP = 10.0  # seconds a ping may wait before the program counts as not answering at all


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]


def main():
    window, seconds, limit_ms = int(sys.argv[1], 0), float(sys.argv[2]), float(sys.argv[3])
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(Event)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XPending.argtypes = [ctypes.c_void_p]
    x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(Event)]
    x11.XConnectionNumber.argtypes = [ctypes.c_void_p]

    display = x11.XOpenDisplay(None)
    if not display:
        print("window_answers.py: cannot open the X display", file=sys.stderr)
        return 2
    root = x11.XDefaultRootWindow(display)
    protocols = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    ping = x11.XInternAtom(display, b"_NET_WM_PING", 0)
    x11.XSelectInput(display, root, STRUCTURE_NOTIFY_MASK | SUBSTRUCTURE_NOTIFY_MASK)
    connection = x11.XConnectionNumber(display)

    def answered(stamp):
        while x11.XPending(display):
            event = Event()
            x11.XNextEvent(display, ctypes.byref(event))
            message = event.xclient
            if (event.type == CLIENT_MESSAGE and message.message_type == protocols
                    and message.data[0] == ping and message.data[1] == stamp
                    and message.data[2] == window):
                return True
        return False

    longest = 0.0
    pings = 0
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pings += 1
        event = Event()
        event.xclient.type = CLIENT_MESSAGE
        event.xclient.window = window
        event.xclient.message_type = protocols
        event.xclient.format = 32
        event.xclient.data[0] = ping
        event.xclient.data[1] = pings  # the timestamp, which the answer brings back
        event.xclient.data[2] = window
        sent = time.monotonic()
        x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
        x11.XFlush(display)
        while not answered(pings):
            if time.monotonic() - sent > GIVE_UP:
                print(f"the window did not answer a ping for {GIVE_UP:.0f} s")
                return 1
            select.select([connection], [], [], 0.01)
        longest = max(longest, time.monotonic() - sent)
        time.sleep(0.02)

    print(f"the window answered {pings} pings over {seconds:g} s, "
          f"the slowest in {longest * 1000:.1f} ms")
    if longest * 1000 > limit_ms:
        print(f"FAIL: slower than {limit_ms:g} ms")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
