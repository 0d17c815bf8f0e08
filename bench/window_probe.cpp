// SPDX-License-Identifier: MIT
// Starts a program on the current X display and reports how long it took until
// its first top-level window was mapped, and the program's peak resident memory.
//
//   window_probe [--stay-ms N] [--timeout-ms N] program [arguments...]
//
// Prints one line "startup_ms=<ms> peak_rss_kb=<kB>". The clock runs from just
// before fork() to the MapNotify event the X server sends for a new child of the
// root window (the screen without a window manager, as under Xvfb), so it holds
// exec, dynamic loading, the toolkit's start and the program's own work up to
// showing its window. The program then runs --stay-ms more (default 1000) so its
// first frames are painted, gets SIGTERM, and its peak memory comes from wait4(),
// the figure /usr/bin/time -v shows as "Maximum resident set size".
#include <X11/Xlib.h>
#include <X11/Xatom.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

double nowMs()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// The _NET_WM_PID of a window, or 0 when it has none.
long windowPid(Display* display, Window window)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    if (pidAtom == None)
        return 0;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success &&
        data != nullptr) {
        if (type == XA_CARDINAL && format == 32 && count == 1)
            pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
        XFree(data);
    }
    return pid;
}

int usage()
{
    std::fprintf(stderr, "usage: window_probe [--stay-ms N] [--timeout-ms N] program [arguments...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    int stayMs = 1000;
    int timeoutMs = 30000;
    int first = 1;
    for (; first + 1 < argc && std::strncmp(argv[first], "--", 2) == 0; first += 2) {
        if (std::strcmp(argv[first], "--stay-ms") == 0)
            stayMs = std::atoi(argv[first + 1]);
        else if (std::strcmp(argv[first], "--timeout-ms") == 0)
            timeoutMs = std::atoi(argv[first + 1]);
        else
            return usage();
    }
    if (first >= argc)
        return usage();

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "window_probe: cannot open the X display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = nowMs();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return 1;
    }
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(argv[first], argv + first);
        std::perror(argv[first]);
        _exit(127);
    }

    double mappedMs = -1;
    const int fd = ConnectionNumber(display);
    while (mappedMs < 0) {
        while (XPending(display) > 0 && mappedMs < 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || event.xmap.override_redirect)
                continue;
            const long pid = windowPid(display, event.xmap.window);
            if (pid == 0 || pid == child)
                mappedMs = nowMs() - start;
        }
        if (mappedMs >= 0)
            break;
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "window_probe: %s ended before showing a window\n", argv[first]);
            return 1;
        }
        const int left = timeoutMs - static_cast<int>(nowMs() - start);
        if (left <= 0) {
            std::fprintf(stderr, "window_probe: no window within %d ms\n", timeoutMs);
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            return 1;
        }
        pollfd poller{fd, POLLIN, 0};
        poll(&poller, 1, left < 50 ? left : 50); // wakes to notice a program that died
    }

    // Let it paint and settle, then end it and collect its peak memory.
    timespec pause{stayMs / 1000, (stayMs % 1000) * 1'000'000L};
    while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
    }
    kill(child, SIGTERM);
    rusage usage {};
    int status = 0;
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    XCloseDisplay(display);
    std::printf("startup_ms=%.2f peak_rss_kb=%ld\n", mappedMs, usage.ru_maxrss);
    return 0;
}
