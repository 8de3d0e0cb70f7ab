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


class Settled:
    """What a step expects when it only waits for Orca to settle: until what it said passes the
    test (`reached`), for `timeout` seconds at most, and it has been quiet for `quiet` seconds;
    what it said is not checked."""

    def __init__(self, reached, quiet, timeout):
        self.reached = reached
        self.quiet = quiet
        self.timeout = timeout


def heard(log, offset, act, expected, quiet=QUIET_SECONDS):
    """Does the step's action and gathers what Orca says until it has been quiet a while; while
    what it said is only the beginning of what is expected, a loaded machine's longer pause
    does not end the step."""
    act()
    said = []
    started = time.monotonic()
    last = started
    longest = expected.timeout if isinstance(expected, Settled) else FIRST_WORD_SECONDS
    while True:
        time.sleep(0.1)
        lines, offset = speech_since(log, offset)
        now = time.monotonic()
        if lines:
            said += lines
            last = now
            continue
        if isinstance(expected, Settled):
            unfinished = not expected.reached(said)
            quiet = expected.quiet
        else:
            unfinished = len(said) < len(expected) and said == expected[:len(said)]
        if said and now - last >= quiet and not (unfinished and now - started < longest):
            break
        if not said and now - started >= (longest if expected else SILENCE_SECONDS):
            break
    return said, offset


def run_steps(log_path, steps, act, record, quiet=QUIET_SECONDS, ignored=()):
    """Runs the (what, action, expected) steps, act(action) doing each action; prints "ok:" or
    "FAIL:" lines, or with record what each step heard, as for a step that expects None (it is
    listened to, not checked). A step may expect a test of what was said in place of its lines.
    Lines in `ignored` are left out of what was said. Returns the number of failed steps."""
    failures = 0
    with open(log_path, "rb") as log:
        offset = 0
        for what, action, expected in steps:
            listed = expected if isinstance(expected, (list, Settled)) else []
            said, offset = heard(log, offset, lambda: act(action), listed, quiet)
            said = [line for line in said if line not in ignored]
            if record or expected is None or isinstance(expected, Settled):
                print("%s: %r" % (what, said), flush=True)
            elif said == expected or (callable(expected) and expected(said)):
                print("ok: %s: %s" % (what, " | ".join(said)), flush=True)
            else:
                wanted = (expected.__doc__ or expected.__name__) if callable(expected) else expected
                print("FAIL: %s: Orca said %r, expected %r" % (what, said, wanted), flush=True)
                failures += 1
    return failures
