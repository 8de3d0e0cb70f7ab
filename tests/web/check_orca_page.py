# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca says, step by step, as a blind pupil works the page with the keyboard.

    check_orca_page.py firefox|chromium BROWSER_PROGRAM WORK_FOLDER [--record]

Serves the page from 127.0.0.1, starts the browser on it with a profile in the work folder,
where Orca's debug log is (run-orca.sh starts Orca first), and presses real keys (xdotool,
through the X server's test extension, as a keyboard does). What Orca says at each step is read
off its log (tests/lib/orca_speech.py) and must be exactly the step's lines, or pass the step's
test of them. Prints "ok:" or "FAIL:" lines, or with --record what each step heard; the exit
code is the number of failed steps."""

import json
import os
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
import orca_speech  # noqa: E402
from pagedriver import FORM, RIGHT, TITLE, PageServer  # noqa: E402

WINDOW_SECONDS = 30.0  # the longest wait for the browser's window
# A step is over once Orca has been quiet this long; a shorter wait than the Qt program's, since
# a step that is not yet over when its speech is only begun waits on regardless.
QUIET_SECONDS = 0.8
SETTLE_SECONDS = 2.0  # how long Orca is to be quiet after naming the window, before the keys

FIREFOX_PREFERENCES = {
    # Nothing but the page: no first-run, default-browser or update pages, no crash restore.
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "startup.homepage_welcome_url": "",
    "startup.homepage_welcome_url.additional": "",
    "browser.aboutwelcome.enabled": False,
    "browser.sessionstore.resume_from_crash": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "app.update.auto": False,
    "app.normandy.enabled": False,
    # Nothing fetched from elsewhere behind the test's back.
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "browser.safebrowsing.downloads.enabled": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "extensions.getAddons.cache.enabled": False,
    "extensions.update.enabled": False,
    "browser.discovery.enabled": False,
    "browser.newtabpage.enabled": False,
    "media.gmp-manager.url": "",
    "browser.region.network.url": "",
    "network.dns.disablePrefetch": True,
}


def firefox_command(program, profile, url):
    os.makedirs(profile)
    with open(os.path.join(profile, "user.js"), "w", encoding="utf-8") as prefs:
        for name, value in FIREFOX_PREFERENCES.items():
            written = ('"%s"' % value) if isinstance(value, str) else str(value).lower()
            prefs.write('user_pref("%s", %s);\n' % (name, written))
    return [program, "--no-remote", "--new-instance", "--profile", profile, "--kiosk", url]


def chromium_command(program, profile, url):
    # No offer to translate the Turkish page, which would come as an alert of its own.
    os.makedirs(os.path.join(profile, "Default"))
    with open(os.path.join(profile, "Default", "Preferences"), "w", encoding="utf-8") as prefs:
        json.dump({"translate": {"enabled": False}, "intl": {"accept_languages": "tr"}}, prefs)
    command = [program, "--force-renderer-accessibility", "--user-data-dir=" + profile,
               "--no-first-run", "--no-default-browser-check", "--disable-background-networking",
               "--disable-component-update", "--disable-sync", "--disable-default-apps",
               "--disable-gpu", "--password-store=basic", "--ozone-platform=x11",
               "--disable-features=Translate", "--lang=tr",
               "--kiosk", url]
    if os.geteuid() == 0:
        command.insert(1, "--no-sandbox")
    return command


def browser_window():
    """The browser's window showing the page, by its title, once it is there."""
    deadline = time.monotonic() + WINDOW_SECONDS
    while time.monotonic() < deadline:
        found = subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", FORM["formCaption"]],
            capture_output=True, text=True)
        for window in found.stdout.split():
            return window
        time.sleep(0.1)
    raise RuntimeError("no window of the browser shows the page")


# Orca's key pressed twice, which it takes as one double press only when the two come quickly.
STICKY_FOCUS_MODE = "sticky focus mode"


def press(action):
    if action is None:
        return
    if action == STICKY_FOCUS_MODE:
        subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "20", "Insert+a",
                        "Insert+a"], check=True)
        return
    subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "80"] + action, check=True)


def key(digit):
    return ["%s push button." % digit]


# The arrows select the radio button they reach.
def radio(caption):
    return ["%s." % caption, "selected radio button"]


def box(name, text=""):
    return ["%s entry %s selected." % (name, text) if text else "%s entry." % name]


