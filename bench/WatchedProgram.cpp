// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WatchedProgram.h"

#include <X11/extensions/Xdamage.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <set>
#include <string>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    // Seconds and nanoseconds both become milliseconds: 2 s and 500,000,000 ns give 2,500 ms.
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

namespace {

// The program under watch, ended with us when we give up.
pid_t runningChild = 0;

// SIGKILL, then a waitpid that reaps the program so it leaves no zombie; runningChild goes back to
// 0, so a second call, from die, the destructor or a signal, does nothing.
void endChild()
{
    if (runningChild > 0) {
        kill(runningChild, SIGKILL);
        waitpid(runningChild, nullptr, 0);
    }
    runningChild = 0;
}

// Interrupted, we take the program with us rather than leave it running.
void endWithChild(int signal)
{
    endChild();
    // _exit skips the atexit handlers inside a signal handler; 128 plus the signal is the shell's
    // way of reporting it, so SIGINT (2) exits with 130.
    _exit(128 + signal);
}

// Every top-level window is followed, the program's helpers too; an error for one that is
// input-only or has already gone again is no failure of ours.
int ignoreErrors(Display *, XErrorEvent *)
{
    // Returning here keeps Xlib's default handler, which ends the process, out of the way.
    return 0;
}

} // namespace

void die(const char *what)
{
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, what);
    endChild();
    std::exit(2);
}

Display *openDisplay()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        die("cannot open the display");
    int event = 0;
    int error = 0;
    // Without DAMAGE no paint of the program's could be seen at all.
    if (!XDamageQueryExtension(display, &event, &error))
        die("the X server has no DAMAGE extension");
    XSetErrorHandler(ignoreErrors);
    // The program must not inherit our connection.
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    return display;
}

WatchedProgram::WatchedProgram(Display *display, char **argv)
    : m_display(display)
{
    int damageError = 0;
    // The event base lets nextPaint recognise a DamageNotify as m_damageEvent + XDamageNotify.
    XDamageQueryExtension(display, &m_damageEvent, &damageError);
    // The root's SubstructureNotify must be selected, and XSync must have sent it, before the
    // fork, or the child could create its first window before we listen and its CreateNotify would
    // be lost.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    // The child stamps the time just before exec; a shared page carries it back.
    void *page =
        mmap(nullptr, sizeof(double), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED)
        die("mmap failed");
    m_launchedAt = static_cast<double *>(page);
    *m_launchedAt = 0;

    m_pid = fork();
    if (m_pid < 0)
        die("fork failed");
    if (m_pid == 0) {
        // The program's stdout goes to our stderr, so nothing it prints mixes with what we write
        // to stdout.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        *m_launchedAt = nowMs();
        execv(argv[0], argv);
        std::fprintf(stderr, "cannot run %s: %s\n", argv[0], std::strerror(errno));
        // 127 is the shell's code for a program that cannot run; _exit keeps the child from
        // flushing stdio buffers copied from us.
        _exit(127);
    }
    // From here die and the signal handlers know which process to end.
    runningChild = m_pid;
    std::signal(SIGINT, endWithChild);
    std::signal(SIGTERM, endWithChild);
}

WatchedProgram::~WatchedProgram()
{
    endChild();
    munmap(m_launchedAt, sizeof(double));
}

// Drains the queued events, keeping m_topLevels up to date, and returns at the first damage to a
// mapped top-level; with the queue empty it checks that the program still runs, then the deadline,
// then waits on the connection.
bool WatchedProgram::nextPaint(double deadline, Paint &paint)
{
    const Window root = DefaultRootWindow(m_display);
    for (;;) {
        while (XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
                const XCreateWindowEvent &created = event.xcreatewindow;
                if (m_firstWindowAt == 0)
                    m_firstWindowAt = nowMs();
                // Every rectangle, as it comes: a level that merges them would hide whether
                // the first paint covered the whole window.
                XDamageCreate(m_display, created.window, XDamageReportRawRectangles);
                // Damage areas are relative to the window, so the bounds start at 0, 0 and keep
                // only the size.
                m_topLevels[created.window].bounds =
                    XRectangle{0, 0, static_cast<unsigned short>(created.width),
                               static_cast<unsigned short>(created.height)};
            } else if (event.type == ConfigureNotify &&
                       m_topLevels.count(event.xconfigure.window)) {
                m_topLevels[event.xconfigure.window].bounds =
                    XRectangle{0, 0, static_cast<unsigned short>(event.xconfigure.width),
                               static_cast<unsigned short>(event.xconfigure.height)};
            } else if (event.type == MapNotify && m_topLevels.count(event.xmap.window)) {
                m_topLevels[event.xmap.window].mapped = true;
            } else if (event.type == UnmapNotify && m_topLevels.count(event.xunmap.window)) {
                m_topLevels[event.xunmap.window].mapped = false;
            } else if (event.type == m_damageEvent + XDamageNotify) {
                const auto &notify = reinterpret_cast<const XDamageNotifyEvent &>(event);
                const auto found = m_topLevels.find(notify.drawable);
                if (found != m_topLevels.end() && found->second.mapped) {
                    paint = Paint{notify.drawable, notify.area, nowMs()};
                    return true;
                }
            } else if (otherEvent) {
                otherEvent(event);
            }
        }
        // The program's end is checked before the deadline, so a program that has gone is reported
        // even when time is up.
        const double left = deadline - nowMs();
        if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
            runningChild = 0;
            die("the program has ended");
        }
        if (left <= 0)
            return false;
        pollfd connection{ConnectionNumber(m_display), POLLIN, 0};
        // At most 50 ms, so the program's end is noticed without events; nearer the deadline one
        // more millisecond ensures the wait reaches past it: left 12.3 gives int(13.3), 13 ms.
        poll(&connection, 1, static_cast<int>(left < 50 ? left + 1 : 50));
    }
}

