# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Times the page against the floor in headless Chromium: from the start of the navigation to
the first contentful paint, to usable (the first click on the first button that takes effect:
"1" reaching the first box, the floor's dialog opening) and to the form shown and taking input
(its first button focused and a frame drawn); and from the click on the check button to the
verdict dialog shown, against the floor's click to its change shown. Each run starts a fresh
browser with a fresh profile, so nothing is cached and no service worker answers. Prints medians
with minimum and maximum, and the page's over the floor's. Not a test: it judges nothing."""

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
// Usable: a click on the first button, tried as often as the page lets a task run, until one
// takes effect.
(function () {
    var channel = new MessageChannel();
    channel.port1.onmessage = function () {
        try {
            var button = document.getElementById(torviBenchButton);
            if (button) {
                button.click();
                if (torviBenchChanged()) {
                    window.torviBench.usable = performance.now();
                    torviBenchUndo();
                    return;
                }
            }
        } catch (error) {
            window.torviBench.errors = (window.torviBench.errors || []).concat(String(error));
        }
        channel.port2.postMessage(0);
    };
    channel.port2.postMessage(0);
})();
new MutationObserver(function (changes) {
    for (var i = 0; i < changes.length; i++) {
        if (changes[i].target.open && window.torviBench.armed &&
            !("dialog" in window.torviBench)) {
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
    raise RuntimeError("no %s seen: %s" % (key, driver.execute_script("return window.torviBench")))


# What the first click on each page's first button changes, and how it is undone before the
# timed click.
PAGE_USABLE = """
var torviBenchButton = "b1";
function torviBenchChanged() { return document.getElementById("eSayi1").value !== ""; }
function torviBenchUndo() {}
"""
FLOOR_USABLE = """
var torviBenchButton = "button";
function torviBenchChanged() { return document.getElementById("dialog").open; }
function torviBenchUndo() { document.getElementById("dialog").close(); }
"""


def one_run(url, button, usable):
    driver = start_browser()
    try:
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                               {"source": usable + PROBE})
        driver.get(url)
        shown = wait_for(driver, "shown")
        ready = wait_for(driver, "usable")
        paint = None
        for _ in range(2000):
            paint = driver.execute_script(
                "var p = performance.getEntriesByName('first-contentful-paint');"
                "return p.length ? p[0].startTime : null;")
            if paint is not None:
                break
            time.sleep(0.005)
        if paint is None:
            raise RuntimeError("no first contentful paint seen")
        # The usable probe's own dialog, if any, is closed: the next one is the timed one.
        driver.execute_script("window.torviBench.armed = true;")
        driver.find_element("id", button).click()
        opened = wait_for(driver, "dialog")
        pressed = wait_for(driver, "pressed")
        return {"paint": paint, "usable": ready, "shown": shown, "dialog": opened - pressed}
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
    keys = ("paint", "usable", "shown", "dialog")
    ours = {key: [] for key in keys}
    floor = {key: [] for key in keys}
    try:
        for _ in range(runs):
            # Turn about, so that a drift of the machine falls on both alike.
            for figures, run in ((ours, one_run(page_server.url, "bDogruMu", PAGE_USABLE)),
                                 (floor, one_run(floor_server.url, "button", FLOOR_USABLE))):
                for key in keys:
                    figures[key].append(run[key])
    finally:
        page_server.stop()
        floor_server.stop()

    print("Headless Chromium, %d runs each, milliseconds: median (min..max)" % runs)
    for key, what, target in (
            ("paint", "navigation to first contentful paint", 1.2),
            ("usable", "navigation to usable (a click on 1 reaching the first box)", 1.5),
            ("shown", "navigation to form shown and taking input", None),
            ("dialog", "click on DO\u011eRU MU? to verdict dialog shown", 1.5)):
        o, f = summary(ours[key]), summary(floor[key])
        print("  %s:" % what)
        print("    page  %7.1f (%.1f..%.1f)" % o)
        print("    floor %7.1f (%.1f..%.1f)" % f)
        print("    ratio %7.2f%s" % (o[0] / f[0],
                                     "" if target is None else " (target at most %.1f)" % target))


if __name__ == "__main__":
    main()
