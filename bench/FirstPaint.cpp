// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Times a program from its launch to its first complete paint, seen from outside: the first
// moment the rectangles it has painted into one of its top-level windows cover the whole
// window. Then it reads the program's peak resident memory and processor time and ends it.
//
// Whole, not first: a paint of part of the window, or the X server filling a window that has a
// background, would stop the clock before the user sees the controls. (Qt's windows have no
// background, and Qt puts the whole window at once, but the clock should not rely on that.)
//
// Usage: first_paint [--settle MS] [--timeout MS] <program> [arguments...]
// Prints one line: "<milliseconds to the first complete paint> <VmHWM kB then> <VmHWM kB after
// the settle time> <processor milliseconds of the program's threads then> <milliseconds from
// its first window to the paint> <shared objects mapped then>". The fifth leaves out what every
// Qt program spends before it talks to the X server (exec, loading and linking the libraries,
// setting Qt up), which is the same for any two of them. The program's own output goes to our
// stderr.

#include "WatchedProgram.h"

#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <unistd.h>

int main(int argc, char *argv[])
{
    int settleMs = 0;
    int timeoutMs = 30000;
    int first = 1;
    for (; first + 1 < argc && argv[first][0] == '-'; first += 2) {
        if (std::strcmp(argv[first], "--settle") == 0)
            settleMs = std::atoi(argv[first + 1]);
        else if (std::strcmp(argv[first], "--timeout") == 0)
            timeoutMs = std::atoi(argv[first + 1]);
        else
            die("unknown option");
    }
    if (first >= argc)
        die("usage: first_paint [--settle MS] [--timeout MS] <program> [arguments...]");

    Display *display = openDisplay();
    WatchedProgram program(display, argv + first);
    const double deadline = nowMs() + timeoutMs;

    std::map<Window, Region> painted;
    double paintedAt = 0;
    while (paintedAt == 0) {
        Paint paint;
        if (!program.nextPaint(deadline, paint))
            die("no window painted whole in time");
        Region &region = painted[paint.window];
        if (!region)
            region = XCreateRegion();
        XUnionRectWithRegion(&paint.area, region, region);
        const XRectangle whole = program.bounds(paint.window);
        if (XRectInRegion(region, whole.x, whole.y, whole.width, whole.height) == RectangleIn)
            paintedAt = paint.at;
    }

    const long peakAtPaint = program.statusKb("VmHWM");
    const double cpuAtPaint = program.cpuMs();
    const int librariesAtPaint = program.sharedObjects();
    if (settleMs > 0)
        usleep(static_cast<useconds_t>(settleMs) * 1000);
    const long peakAfterSettle = program.statusKb("VmHWM");

    std::printf("%.3f %ld %ld %.3f %.3f %d\n", paintedAt - program.launchedAt(), peakAtPaint,
                peakAfterSettle, cpuAtPaint, paintedAt - program.firstWindowAt(), librariesAtPaint);
    return 0;
}
