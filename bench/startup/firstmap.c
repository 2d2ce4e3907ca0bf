/* Starts a program and reports, in microseconds since the exec, when its first and second
 * top-level windows are mapped, and its resident-memory high-water (VmHWM, kB) a moment after
 * the last window waited for; then ends the program.
 * Usage: firstmap <windows to wait for: 1 or 2> <settle ms> <program> [arguments...] */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static long long now_us(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000LL + t.tv_nsec / 1000;
}

static long high_water_kb(pid_t pid)
{
    char path[64], line[256];
    long kb = -1;
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE *f = fopen(path, "r");
    if (!f)
        return -1;
    while (fgets(line, sizeof line, f))
        if (strncmp(line, "VmHWM:", 6) == 0)
            kb = strtol(line + 6, NULL, 10);
    fclose(f);
    return kb;
}

int main(int argc, char **argv)
{
    if (argc < 4)
        return 2;
    const int wanted = atoi(argv[1]);
    const int settle_ms = atoi(argv[2]);
    Display *d = XOpenDisplay(NULL);
    if (!d)
        return 3;
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);
    const long long start = now_us();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[3], argv + 3);
        _exit(127);
    }
    int seen = 0;
    long long at[2] = {0, 0};
    while (seen < wanted) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == MapNotify && !e.xmap.override_redirect)
            at[seen++] = now_us() - start;
    }
    usleep(settle_ms * 1000);
    const long kb = high_water_kb(pid);
    printf("%lld %lld %ld\n", at[0], at[1], kb);
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
    return 0;
}
