/* Start-up benchmark helper: waits on the X display for the first top-level window to be
 * mapped and prints "first-map <realtime ns>" the moment the server reports it. Started
 * before the program measured, on a display where nothing else maps windows, it sees that
 * program's first window the same way whatever toolkit draws it. Prints "ready" once it
 * listens; gives up after the given seconds (default 30) with exit status 1. */
#include <X11/Xlib.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? atoi(argv[1]) : 30;
    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "first_map: cannot open the display\n");
        return 2;
    }
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);
    printf("ready\n");
    fflush(stdout);
    struct timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    for (;;) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == MapNotify) {
                struct timespec now;
                clock_gettime(CLOCK_REALTIME, &now);
                printf("first-map %lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
                return 0;
            }
        }
        struct timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        if (now.tv_sec - start.tv_sec >= seconds)
            return 1;
        struct pollfd p = {ConnectionNumber(d), POLLIN, 0};
        poll(&p, 1, 100);
    }
}
