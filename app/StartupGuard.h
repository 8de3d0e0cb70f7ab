#pragma once

// Qt ends the process with abort() when it cannot start, for instance without a display. These
// turn that into a clear message and exit code 1.

// True when a display can be expected: a platform is named, or an X11 or Wayland display is set.
bool displayLooksAvailable();

// Until the event loop runs, a fatal Qt message prints what went wrong and ends with code 1.
void installStartupGuard();

// Reports an error that stopped the start-up, in a box where one can be shown, and on stderr.
void reportStartupError(const char *message);
