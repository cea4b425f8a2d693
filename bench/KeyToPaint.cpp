// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the draw command as a user meets it, seen from outside the process: from the key that
// presses "Kreslení" to the moment the X server has the new picture, that is, the first painted
// rectangle at least the plotting area's size. Keys go in through XTEST; paints come back
// through DAMAGE (see WatchedProgram.h).
//
// The window is given the keyboard as a window manager would give it; then Tab moves the focus
// from the base field to "Kreslení" and the key presses the button, --draws times. With
// --limit-digits N, Ymin and Ymax are first pasted from our clipboard as "-0…01" and "0…01"
// (N characters of digits each: the limits -1 and 1 written long), to see the memory a long
// label costs. Both are reached by the main window's tab order.
//
// Usage: key_to_paint [--draws N] [--key NAME] [--area WxH] [--limit-digits N] [--timeout MS]
//                     <program> [arguments...]
// --key is an X key name (default "space"); Space presses a button when it is let go, any other
// key when it goes down, and the clock starts at that event.
// Prints one line: "<ms of the first draw> <median ms of the later draws> <VmRSS kB> <VmHWM kB>",
// the memory read after the last draw; VERBOSE=1 in the environment lists every draw on stderr.

#include "WatchedProgram.h"

#include <X11/Xatom.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Long enough for the button's pressed look to reach the screen before the timed event, and
// for a paste or a change of focus to settle.
constexpr double QuietMs = 60;
// How long one step may wait for its paints to end.
constexpr double StepMs = 5000;

struct Options
{
    int draws = 10;
    std::string key = "space";
    unsigned width = 649;
    unsigned height = 441;
    int limitDigits = 0;
    int timeoutMs = 30000;
};

// Serves our clipboard to whoever pastes: the text as UTF8_STRING or STRING.
class Clipboard
{
public:
    explicit Clipboard(Display *display)
        : m_display(display)
        , m_window(XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0))
        , m_clipboard(XInternAtom(display, "CLIPBOARD", False))
        , m_targets(XInternAtom(display, "TARGETS", False))
        , m_utf8(XInternAtom(display, "UTF8_STRING", False))
    {}

    void offer(const std::string &text)
    {
        m_text = text;
        XSetSelectionOwner(m_display, m_clipboard, m_window, CurrentTime);
        if (XGetSelectionOwner(m_display, m_clipboard) != m_window)
            die("cannot own the clipboard");
    }

    void answer(const XSelectionRequestEvent &request)
    {
        XEvent reply{};
        reply.xselection.type = SelectionNotify;
        reply.xselection.requestor = request.requestor;
        reply.xselection.selection = request.selection;
        reply.xselection.target = request.target;
        reply.xselection.time = request.time;
        reply.xselection.property = request.property ? request.property : request.target;
        if (request.target == m_targets) {
            const Atom offered[] = {m_targets, m_utf8, XA_STRING};
            XChangeProperty(m_display, request.requestor, reply.xselection.property, XA_ATOM, 32,
                            PropModeReplace, reinterpret_cast<const unsigned char *>(offered), 3);
        } else if (request.target == m_utf8 || request.target == XA_STRING) {
            XChangeProperty(m_display, request.requestor, reply.xselection.property, request.target,
                            8, PropModeReplace,
                            reinterpret_cast<const unsigned char *>(m_text.data()),
                            static_cast<int>(m_text.size()));
            ++m_served;
        } else {
            reply.xselection.property = None;
        }
        XSendEvent(m_display, request.requestor, False, NoEventMask, &reply);
        XFlush(m_display);
    }

    // How many times the text has been handed out.
    int served() const { return m_served; }

private:
    Display *m_display;
    Window m_window;
    Atom m_clipboard;
    Atom m_targets;
    Atom m_utf8;
    std::string m_text;
    int m_served = 0;
};

class Keyboard
{
public:
    Keyboard(Display *display, WatchedProgram &program)
        : m_display(display)
        , m_program(program)
    {}

    // Pastes `text` into the focused field, and waits until the program has taken it.
    void paste(Clipboard &clipboard, const std::string &text)
    {
        clipboard.offer(text);
        const int served = clipboard.served();
        press(XK_v, XK_Control_L);
        Paint paint;
        const double deadline = nowMs() + StepMs;
        while (clipboard.served() == served) {
            if (!m_program.nextPaint(deadline, paint))
                die("the program took nothing from the clipboard");
        }
        m_program.waitForQuiet(QuietMs, nowMs() + StepMs);
    }