# Orca says "Text unselected." as a box whose text the browser selected loses the focus, or
# does not, by the order in which the browser's selection and focus events come: nothing the
# page decides, so it is left out.
IGNORED = ("Text unselected.",)


def said_nothing_stale(said):
    """Nothing that the live region held before: no box's name and text said as news."""
    return not any(line.startswith(("SAYI1 ", "SAYI2 ")) for line in said)


def steps(browser):
    """(what is done, the keys pressed, what Orca says) in the order a pupil goes: the numbers
    built with the keypads and the whole Tab cycle, the answer typed, the "C" buttons told
    apart, the check and its verdict, the boxes cleared, then a division by zero. None for what
    is said is listened to and not checked; a function tests what was said."""
    firefox = browser == "firefox"
    c1 = ["SAYI1 kutusunu bo\u015falt\u0131r push button."]
    c2 = ["SAYI2 kutusunu bo\u015falt\u0131r push button."]
    check = ["DO\u011eRU MU? push button."]

    # A dialog holds the focus as it opens, and Orca reads it: its caption and message, once.
    def dialog(message):
        return ["%s %s" % (TITLE, message)]

    # Chromium's Orca tells the main landmark's edge, once the page is back in its tree.
    left_main = [] if firefox else ["leaving main content."]
    entered_main = [] if firefox else ["main content"]
    closed = entered_main + check

    # Where the focus has been on OK, the button of a dialog now gone, Chromium's Orca says
    # nothing of the focus back on DOĞRU MU?; Firefox's says it.
    def closed_from_ok_in_chromium(said):
        """nothing stale"""
        return said_nothing_stale(said)

    closed_from_ok = check if firefox else closed_from_ok_in_chromium
    return [
        # The browser's window and the page's loading, which Orca tells in its own time: until it
        # has named the window and been quiet a while, the page is not yet its.
        ("start", None, orca_speech.Settled(
            lambda said: any(line.startswith(FORM["formCaption"]) and line.endswith(" frame.")
                             for line in said), SETTLE_SECONDS, WINDOW_SECONDS)),
        # A form is worked in focus mode: the keys go to the page, not to Orca's browsing.
        ("orca+a twice: sticky focus mode", STICKY_FOCUS_MODE,
         ["Focus mode", "Focus mode is sticky."]),
        ("space on 1", ["space"], ["SAYI1 1"]),
        ("right arrow to 2", ["Right"], key(2)),
        ("space on 2", ["space"], ["SAYI1 12"]),
    ] + [
        ("tab to %s" % digit, ["Tab"], key(digit)) for digit in "34567890"
    ] + [
        ("tab to the second keypad", ["Tab"], ["leaving panel.", "[ SAYI 2 ] panel."] + key(1)),
        ("right arrow to 2", ["Right"], key(2)),
        ("right arrow to 3", ["Right"], key(3)),
        ("enter on 3", ["Return"], ["SAYI2 3"]),
    ] + [
        ("tab to %s" % digit, ["Tab"], key(digit)) for digit in "4567890"
    ] + [
        ("tab to the operations", ["Tab"],
         ["leaving panel.", "leaving panel.", "[ \u0130\u015eLEM ] panel."] + radio("+ TOPLA")),
        ("down arrow to - \u00c7IKAR", ["Down"], radio("- \u00c7IKAR")),
        ("down arrow to x \u00c7ARP", ["Down"], radio("x \u00c7ARP")),
        ("down arrow to / B\u00d6L", ["Down"], radio("/ B\u00d6L")),
        ("down arrow round to + TOPLA", ["Down"], radio("+ TOPLA")),
        ("tab to SAYI1 holding 12", ["Tab"], ["leaving panel."] + box("SAYI1", "12")),
        ("tab to SAYI2 holding 3", ["Tab"], box("SAYI2", "3")),
        ("tab to DO\u011eRU CEVAP", ["Tab"], box("DO\u011eRU CEVAP")),
        ("tab to DO\u011eRU MU?", ["Tab"], check),
        ("tab to Do\u011fru", ["Tab"], box("Do\u011fru")),
        ("tab to Yanl\u0131\u015f", ["Tab"], box("Yanl\u0131\u015f")),
        ("tab to CEVABIN", ["Tab"], box("CEVABIN")),
        ("type 15", ["1", "5"], []),
        ("tab to the first C", ["Tab"], c1),
        ("tab to the second C", ["Tab"], c2),
        ("tab round to 1", ["Tab"], ["[ SAYILAR ] panel.", "[ SAYI 1 ] panel."] + key(1)),
        ("shift+tab to the second C", ["shift+Tab"], ["leaving panel.", "leaving panel."] + c2),
        ("shift+tab to the first C", ["shift+Tab"], c1),
        ("shift+tab to CEVABIN holding 15", ["shift+Tab"], box("CEVABIN", "15")),
        ("shift+tab to Yanl\u0131\u015f", ["shift+Tab"], box("Yanl\u0131\u015f")),
        ("shift+tab to Do\u011fru", ["shift+Tab"], box("Do\u011fru")),
        ("shift+tab to DO\u011eRU MU?", ["shift+Tab"], check),
        ("space on DO\u011eRU MU?: 12 + 3 answered 15", ["space"], dialog("CEVABINIZ:15" + RIGHT)),
        ("enter closes the verdict", ["Return"], closed),
        # Focus mode is still sticky: the first press leaves it, the second makes it so again.
        ("orca+a twice again", STICKY_FOCUS_MODE, ["Browse mode", "Focus mode is sticky."]),
        ("tab to Do\u011fru holding 1", ["Tab"], box("Do\u011fru", "1")),
        ("tab to Yanl\u0131\u015f holding 0", ["Tab"], box("Yanl\u0131\u015f", "0")),
        ("tab to CEVABIN holding 15", ["Tab"], box("CEVABIN", "15")),
        ("tab to the first C", ["Tab"], c1),
        ("space on the first C", ["space"], ["SAYI1 bo\u015f"]),
        ("tab to the second C", ["Tab"], c2),
        ("space on the second C", ["space"], ["SAYI2 bo\u015f"]),
        ("shift+tab to the first C", ["shift+Tab"], c1),
        ("shift+tab to CEVABIN", ["shift+Tab"], box("CEVABIN", "15")),
        ("shift+tab to Yanl\u0131\u015f", ["shift+Tab"], box("Yanl\u0131\u015f", "0")),
        ("shift+tab to Do\u011fru", ["shift+Tab"], box("Do\u011fru", "1")),
        ("shift+tab to DO\u011eRU MU?", ["shift+Tab"], check),
        ("shift+tab to DO\u011eRU CEVAP holding 15", ["shift+Tab"],
         box("DO\u011eRU CEVAP", "15")),
        ("shift+tab to the emptied SAYI2", ["shift+Tab"], box("SAYI2")),
        ("shift+tab to the emptied SAYI1", ["shift+Tab"], box("SAYI1")),
        ("shift+tab to the operations", ["shift+Tab"],
         left_main + ["[ \u0130\u015eLEM ] panel."] + radio("+ TOPLA")),
        ("up arrow round to / B\u00d6L", ["Up"], radio("/ B\u00d6L")),
        ("tab to the emptied SAYI1", ["Tab"], ["leaving panel."] + entered_main + box("SAYI1")),
        ("tab to the emptied SAYI2", ["Tab"], box("SAYI2")),
        ("tab to DO\u011eRU CEVAP holding 15", ["Tab"], box("DO\u011eRU CEVAP", "15")),
        ("tab to DO\u011eRU MU?", ["Tab"], check),
        ("space on DO\u011eRU MU?: 0 / 0", ["space"], dialog("Division by zero.")),
        ("tab to OK", ["Tab"], ["OK push button."]),
        ("enter on OK closes the error box", ["Return"], closed_from_ok),
    ]


def main():
    browser, program, workdir = sys.argv[1:4]
    record = "--record" in sys.argv[4:]
    server = PageServer()
    make = firefox_command if browser == "firefox" else chromium_command
    command = make(program, os.path.join(workdir, browser + "-profile"), server.url)
    with open(os.path.join(workdir, "browser.log"), "wb") as output:
        process = subprocess.Popen(command, stdout=output, stderr=subprocess.STDOUT,
                                   start_new_session=True)
    try:
        window = browser_window()
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        failures = orca_speech.run_steps(os.path.join(workdir, "orca.log"), steps(browser),
                                          press, record, QUIET_SECONDS, IGNORED)
    finally:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            pass
        # What it started and left behind, by the group it was started in.
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        process.wait()
        server.stop()
    if failures:
        with open(os.path.join(workdir, "browser.log"), "rb") as output:
            print("browser output (last lines):")
            print(output.read()[-3000:].decode("utf-8", "replace"))
    return min(failures, 100)


if __name__ == "__main__":
    sys.exit(main())
