# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Long answers on the page in Chromium: the table of answers in tests/long-answers.txt, each of
10,000 and of 100,000 code units, pasted into the answer box, checked and the verdict closed.
Each step is timed until the frame that shows its outcome and compared with itself at the other
length and with the same step for the table's first answer, "a" repeated, in the same browser:
a step whose cost grew with the square of the length would take a hundred times as long for ten
times the text, and a hundred times the baseline's at 100,000 or more. No absolute time is
asserted. The longest verdicts stay inside the viewport, caption and OK button
in view."""

import os
import time
import unittest

from selenium.webdriver.common.keys import Keys

from pagedriver import WRONG, PageTest

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "long-answers.txt")
SHORTER, LONGER = 10000, 100000
TRIES = 3
# Ten times the text costs at most about ten times the time, where a cost growing with the square
# of the length takes a hundred times; and no kind costs more than some times the baseline, as
# fonts differ (Firefox's own text box draws an emoji at twenty times the cost of an "a"), where
# a square at 100,000 is a hundred times the baseline or more.
MOST_GROWTH = 20
MOST_TIMES_THE_BASELINE = 40
# A step of a few milliseconds is the browser's round trip, not the text's.
FLOOR = 0.005


def answer_table():
    kinds = []
    with open(TABLE, encoding="utf-8") as table:
        for line in table:
            line = line.rstrip("\n")
            if line.startswith("#") or "\t" not in line:
                continue
            name, unit = line.split("\t", 1)
            kinds.append((name, unit))
    return kinds


def repeated_to(unit, length):
    """The unit repeated to exactly that many UTF-16 code units."""
    units = unit.encode("utf-16-le")
    whole = units * (length * 2 // len(units) + 1)
    return whole[:length * 2].decode("utf-16-le")


class LongAnswersTest(PageTest):

    def next_frame(self):
        self.driver.execute_async_script(
            "var done = arguments[0];"
            "requestAnimationFrame(function () { setTimeout(done, 0); });")

    def steps(self, answer):
        self.page.open(self.server.url)
        self.page.click("eCevap")
        self.next_frame()
        started = time.monotonic()
        self.driver.execute_cdp_cmd("Input.insertText", {"text": answer})
        self.next_frame()
        take = time.monotonic() - started
        started = time.monotonic()
        self.page.click("bDogruMu")
        self.next_frame()
        verdict = time.monotonic() - started
        shown = self.page.open_dialog()
        self.assertIsNotNone(shown, "no verdict")
        self.assertEqual(shown["text"], "CEVABINIZ:" + answer + WRONG)
        place = self.page.script(
            "var d = document.querySelector('dialog[open]');"
            "var r = d.getBoundingClientRect(), b = d.querySelector('button').getBoundingClientRect();"
            "var c = d.querySelector('.caption').getBoundingClientRect();"
            "return {inside: r.left >= 0 && r.top >= 0 && r.right <= innerWidth &&"
            "                r.bottom <= innerHeight,"
            "        button: b.top >= r.top && b.bottom <= r.bottom && b.left >= r.left &&"
            "                b.right <= r.right,"
            "        caption: c.top >= r.top && c.bottom <= r.bottom && c.height > 0,"
            "        rect: [r.left, r.top, r.width, r.height]};")
        started = time.monotonic()
        self.page.keys(Keys.ENTER)
        self.next_frame()
        close = time.monotonic() - started
        self.assertIsNone(self.page.open_dialog(), "the verdict did not close")
        return {"take": take, "verdict": verdict, "close": close}, place

    def test_every_kind_costs_in_proportion_to_its_length(self):
        self.driver.set_script_timeout(300)
        kinds = answer_table()
        self.assertGreaterEqual(len(kinds), 9)
        figures = {}
        for name, unit in kinds:
            for length in (SHORTER, LONGER):
                answer = repeated_to(unit, length)
                best = None
                for _ in range(TRIES):
                    steps, place = self.steps(answer)
                    if length == LONGER:
                        for part in ("inside", "button", "caption"):
                            self.assertTrue(place[part], "%s: the verdict's %s is not in view, at %s"
                                            % (name, part, place["rect"]))
                    best = steps if best is None else {k: min(best[k], steps[k]) for k in steps}
                figures[name, length] = best
                print("\n%-16s %6d: take %7.1f ms  verdict %7.1f ms  close %7.1f ms"
                      % (name, length, 1000 * best["take"], 1000 * best["verdict"],
                         1000 * best["close"]), end="", flush=True)
        print()
        baseline = kinds[0][0]
        for step in ("take", "verdict", "close"):
            at = lambda kind, length: max(figures[kind, length][step], FLOOR)
            for name, _ in kinds:
                growth = at(name, LONGER) / at(name, SHORTER)
                self.assertLessEqual(growth, MOST_GROWTH,
                                     "%s of %s: %.1f times the time for ten times the text"
                                     % (step, name, growth))
                for length in (SHORTER, LONGER):
                    ratio = at(name, length) / at(baseline, length)
                    self.assertLessEqual(ratio, MOST_TIMES_THE_BASELINE,
                                         "%s of %s: %.1f times the baseline at %d"
                                         % (step, name, ratio, length))


if __name__ == "__main__":
    unittest.main()
