// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt ends the process with abort() when it cannot start, for instance without a display. These
// turn that into a clear message and exit code 1.

// Until the event loop runs, a fatal Qt message prints what went wrong and ends with code 1.
void installStartupGuard();

// Reports an error that stopped the start-up, in a box where one can be shown, and on stderr.
void reportStartupError(const char *message);
