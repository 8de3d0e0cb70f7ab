# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Long answers on the page in Chromium: the table of answers in tests/long-answers.txt, each of
10,000 and of 100,000 code units, on one page: pasted into the answer box, a digit typed at its
end and deleted again, checked, the verdict scrolled to its end and closed, and the box emptied
for the next. Each step is timed until the frame that shows its outcome and takes at most a
second; where it takes more, the same step in a plain <input> beside ours (the browser's own
control, given the same rule for its text's direction) shows what the browser's own box costs,
and ours takes at most a second more than that. A step is also compared with itself at the other
length and with the same step for the table's first answer, "a" repeated: a step whose cost grew
with the square of the length would take a hundred times as long for ten times the text, and a
hundred times the baseline's at 100,000 or more. The verdict quotes the answer whole, in what it
shows and in its description in the accessibility tree, and the longest verdicts stay inside the
viewport, caption and OK button in view."""

import os
import time
import unittest

from selenium.webdriver.common.keys import Keys

from pagedriver import WRONG, PageTest

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "long-answers.txt")
SHORTER, LONGER = 10000, 100000
STEPS = ("take", "key", "delete", "verdict", "scroll", "close")
# Up to this many tries of a length, the best of each step kept, while a step is over its limit.
TRIES = 3
# A step shows its outcome within this many seconds, or within this much more than the plain box
# takes for the same.
LIMIT = 1.0
# Ten times the text costs at most about ten times the time, where a cost growing with the square
# of the length takes a hundred times; and no kind costs more than some times the baseline, as
# fonts differ (Firefox's own text box draws an emoji at twenty times the cost of an "a"), where
# a square at 100,000 is a hundred times the baseline or more.
MOST_GROWTH = 20
MOST_TIMES_THE_BASELINE = 40
# A step of a few milliseconds is the browser's round trip, not the text's.
FLOOR = 0.005

# The plain box's steps, as ours: the text pasted, a digit typed and deleted, then made inert and
# live again, as a modal dialog makes the page beneath it.
PLAIN_BOX = ("var old = document.getElementById('plainBox'); if (old) old.remove();"
             "var box = document.createElement('input'); box.id = 'plainBox';"
             "box.style.unicodeBidi = 'plaintext'; document.body.appendChild(box); box.focus();")


# The verdict's message scrolled to its end, and whether its end is then in view.
SCROLL_TO_END = ("var body = document.querySelector('dialog[open] .body');"
                 "body.scrollTop = body.scrollHeight;")
END_IN_VIEW = ("var d = document.querySelector('dialog[open]');"
               "var b = d.querySelector('.body').getBoundingClientRect();"
               "var shown = d.querySelector('.pieces') || d.querySelector('.text');"
               "var r = (shown.lastElementChild || shown).getBoundingClientRect();"
               "return r.height > 0 && r.bottom > b.top && r.top < b.bottom;")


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

    def timed(self, act):
        started = time.monotonic()
        act()
        self.next_frame()
        return time.monotonic() - started

    def paste(self, text):
        self.driver.execute_cdp_cmd("Input.insertText", {"text": text})

    def edits(self, answer):
        """Pastes into the focused box, types a digit at its end and deletes it."""
        return {"take": self.timed(lambda: self.paste(answer)),
                "key": self.timed(lambda: self.page.keys("5")),
                "delete": self.timed(lambda: self.page.keys(Keys.BACKSPACE))}

    def steps(self, answer, read_description):
        self.page.click("eCevap")
        self.next_frame()
        times = self.edits(answer)
        self.assertEqual(self.page.text("eCevap"), answer, "the box does not hold the answer")
        times["verdict"] = self.timed(lambda: self.page.click("bDogruMu"))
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
            "        rect: [r.left, r.top, r.width, r.height],"
            "        shown: (d.querySelector('.pieces') || d.querySelector('.text')).textContent};")
        self.assertEqual(place["shown"], shown["text"],
                         "the verdict does not show the answer whole")
        if read_description:
            self.assertEqual(self.accessible_description(), shown["text"],
                             "the dialog's description does not quote the answer whole")
        times["scroll"] = self.timed(lambda: self.page.script(SCROLL_TO_END))
        self.assertTrue(self.page.script(END_IN_VIEW),
                        "the verdict's end is not in view, scrolled to")
        times["close"] = self.timed(lambda: self.page.keys(Keys.ENTER))
        self.assertIsNone(self.page.open_dialog(), "the verdict did not close")
        self.page.script("var box = document.getElementById('eCevap'); box.focus(); box.select();"
                         "document.execCommand('delete');")
        return times, place

    def measure_again(self, figures, name, length, answer):
        """Measures the kind at that length once more; the best of each step counts."""
        again, _ = self.steps(answer, False)
        figures[name, length] = {k: min(figures[name, length][k], again[k]) for k in STEPS}

    @staticmethod
    def growth(figures, name, step):
        """How many times the step's time grows for ten times the text; 0 where it is over the
        limit at either length and so compared with the plain box instead."""
        at = lambda length: max(figures[name, length][step], FLOOR)
        if any(at(length) > LIMIT for length in (SHORTER, LONGER)):
            return 0
        return at(LONGER) / at(SHORTER)

    @staticmethod
    def times_the_baseline(figures, name, baseline, step):
        """The most times the baseline's time the step takes at either length; 0 where it is
        over the limit at either."""
        at = lambda kind, length: max(figures[kind, length][step], FLOOR)
        if any(at(name, length) > LIMIT for length in (SHORTER, LONGER)):
            return 0
        return max(at(name, length) / at(baseline, length) for length in (SHORTER, LONGER))

    def plain_box_steps(self, answer):
        self.page.script(PLAIN_BOX)
        self.next_frame()
        times = self.edits(answer)
        inert = lambda on: self.page.script(
            "document.getElementById('plainBox').inert = arguments[0];", on)
        times["verdict"] = self.timed(lambda: inert(True))
        times["close"] = self.timed(lambda: inert(False))
        self.page.script("document.getElementById('plainBox').remove();")
        return times

    def accessible_description(self):
        """The open dialog's description in the accessibility tree."""
        self.driver.execute_cdp_cmd("Accessibility.enable", {})
        try:
            root = self.driver.execute_cdp_cmd("DOM.getDocument", {"depth": 0})["root"]
            dialog = self.driver.execute_cdp_cmd("DOM.querySelector", {
                "nodeId": root["nodeId"], "selector": "dialog[open]"})["nodeId"]
            found = self.driver.execute_cdp_cmd("Accessibility.getPartialAXTree", {
                "nodeId": dialog, "fetchRelatives": False})["nodes"][0]
            return found.get("description", {}).get("value")
        finally:
            self.driver.execute_cdp_cmd("Accessibility.disable", {})

    def test_every_kind_costs_in_proportion_to_its_length(self):
        self.driver.set_script_timeout(300)
        kinds = answer_table()
        self.assertGreaterEqual(len(kinds), 17)
        figures, plain = {}, {}
        for name, unit in kinds:
            for length in (SHORTER, LONGER):
                answer = repeated_to(unit, length)
                best = None
                for attempt in range(TRIES):
                    steps, place = self.steps(answer, length == LONGER and attempt == 0)
                    if length == LONGER:
                        for part in ("inside", "button", "caption"):
                            self.assertTrue(place[part],
                                            "%s: the verdict's %s is not in view, at %s"
                                            % (name, part, place["rect"]))
                    best = steps if best is None else {k: min(best[k], steps[k]) for k in steps}
                    over = [step for step in STEPS if best[step] > LIMIT]
                    if over and (name, length) not in plain:
                        plain[name, length] = self.plain_box_steps(answer)
                    if all(best[step] <= LIMIT + plain.get((name, length), {}).get(step, 0)
                           for step in STEPS):
                        break
                figures[name, length] = best
                print("\n%-24s %6d: %s" % (name, length, "  ".join(
                    "%s %6.0f ms" % (step, 1000 * best[step]) for step in STEPS)), end="")
                if (name, length) in plain:
                    print("\n%-24s %6d: %s" % ("  the plain box", length, "  ".join(
                        "%s %6.0f ms" % (step, 1000 * plain[name, length][step])
                        for step in STEPS if step in plain[name, length])), end="")
                print("", flush=True)
        baseline = kinds[0][0]
        # A growth past the limit is measured once more before it counts: on a loaded machine one
        # sample of a few tens of milliseconds can be another process's.
        for name, unit in kinds:
            if any(self.growth(figures, name, step) > MOST_GROWTH or
                   self.times_the_baseline(figures, name, baseline, step) > MOST_TIMES_THE_BASELINE
                   for step in STEPS):
                for length in (SHORTER, LONGER):
                    self.measure_again(figures, name, length, repeated_to(unit, length))
                print("\n%-24s measured again: %s" % (name, "  ".join(
                    "%s %.1f times" % (step, self.growth(figures, name, step))
                    for step in STEPS)), flush=True)
        # So is a step past the plain box's time and the limit, both boxes once more: where each
        # takes seconds, one sample of either is as much the other processes' as the browser's,
        # and the best of each is compared.
        for name, unit in kinds:
            for length in (SHORTER, LONGER):
                times = plain.get((name, length))
                if times is None or all(figures[name, length][step] <= LIMIT + times.get(step, 0)
                                        for step in STEPS):
                    continue
                answer = repeated_to(unit, length)
                self.measure_again(figures, name, length, answer)
                plain_again = self.plain_box_steps(answer)
                plain[name, length] = {k: min(times[k], plain_again[k]) for k in times}
                print("\n%-24s %6d measured again: %s" % (name, length, "  ".join(
                    "%s %6.0f ms (plain %6.0f ms)" % (step, 1000 * figures[name, length][step],
                                                      1000 * plain[name, length][step])
                    for step in STEPS if step in plain[name, length])), flush=True)
        for step in STEPS:
            at = lambda kind, length: max(figures[kind, length][step], FLOOR)
            # A step over the limit at either length, where the plain box's own cost allows it,
            # is not compared.
            excused = lambda kind: any(at(kind, length) > LIMIT for length in (SHORTER, LONGER))
            for name, _ in kinds:
                for length in (SHORTER, LONGER):
                    allowed = LIMIT + plain.get((name, length), {}).get(step, 0)
                    self.assertLessEqual(at(name, length), allowed,
                                         "%s of %s at %d: %.2f s, the plain box's %.2f s"
                                         % (step, name, length, at(name, length),
                                            allowed - LIMIT))
                if excused(name):
                    continue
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
