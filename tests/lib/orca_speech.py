# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca says, read off its debug log step by step, for the screen reader tests of every
front-end (tests/lib/orca-lib.sh starts Orca with that log).

Each step does its action (keys pressed) and listens until Orca has been quiet for a moment;
what Orca said since is the log's "SPEECH OUTPUT" lines and must be exactly the step's lines."""

import re
import time

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{")
QUIET_SECONDS = 1.0  # a step is over once Orca has said nothing for this long after speaking
FIRST_WORD_SECONDS = 15.0  # the longest wait for the first word of a step that says something
SILENCE_SECONDS = 3.0  # how long a step that should say nothing is listened to


def speech_since(log, offset):
    """The lines Orca has said after that point of its log, and the new end of the log."""
    log.seek(offset)
    data = log.read()
    end = data.rfind(b"\n") + 1
    lines = []
    for line in data[:end].decode("utf-8", "replace").splitlines():
        match = SPOKEN.search(line)
        if match:
            lines.append(match.group(1))
    return lines, offset + end


def heard(log, offset, act, silent, quiet=QUIET_SECONDS):
    """Does the step's action and gathers what Orca says until it has been quiet a while."""
    act()
    said = []
    started = time.monotonic()
    last = started
    while True:
        time.sleep(0.1)
        lines, offset = speech_since(log, offset)
        now = time.monotonic()
        if lines:
            said += lines
            last = now
        elif said and now - last >= quiet:
            break
        elif not said and now - started >= (SILENCE_SECONDS if silent else FIRST_WORD_SECONDS):
            break
    return said, offset


def run_steps(log_path, steps, act, record, quiet=QUIET_SECONDS):
    """Runs the (what, action, expected) steps, act(action) doing each action; prints "ok:" or
    "FAIL:" lines, or with record what each step heard. Returns the number of failed steps."""
    failures = 0
    with open(log_path, "rb") as log:
        offset = 0
        for what, action, expected in steps:
            said, offset = heard(log, offset, lambda: act(action), not expected, quiet)
            if record:
                print("%s: %r" % (what, said), flush=True)
            elif said == expected:
                print("ok: %s: %s" % (what, " | ".join(said)), flush=True)
            else:
                print("FAIL: %s: Orca said %r, expected %r" % (what, said, expected), flush=True)
                failures += 1
    return failures
