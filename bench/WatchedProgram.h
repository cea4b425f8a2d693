// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A program started under watch on an X server without a window manager, whose top-level
// windows are the root's children. Each of them is followed from its birth with the DAMAGE
// extension, rectangle by rectangle, so that no paint can slip in before we look; Qt paints a
// window and its controls into the top-level window itself. (A window manager would put each
// window into a frame of its own, whose background the server fills before the program has
// painted anything.) Shared by the start-up and the key-to-paint measurements.

#include <X11/Xlib.h>

#include <functional>
#include <map>
#include <sys/types.h>

// CLOCK_MONOTONIC in milliseconds, the clock every time here is read on.
double nowMs();

[[noreturn]] void die(const char *what);

// The display named by DISPLAY, with the DAMAGE extension; dies without either.
Display *openDisplay();

// One rectangle that the program painted into one of its mapped top-level windows.
struct Paint
{
    Window window = 0;
    XRectangle area{};
    double at = 0; // when we saw it
};

// One at a time: when we give up (die), the program goes with us.
class WatchedProgram
{
public:
    // Starts argv[0] with argv; its output goes to our stderr.
    WatchedProgram(Display *display, char **argv);
    ~WatchedProgram(); // ends the program
    WatchedProgram(const WatchedProgram &) = delete;
    WatchedProgram &operator=(const WatchedProgram &) = delete;

    // The moment just before the exec.
    double launchedAt() const { return *m_launchedAt; }
    // When we saw its first top-level window, a sign that it has connected to the X server;
    // 0 before that.
    double firstWindowAt() const { return m_firstWindowAt; }

    // The next paint into a mapped top-level window, or false once `deadline` has passed.
    // Events that are not ours to follow go to `otherEvent`. Dies when the program has ended.
    bool nextPaint(double deadline, Paint &paint);
    // Waits until the program has painted nothing for `quietMs`, at most until `deadline`.
    void waitForQuiet(double quietMs, double deadline);
    // The first top-level window the program paints whole, once the program has gone quiet
    // for `quietMs` (each wait at most `stepMs`), given the keyboard. Dies if none is painted
    // by `deadline`.
    Window mainWindowWithKeyboard(double deadline, double quietMs, double stepMs);
    // The size of a top-level window as it was last configured.
    XRectangle bounds(Window window) const;

    // A field of /proc/<pid>/status in kB ("VmHWM", "VmRSS"), or -1.
    long statusKb(const char *field) const;
    // The processor time of all of the program's threads so far.
    double cpuMs() const;
    // How many shared objects (files named *.so or *.so.N...) the program has mapped, each
    // counted once: what its start has loaded, the plugins Qt opened included.
    int sharedObjects() const;

    std::function<void(XEvent &)> otherEvent;

private:
    struct TopLevel
    {
        XRectangle bounds{};
        bool mapped = false;
    };

    Display *m_display;
    int m_damageEvent = 0;
    pid_t m_pid = 0;
    double *m_launchedAt = nullptr; // on a page shared with the child
    double m_firstWindowAt = 0;
    std::map<Window, TopLevel> m_topLevels;
};
