// Times a program from its launch to the first pixels it puts on the screen, seen from outside:
// an X client that watches the root window for the program's top-level windows, follows each
// with the DAMAGE extension, and stops the clock at the first damage to one of them once it is
// mapped. Then it reads the program's peak resident memory and kills it. Meant for an X server
// without a window manager, whose top-level windows are the root's children; Qt paints a
// window and its controls into the top-level window itself.
//
// Usage: first_paint [--settle MS] [--timeout MS] <program> [arguments...]
// Prints one line: "<milliseconds to first paint> <VmHWM kB at first paint> <VmHWM kB after
// the settle time>". The program's own output goes to the watcher's stderr.

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

[[noreturn]] void die(const char *what)
{
    std::fprintf(stderr, "first_paint: %s\n", what);
    std::exit(2);
}

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The peak resident set in kB, or -1 when the process has gone.
long peakResidentKb(pid_t pid)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/status", static_cast<int>(pid));
    FILE *status = std::fopen(path, "r");
    if (!status)
        return -1;
    long kb = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1)
            break;
    }
    std::fclose(status);
    return kb;
}

// Every top-level window is followed, the program's helpers too; an error for one that is
// input-only or has already gone again is no failure of ours.
int ignoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

struct TopLevel
{
    Damage damage = 0;
    bool mapped = false;
};

} // namespace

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

    Display *display = XOpenDisplay(nullptr);
    if (!display)
        die("cannot open the display");
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError))
        die("the X server has no DAMAGE extension");
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    // The program must not inherit our connection.
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);

    // The child stamps the time just before exec; a shared page carries it back.
    auto *launchedAt = static_cast<double *>(
        mmap(nullptr, sizeof(double), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    if (launchedAt == MAP_FAILED)
        die("mmap failed");
    *launchedAt = 0;

    const pid_t pid = fork();
    if (pid < 0)
        die("fork failed");
    if (pid == 0) {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        *launchedAt = nowMs();
        execv(argv[first], argv + first);
        std::fprintf(stderr, "first_paint: cannot run %s: %s\n", argv[first], std::strerror(errno));
        _exit(127);
    }

    std::map<Window, TopLevel> topLevels;
    double paintedAt = 0;
    const double deadline = nowMs() + timeoutMs;
    while (paintedAt == 0) {
        while (paintedAt == 0 && XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
                // Followed from birth, so that no paint can slip in before we look.
                const Window window = event.xcreatewindow.window;
                topLevels[window].damage = XDamageCreate(display, window, XDamageReportNonEmpty);
            } else if (event.type == MapNotify && topLevels.count(event.xmap.window)) {
                topLevels[event.xmap.window].mapped = true;
            } else if (event.type == damageEvent + XDamageNotify) {
                const auto &notify = reinterpret_cast<const XDamageNotifyEvent &>(event);
                const auto found = topLevels.find(notify.drawable);
                if (found != topLevels.end() && found->second.mapped)
                    paintedAt = nowMs();
                else
                    XDamageSubtract(display, notify.damage, None, None);
            }
        }
        if (paintedAt != 0)
            break;
        const double left = deadline - nowMs();
        int status = 0;
        if (left <= 0 || waitpid(pid, &status, WNOHANG) == pid) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            die(left <= 0 ? "no window painted in time" : "the program ended before it painted");
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left < 50 ? left + 1 : 50));
    }

    const long peakAtPaint = peakResidentKb(pid);
    if (settleMs > 0)
        usleep(static_cast<useconds_t>(settleMs) * 1000);
    const long peakAfterSettle = peakResidentKb(pid);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    XCloseDisplay(display);

    std::printf("%.3f %ld %ld\n", paintedAt - *launchedAt, peakAtPaint, peakAfterSettle);
    return 0;
}
