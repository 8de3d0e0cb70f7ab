/* SPDX-FileCopyrightText: 2026 Torvi maintainers
 * SPDX-License-Identifier: GPL-3.0-or-later */

/* Runs one session of a program under an X server and times it from X events alone:
 * MapNotify (selected on the root) for a window becoming visible, XDamage for a window being
 * drawn into, XTest for the clicks. Each time is taken when the server's event arrives, not
 * by searching for windows now and then.
 *
 * Session: start the program; its main window maps and is painted; a click on the "key"
 * point; the "key target" rectangle repaints; a click on the "dialog" point; the dialog maps
 * and is painted; the dialog and then the main window are closed as a window manager would
 * (WM_DELETE_WINDOW), and the program must end by itself.
 *
 * usage: xwatch [options] -- program [arguments]
 *   --main PREFIX       the main window's caption starts with PREFIX
 *   --key X,Y           click point, in the main window's client coordinates
 *   --target X,Y,W,H    the rectangle that must repaint after the key click
 *   --dialog X,Y        click point that opens the dialog
 *   --dialog-title T    the dialog's caption starts with T
 *   --maps FILE         write the shared objects the program has mapped, once the dialog shows
 *   --verbose           trace every event on stderr
 * Prints one line of name=value pairs, times in milliseconds. Exits non-zero on any failure. */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { maxWindows = 512 };

struct tracked {
    Window id;
    double mappedAt;
    double firstDamageAt;
};

static Display *dpy;
static Window root;
static int damageEventBase;
static struct tracked windows[maxWindows];
static int windowCount;
static int verbose;

static const char *mainPrefix;
static const char *dialogPrefix;
static int keyX, keyY, dialogX, dialogY;
static XRectangle target;

static Window mainWindow;
static Window dialogWindow;
static int dialogPhase;
static int dialogGone;
static double keyReleasedAt;
static double keyRepaintedAt;

static pid_t child;
static int childEnded;
static int childStatus;
static struct rusage childUsage;

static double nowMs(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec * 1e3 + (double)ts.tv_nsec / 1e6;
}

static void fail(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    fprintf(stderr, "xwatch: ");
    vfprintf(stderr, format, args);
    fprintf(stderr, "\n");
    va_end(args);
    if (child > 0 && !childEnded) {
        kill(-child, SIGKILL);
        waitpid(child, NULL, 0);
    }
    exit(1);
}

/* Windows come and go under our feet (Qt makes and drops helper windows): an error about one
 * that is already gone is expected. */
static int ignoreErrors(Display *display, XErrorEvent *error)
{
    (void)display;
    if (verbose) {
        fprintf(stderr, "xwatch: X error %d on 0x%lx (ignored)\n", error->error_code,
                error->resourceid);
    }
    return 0;
}

static struct tracked *find(Window id)
{
    for (int i = 0; i < windowCount; ++i) {
        if (windows[i].id == id) {
            return &windows[i];
        }
    }
    return NULL;
}

static struct tracked *track(Window id)
{
    struct tracked *w = find(id);
    if (w != NULL) {
        return w;
    }
    if (windowCount == maxWindows) {
        fail("too many windows");
    }
    w = &windows[windowCount++];
    memset(w, 0, sizeof *w);
    w->id = id;
    /* Raw rectangles: one event per drawing request, so a repaint of a small area shows. */
    XDamageCreate(dpy, id, XDamageReportRawRectangles);
    return w;
}

/* The caption in UTF-8 (Qt sets _NET_WM_NAME), or the legacy name; caller frees. */
static char *caption(Window id)
{
    Atom netName = XInternAtom(dpy, "_NET_WM_NAME", False);
    Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char *data = NULL;
    if (XGetWindowProperty(dpy, id, netName, 0, 1024, False, utf8, &type, &format, &count, &after,
                           &data) == Success &&
        data != NULL && type == utf8) {
        return (char *)data;
    }
    if (data != NULL) {
        XFree(data);
    }
    char *name = NULL;
    if (XFetchName(dpy, id, &name) && name != NULL) {
        return name;
    }
    return NULL;
}

static int startsWith(const char *text, const char *prefix)
{
    return text != NULL && prefix != NULL && strncmp(text, prefix, strlen(prefix)) == 0;
}

static int intersects(const XRectangle *a, const XRectangle *b)
{
    return a->x < b->x + b->width && b->x < a->x + a->width && a->y < b->y + b->height &&
           b->y < a->y + a->height;
}

