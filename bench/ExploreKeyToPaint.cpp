// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Times a step of "Zkoumat základ"'s slider as a user meets it, seen from outside the process:
// from the key that moves the slider to the moment the X server has the new preview over the
// main window's picture, that is, the first painted rectangle of the main window at least the
// plotting area's size. Keys go in through XTEST; paints come back through DAMAGE (see
// WatchedProgram.h).
//
// First --graphs draws: the main window is given the keyboard, Tab moves the focus to
// "Kreslení", and Return presses it that many times, as fast as the program takes them. Then
// Ctrl+E opens the window "Zkoumat základ", which is given the keyboard in turn, and Right and
// Left move its slider by a fine step, --steps times, each timed alone.
//
// Usage: explore_key_to_paint [--graphs N] [--steps N] [--area WxH] [--timeout MS]
//                             <program> [arguments...]
// Prints one line: "<median ms> <slowest ms> <VmRSS kB>", the memory after the last step;
// VERBOSE=1 in the environment lists every step on stderr.

#include "WatchedProgram.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Long enough for a change of focus or a burst of draws to settle.
constexpr double QuietMs = 60;
constexpr double StepMs = 5000;

struct Options
{
    int graphs = 1000;
    int steps = 30;
    unsigned width = 649;
    unsigned height = 441;
    int timeoutMs = 120000;
};

Options readOptions(int argc, char *argv[], int &first)
{
    Options options;
    for (first = 1; first + 1 < argc && argv[first][0] == '-'; first += 2) {
        const char *value = argv[first + 1];
        if (std::strcmp(argv[first], "--graphs") == 0)
            options.graphs = std::atoi(value);
        else if (std::strcmp(argv[first], "--steps") == 0)
            options.steps = std::atoi(value);
        else if (std::strcmp(argv[first], "--area") == 0)
            std::sscanf(value, "%ux%u", &options.width, &options.height);
        else if (std::strcmp(argv[first], "--timeout") == 0)
            options.timeoutMs = std::atoi(value);
        else
            die("unknown option");
    }
    if (first >= argc || options.graphs < 0 || options.steps < 1)
        die("usage: explore_key_to_paint [--graphs N] [--steps N] [--area WxH] [--timeout MS] "
            "<program> [arguments...]");
    return options;
}

void send(Display *display, KeySym key, bool down)
{
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), down, CurrentTime);
}

void press(Display *display, KeySym key, KeySym modifier = NoSymbol)
{
    if (modifier != NoSymbol)
        send(display, modifier, true);
    send(display, key, true);
    send(display, key, false);
    if (modifier != NoSymbol)
        send(display, modifier, false);
    XFlush(display);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    int first = 0;
    const Options options = readOptions(argc, argv, first);
    Display *display = openDisplay();
    int xtest[4];
    if (!XTestQueryExtension(display, &xtest[0], &xtest[1], &xtest[2], &xtest[3]))
        die("the X server has no XTEST extension");
    WatchedProgram program(display, argv + first);
    const double deadline = nowMs() + options.timeoutMs;

    // Up once its main window has been painted whole and has gone quiet.
    const Window mainWindow = program.mainWindowWithKeyboard(deadline, QuietMs, StepMs);

    // The graphs, as fast as the program takes the keys.
    press(display, XK_Tab);
    program.waitForQuiet(QuietMs, nowMs() + StepMs);
    for (int graph = 0; graph < options.graphs; ++graph)
        press(display, XK_Return);
    program.waitForQuiet(4 * QuietMs, deadline);

    // The window "Zkoumat základ": the first other top-level window painted whole.
    press(display, XK_e, XK_Control_L);
    Paint paint;
    Window explorer = 0;
    while (!explorer) {
        if (!program.nextPaint(deadline, paint))
            die("no window \"Zkoumat základ\" in time");
        if (paint.window != mainWindow && paint.area.width >= program.bounds(paint.window).width &&
            paint.area.height >= program.bounds(paint.window).height)
            explorer = paint.window;
    }
    program.waitForQuiet(QuietMs, nowMs() + StepMs);
    XSetInputFocus(display, explorer, RevertToPointerRoot, CurrentTime);
    program.waitForQuiet(QuietMs, nowMs() + StepMs);

    std::vector<double> times;
    for (int step = 0; step < options.steps; ++step) {
        const double startedAt = nowMs();
        press(display, step % 2 ? XK_Left : XK_Right);
        do {
            if (!program.nextPaint(std::min(deadline, startedAt + StepMs), paint))
                die("the key brought no preview in time");
        } while (paint.window != mainWindow || paint.area.width < options.width ||
                 paint.area.height < options.height);
        const double ms = paint.at - startedAt;
        if (getenv("VERBOSE"))
            std::fprintf(stderr, "step %d: %.3f ms, %ux%u+%d+%d\n", step + 1, ms, paint.area.width,
                         paint.area.height, paint.area.x, paint.area.y);
        times.push_back(ms);
        program.waitForQuiet(QuietMs, nowMs() + StepMs);
    }
    std::printf("%.3f %.3f %ld\n", median(times), *std::max_element(times.begin(), times.end()),
                program.statusKb("VmRSS"));
    return 0;
}