    void send(KeySym key, bool down)
    {
        XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, key), down, CurrentTime);
        XFlush(m_display);
    }

    // Presses and lets go, with `modifier` held if given, and waits for the paints to end.
    void type(KeySym key, KeySym modifier = NoSymbol)
    {
        press(key, modifier);
        m_program.waitForQuiet(QuietMs, nowMs() + StepMs);
    }

private:
    void press(KeySym key, KeySym modifier)
    {
        if (modifier != NoSymbol)
            send(modifier, true);
        send(key, true);
        send(key, false);
        if (modifier != NoSymbol)
            send(modifier, false);
    }

    Display *m_display;
    WatchedProgram &m_program;
};

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

Options readOptions(int argc, char *argv[], int &first)
{
    Options options;
    for (first = 1; first + 1 < argc && argv[first][0] == '-'; first += 2) {
        const char *value = argv[first + 1];
        if (std::strcmp(argv[first], "--draws") == 0)
            options.draws = std::atoi(value);
        else if (std::strcmp(argv[first], "--key") == 0)
            options.key = value;
        else if (std::strcmp(argv[first], "--area") == 0)
            std::sscanf(value, "%ux%u", &options.width, &options.height);
        else if (std::strcmp(argv[first], "--limit-digits") == 0)
            options.limitDigits = std::atoi(value);
        else if (std::strcmp(argv[first], "--timeout") == 0)
            options.timeoutMs = std::atoi(value);
        else
            die("unknown option");
    }
    if (first >= argc || options.draws < 1)
        die("usage: key_to_paint [--draws N] [--key NAME] [--area WxH] [--limit-digits N] "
            "[--timeout MS] <program> [arguments...]");
    return options;
}

} // namespace

int main(int argc, char *argv[])
{
    int first = 0;
    const Options options = readOptions(argc, argv, first);
    const KeySym pressKey = XStringToKeysym(options.key.c_str());
    if (pressKey == NoSymbol)
        die("unknown key name");
    const bool actsOnRelease = pressKey == XK_space;

    Display *display = openDisplay();
    int xtest[4];
    if (!XTestQueryExtension(display, &xtest[0], &xtest[1], &xtest[2], &xtest[3]))
        die("the X server has no XTEST extension");
    // Made before the program starts, so that it is not taken for one of the program's windows.
    Clipboard clipboard(display);
    WatchedProgram program(display, argv + first);
    program.otherEvent = [&clipboard](XEvent &event) {
        if (event.type == SelectionRequest)
            clipboard.answer(event.xselectionrequest);
    };
    const double deadline = nowMs() + options.timeoutMs;

    // Up once its main window has been painted and has gone quiet.
    const Window window = program.mainWindowWithKeyboard(deadline, QuietMs, StepMs);
    Paint paint;

    Keyboard keyboard(display, program);
    if (options.limitDigits > 0) {
        // Edit1 → Ymin is six fields along the tab order, Ymax the next, "Kreslení" six back.
        const std::string digits = std::string(options.limitDigits - 1, '0') + "1";
        for (int i = 0; i < 6; ++i)
            keyboard.type(XK_Tab);
        keyboard.paste(clipboard, "-" + digits);
        keyboard.type(XK_Tab);
        keyboard.paste(clipboard, digits);
        for (int i = 0; i < 6; ++i)
            keyboard.type(XK_Tab, XK_Shift_L);
    } else {
        keyboard.type(XK_Tab);
    }

    std::vector<double> later;
    double firstMs = 0;
    for (int draw = 0; draw < options.draws; ++draw) {
        double startedAt = 0;
        if (actsOnRelease) {
            keyboard.send(pressKey, true);
            program.waitForQuiet(QuietMs, nowMs() + StepMs); // the button's pressed look
            startedAt = nowMs();
            keyboard.send(pressKey, false);
        } else {
            startedAt = nowMs();
            keyboard.send(pressKey, true);
            keyboard.send(pressKey, false);
        }
        do {
            if (!program.nextPaint(std::min(deadline, startedAt + StepMs), paint))
                die("the key brought no picture in time (is the focus on the button?)");
        } while (paint.window != window || paint.area.width < options.width ||
                 paint.area.height < options.height);
        const double ms = paint.at - startedAt;
        if (getenv("VERBOSE"))
            std::fprintf(stderr, "draw %d: %.3f ms, %ux%u+%d+%d\n", draw + 1, ms, paint.area.width,
                         paint.area.height, paint.area.x, paint.area.y);
        if (draw == 0)
            firstMs = ms;
        else
            later.push_back(ms);
        program.waitForQuiet(QuietMs, nowMs() + StepMs);
    }

    std::printf("%.3f %.3f %ld %ld\n", firstMs, median(later), program.statusKb("VmRSS"),
                program.statusKb("VmHWM"));
    return 0;
}
