# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Times the page against the floor in headless Chromium: from the start of the navigation to
the form shown and taking input (its first button focused and a frame drawn), and from the
click on the check button to the verdict dialog shown. Each run starts a fresh browser with a
fresh profile, so nothing is cached and no service worker answers. Prints medians with minimum
and maximum, and the page's over the floor's. Not a test: it judges nothing."""

import gzip
import os
import pathlib
import statistics
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "web"))
from pagedriver import PageServer, start_browser, stop_browser  # noqa: E402

# Set before any script of the page runs: when the focus first lands on a button, and when
# a dialog opens, note the time once the next frame has been drawn.
PROBE = """
window.torviBench = {};
function afterNextFrame(name) {
    requestAnimationFrame(function () {
        setTimeout(function () { window.torviBench[name] = performance.now(); }, 0);
    });
}
document.addEventListener("focusin", function (event) {
    if (!("shown" in window.torviBench) && event.target.tagName === "BUTTON") {
        afterNextFrame("shown");
    }
}, true);
document.addEventListener("mousedown", function (event) {
    window.torviBench.pressed = event.timeStamp;
}, true);
new MutationObserver(function (changes) {
    for (var i = 0; i < changes.length; i++) {
        if (changes[i].target.open && !("dialog" in window.torviBench)) {
            afterNextFrame("dialog");
        }
    }
}).observe(document, {subtree: true, attributes: true, attributeFilter: ["open"]});
"""


def wait_for(driver, key):
    for _ in range(2000):
        value = driver.execute_script("return window.torviBench && window.torviBench[arguments[0]]",
                                      key)
        if value is not None:
            return value
        time.sleep(0.005)
    raise RuntimeError("no %s seen" % key)


def one_run(url, button):
    driver = start_browser()
    try:
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": PROBE})
        driver.get(url)
        shown = wait_for(driver, "shown")
        driver.find_element("id", button).click()
        opened = wait_for(driver, "dialog")
        pressed = wait_for(driver, "pressed")
        return shown, opened - pressed
    finally:
        stop_browser(driver)


def summary(values):
    return statistics.median(values), min(values), max(values)


def main():
    page_dir = pathlib.Path(os.environ["TORVI_PAGE_DIR"])
    floor_dir = pathlib.Path(__file__).resolve().parent / "floor"
    runs = int(os.environ.get("BENCH_RUNS", "21"))

    print("Transfer size, gzip -9 as a server would send it:")
    total = 0
    for name in ("index.html", "torvi4islem.js", "torvi4islem.css"):
        raw = (page_dir / name).read_bytes()
        packed = len(gzip.compress(raw, 9))
        if name != "torvi4islem.css":
            total += packed
        print("  %-16s %7d bytes, %6d compressed" % (name, len(raw), packed))
    print("  HTML + script + WebAssembly: %.1f KiB compressed (target at most 150 KiB)"
          % (total / 1024))

    page_server = PageServer(str(page_dir))
    floor_server = PageServer(str(floor_dir))
    ours = {"shown": [], "dialog": []}
    floor = {"shown": [], "dialog": []}
    try:
        for _ in range(runs):
            # Turn about, so that a drift of the machine falls on both alike.
            shown, dialog = one_run(page_server.url, "bDogruMu")
            ours["shown"].append(shown)
            ours["dialog"].append(dialog)
            shown, dialog = one_run(floor_server.url, "button")
            floor["shown"].append(shown)
            floor["dialog"].append(dialog)
    finally:
        page_server.stop()
        floor_server.stop()

    print("Headless Chromium, %d runs each, milliseconds: median (min..max)" % runs)
    for key, what in (("shown", "navigation to form shown and taking input"),
                      ("dialog", "click on DOĞRU MU? to verdict dialog shown")):
        o, f = summary(ours[key]), summary(floor[key])
        print("  %s:" % what)
        print("    page  %7.1f (%.1f..%.1f)" % o)
        print("    floor %7.1f (%.1f..%.1f)" % f)
        print("    ratio %7.2f" % (o[0] / f[0]))


if __name__ == "__main__":
    main()