static void handle(XEvent *event)
{
    const double t = nowMs();
    if (event->type == CreateNotify) {
        track(event->xcreatewindow.window);
        if (verbose) {
            fprintf(stderr, "%9.3f create 0x%lx %dx%d\n", t, event->xcreatewindow.window,
                    event->xcreatewindow.width, event->xcreatewindow.height);
        }
    } else if (event->type == MapNotify) {
        struct tracked *w = track(event->xmap.window);
        w->mappedAt = t;
        char *name = caption(w->id);
        if (verbose) {
            fprintf(stderr, "%9.3f map 0x%lx \"%s\"\n", t, w->id, name ? name : "");
        }
        if (mainWindow == 0 && startsWith(name, mainPrefix)) {
            mainWindow = w->id;
        } else if (dialogPhase && dialogWindow == 0 && startsWith(name, dialogPrefix)) {
            dialogWindow = w->id;
        }
        if (name != NULL) {
            XFree(name);
        }
    } else if (event->type == UnmapNotify || event->type == DestroyNotify) {
        const Window id =
            event->type == UnmapNotify ? event->xunmap.window : event->xdestroywindow.window;
        if (id == dialogWindow && dialogWindow != 0) {
            dialogGone = 1;
        }
        if (verbose) {
            fprintf(stderr, "%9.3f %s 0x%lx\n", t, event->type == UnmapNotify ? "unmap" : "destroy",
                    id);
        }
    } else if (event->type == damageEventBase + XDamageNotify) {
        const XDamageNotifyEvent *damage = (const XDamageNotifyEvent *)event;
        struct tracked *w = find(damage->drawable);
        if (verbose) {
            fprintf(stderr, "%9.3f damage 0x%lx %d,%d %dx%d\n", t, damage->drawable, damage->area.x,
                    damage->area.y, damage->area.width, damage->area.height);
        }
        if (w != NULL && w->mappedAt > 0 && w->firstDamageAt == 0) {
            w->firstDamageAt = t;
        }
        if (damage->drawable == mainWindow && keyReleasedAt > 0 && keyRepaintedAt == 0 &&
            intersects(&damage->area, &target)) {
            keyRepaintedAt = t;
        }
    }
}

static void reapChild(void)
{
    if (childEnded) {
        return;
    }
    const pid_t got = wait4(child, &childStatus, WNOHANG, &childUsage);
    if (got == child) {
        childEnded = 1;
    }
}

/* Handles events until done() holds or the time is up; false on time-out. */
static int pumpUntil(int (*done)(void), double timeoutMs)
{
    const double deadline = nowMs() + timeoutMs;
    struct pollfd fd = {ConnectionNumber(dpy), POLLIN, 0};
    for (;;) {
        while (XPending(dpy) > 0) {
            XEvent event;
            XNextEvent(dpy, &event);
            handle(&event);
        }
        if (done != NULL && done()) {
            return 1;
        }
        reapChild();
        if (childEnded && done != NULL) {
            return done();
        }
        const double left = deadline - nowMs();
        if (left <= 0) {
            return 0;
        }
        /* Wake now and then to notice the program ending without a word. */
        poll(&fd, 1, left < 20 ? (int)left + 1 : 20);
    }
}

static int mainMapped(void)
{
    return mainWindow != 0;
}
static int mainPainted(void)
{
    return mainWindow != 0 && find(mainWindow)->firstDamageAt > 0;
}
static int keyRepainted(void)
{
    return keyRepaintedAt > 0;
}
static int dialogMapped(void)
{
    return dialogWindow != 0;
}
static int dialogPainted(void)
{
    return dialogWindow != 0 && find(dialogWindow)->firstDamageAt > 0;
}
static int dialogClosed(void)
{
    return dialogGone;
}
static int programEnded(void)
{
    return childEnded;
}

static void settle(double ms)
{
    pumpUntil(NULL, ms);
}

/* Moves there, presses, and returns the time the button is released. */
static double click(int x, int y)
{
    int rootX, rootY;
    Window under;
    XTranslateCoordinates(dpy, mainWindow, root, x, y, &rootX, &rootY, &under);
    XTestFakeMotionEvent(dpy, -1, rootX, rootY, CurrentTime);
    XSync(dpy, False);
    settle(30);
    XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
    XSync(dpy, False);
    settle(30);
    const double releasedAt = nowMs();
    XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
    XFlush(dpy);
    return releasedAt;
}

static void closeWindow(Window id)
{
    XEvent message;
    memset(&message, 0, sizeof message);
    message.xclient.type = ClientMessage;
    message.xclient.window = id;
    message.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = (long)XInternAtom(dpy, "WM_DELETE_WINDOW", False);
    message.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, id, False, NoEventMask, &message);
    XFlush(dpy);
}

/* The program's mapped shared objects, one a line, each once. */
static void writeMaps(const char *path)
{
    char mapsPath[64];
    snprintf(mapsPath, sizeof mapsPath, "/proc/%d/maps", (int)child);
    FILE *in = fopen(mapsPath, "r");
    FILE *out = fopen(path, "w");
    if (in == NULL || out == NULL) {
        fail("cannot write %s from %s", path, mapsPath);
    }
    char line[4096];
    char last[4096] = "";
    while (fgets(line, sizeof line, in) != NULL) {
        char *file = strchr(line, '/');
        if (file == NULL || strstr(file, ".so") == NULL) {
            continue;
        }
        file[strcspn(file, "\n")] = '\0';
        if (strcmp(file, last) != 0) {
            fprintf(out, "%s\n", file);
            snprintf(last, sizeof last, "%s", file);
        }
    }
    fclose(in);
    fclose(out);
}