Window WatchedProgram::mainWindowWithKeyboard(double deadline, double quietMs, double stepMs)
{
    Paint paint;
    // Raw rectangles make a paint at least as wide and as high as the window's last bounds one
    // that covers it whole; partial paints are passed over.
    do {
        if (!nextPaint(deadline, paint))
            die("no window painted in time");
    } while (paint.area.width < bounds(paint.window).width ||
             paint.area.height < bounds(paint.window).height);
    waitForQuiet(quietMs, nowMs() + stepMs);
    // Focus is given only once the window is quiet, then the repaint it causes is waited out too.
    XSetInputFocus(m_display, paint.window, RevertToPointerRoot, CurrentTime);
    waitForQuiet(quietMs, nowMs() + stepMs);
    return paint.window;
}

void WatchedProgram::waitForQuiet(double quietMs, double deadline)
{
    Paint paint;
    // Each paint moves the quiet point on: quietMs 200, paints at 100 and 250 ms give 300, then
    // 450; with no paint by 450 it returns, and it stops too once the quiet point would reach the
    // deadline.
    double quietUntil = nowMs() + quietMs;
    while (quietUntil < deadline && nextPaint(quietUntil, paint))
        quietUntil = nowMs() + quietMs;
}

XRectangle WatchedProgram::bounds(Window window) const
{
    const auto found = m_topLevels.find(window);
    // An unknown window has an empty rectangle, 0 by 0.
    return found == m_topLevels.end() ? XRectangle{} : found->second.bounds;
}

long WatchedProgram::statusKb(const char *field) const
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/status", static_cast<int>(m_pid));
    FILE *status = std::fopen(path, "r");
    if (!status)
        return -1;
    const size_t length = std::strlen(field);
    long kb = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        // The colon after the name keeps a field from matching a longer one that begins the same;
        // atol skips the spaces and stops before "kB". -1 when the program is gone or the field is
        // missing.
        if (std::strncmp(line, field, length) == 0 && line[length] == ':') {
            kb = std::atol(line + length + 1);
            break;
        }
    }
    std::fclose(status);
    return kb;
}

double WatchedProgram::cpuMs() const
{
    // The first figure of each thread's schedstat is its time on a processor, in ns.
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/task", static_cast<int>(m_pid));
    DIR *tasks = opendir(path);
    if (!tasks)
        return -1;
    double ns = 0;
    while (const dirent *task = readdir(tasks)) {
        // Skips "." and "..".
        if (task->d_name[0] == '.')
            continue;
        // Room for the task directory, a d_name of up to 256 bytes and "/schedstat".
        char statPath[sizeof path + 256 + 16];
        std::snprintf(statPath, sizeof statPath, "%s/%s/schedstat", path, task->d_name);
        // A thread that ended since readdir is passed over.
        if (FILE *stat = std::fopen(statPath, "r")) {
            unsigned long long running = 0;
            if (std::fscanf(stat, "%llu", &running) == 1)
                ns += static_cast<double>(running);
            std::fclose(stat);
        }
    }
    closedir(tasks);
    return ns / 1e6;
}

int WatchedProgram::sharedObjects() const
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/maps", static_cast<int>(m_pid));
    FILE *maps = std::fopen(path, "r");
    if (!maps)
        return -1;
    std::set<std::string> files;
    char line[4096];
    while (std::fgets(line, sizeof line, maps)) {
        // The file's path, the sixth field, starts at the first '/'.
        const char *file = std::strchr(line, '/');
        if (!file)
            continue;
        std::string name(file, std::strcspn(file, "\n"));
        const std::size_t slash = name.rfind('/');
        // Searching after the last slash keeps directories with ".so" in their name out; ".so"
        // must end the name or be followed by '.', so libQt6Core.so.6 counts and a name with
        // ".sort" does not.
        const std::size_t so = name.find(".so", slash);
        if (so != std::string::npos && (so + 3 == name.size() || name[so + 3] == '.'))
            files.insert(std::move(name));
    }
    std::fclose(maps);
    return static_cast<int>(files.size());
}