static void parsePair(const char *text, int *a, int *b)
{
    if (sscanf(text, "%d,%d", a, b) != 2) {
        fail("expected X,Y: %s", text);
    }
}

int main(int argc, char **argv)
{
    const char *mapsPath = NULL;
    int first = 1;
    for (; first < argc; ++first) {
        const char *option = argv[first];
        const char *value = first + 1 < argc ? argv[first + 1] : NULL;
        if (strcmp(option, "--") == 0) {
            ++first;
            break;
        }
        if (strcmp(option, "--verbose") == 0) {
            verbose = 1;
            continue;
        }
        if (value == NULL) {
            fail("%s needs a value", option);
        }
        ++first;
        if (strcmp(option, "--main") == 0) {
            mainPrefix = value;
        } else if (strcmp(option, "--key") == 0) {
            parsePair(value, &keyX, &keyY);
        } else if (strcmp(option, "--target") == 0) {
            int x, y, w, h;
            if (sscanf(value, "%d,%d,%d,%d", &x, &y, &w, &h) != 4) {
                fail("expected X,Y,W,H: %s", value);
            }
            target = (XRectangle){(short)x, (short)y, (unsigned short)w, (unsigned short)h};
        } else if (strcmp(option, "--dialog") == 0) {
            parsePair(value, &dialogX, &dialogY);
        } else if (strcmp(option, "--dialog-title") == 0) {
            dialogPrefix = value;
        } else if (strcmp(option, "--maps") == 0) {
            mapsPath = value;
        } else {
            fail("unknown option %s", option);
        }
    }
    if (first >= argc || mainPrefix == NULL || dialogPrefix == NULL || target.width == 0) {
        fail("usage: xwatch --main PREFIX --key X,Y --target X,Y,W,H --dialog X,Y "
             "--dialog-title T [--maps FILE] [--verbose] -- program [arguments]");
    }

    dpy = XOpenDisplay(NULL);
    if (dpy == NULL) {
        fail("cannot open the display");
    }
    XSetErrorHandler(ignoreErrors);
    int damageErrorBase, major, minor, testEvent, testError;
    if (!XDamageQueryExtension(dpy, &damageEventBase, &damageErrorBase)) {
        fail("the X server has no DAMAGE extension");
    }
    XDamageQueryVersion(dpy, &major, &minor);
    if (!XTestQueryExtension(dpy, &testEvent, &testError, &major, &minor)) {
        fail("the X server has no XTEST extension");
    }
    root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);
    fcntl(ConnectionNumber(dpy), F_SETFD, FD_CLOEXEC);

    const double startedAt = nowMs();
    child = fork();
    if (child < 0) {
        fail("fork: %s", strerror(errno));
    }
    if (child == 0) {
        /* Its own process group, so that a stuck run can be ended whole. */
        setpgid(0, 0);
        execvp(argv[first], argv + first);
        fprintf(stderr, "xwatch: cannot start %s: %s\n", argv[first], strerror(errno));
        _exit(127);
    }
    setpgid(child, child);

    if (!pumpUntil(mainMapped, 10000)) {
        fail("the main window did not map");
    }
    const double mappedAt = find(mainWindow)->mappedAt;
    if (!pumpUntil(mainPainted, 10000)) {
        fail("the main window was not painted");
    }
    const double paintedAt = find(mainWindow)->firstDamageAt;

    settle(200);
    keyReleasedAt = click(keyX, keyY);
    if (!pumpUntil(keyRepainted, 5000)) {
        fail("the key target did not repaint");
    }

    settle(150);
    dialogPhase = 1;
    const double dialogClickedAt = click(dialogX, dialogY);
    if (!pumpUntil(dialogMapped, 5000)) {
        fail("the dialog did not map");
    }
    if (!pumpUntil(dialogPainted, 5000)) {
        fail("the dialog was not painted");
    }
    const struct tracked *dialog = find(dialogWindow);
    if (mapsPath != NULL) {
        writeMaps(mapsPath);
    }

    settle(100);
    closeWindow(dialogWindow);
    if (!pumpUntil(dialogClosed, 5000)) {
        fail("the dialog did not close");
    }
    settle(50);
    closeWindow(mainWindow);
    if (!pumpUntil(programEnded, 5000)) {
        fail("the program did not end when its window was closed");
    }
    if (!WIFEXITED(childStatus) || WEXITSTATUS(childStatus) != 0) {
        fail("the program ended with status 0x%x", childStatus);
    }

    printf("startup_map=%.3f startup_paint=%.3f key=%.3f dialog_map=%.3f dialog_paint=%.3f "
           "maxrss_kb=%ld\n",
           mappedAt - startedAt, paintedAt - startedAt, keyRepaintedAt - keyReleasedAt,
           dialog->mappedAt - dialogClickedAt, dialog->firstDamageAt - dialogClickedAt,
           childUsage.ru_maxrss);
    XCloseDisplay(dpy);
    return 0;
}
