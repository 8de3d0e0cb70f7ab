# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page in a pupil's hand, in Chromium's device emulation with touch: on a phone held
upright the same controls in a column that fills the screen, each a finger's size, every text
large enough that a focused box zooms nothing, the whole form in one screen, the drill by taps;
held sideways, on a tablet and with a mouse, the window as it is."""

import unittest

from pagedriver import CONTROLS, FORM, RIGHT, PageTest

TARGET = FORM["touchTargetPixels"]
FONT = FORM["phoneFontPixels"]

UPRIGHT = {
    "small phone": (360, 640),
    "phone": (375, 667),
    "large phone": (412, 915),
}

# width, height, touch: the screens that keep the window.
WINDOW_SCREENS = {
    "small phone sideways": (640, 360, True),
    "phone sideways": (667, 375, True),
    "large phone sideways": (915, 412, True),
    "tablet upright": (768, 1024, True),
    "narrow desktop window": (360, 640, False),
}

# The controls a finger presses: keys, "C", the radio buttons by their labels, the check.
TARGETS = [name for name, control in CONTROLS.items()
           if control["kind"] in ("button", "radioButton")]

# Every element's own text, with its computed size: the text nodes of the window and the
# dialogs, and the boxes' text.
TEXT_SIZES = """
var out = [];
var roots = [document.querySelector('.window')].concat(
    Array.from(document.querySelectorAll('dialog[open]')));
roots.forEach(function (root) {
    var walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
    for (var node = walker.nextNode(); node; node = walker.nextNode()) {
        if (node.textContent.trim()) {
            out.push([node.textContent.trim(),
                      parseFloat(getComputedStyle(node.parentElement).fontSize)]);
        }
    }
    root.querySelectorAll('input[type=text]').forEach(function (e) {
        out.push([e.id, parseFloat(getComputedStyle(e).fontSize)]);
    });
});
return out;
"""

RECTANGLES = """
var out = {};
document.querySelectorAll('[data-control]').forEach(function (e) {
    var r = e.getBoundingClientRect();
    out[e.dataset.control] = [r.left, r.top, r.right, r.bottom];
});
var w = document.querySelector('.window').getBoundingClientRect();
return {rects: out, window: [w.left, w.top, w.right, w.bottom],
        width: innerWidth, height: innerHeight,
        scrollWidth: document.documentElement.scrollWidth,
        scrollHeight: document.documentElement.scrollHeight};
"""


class PhoneTest(PageTest):

    def emulate(self, width, height, touch=True):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 2, "mobile": touch})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {
            "enabled": touch, "maxTouchPoints": 5 if touch else 1})
        self.page.open(self.server.url)

    def tearDown(self):
        super().tearDown()
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})

    def tap_at(self, x, y):
        point = [{"x": x, "y": y, "radiusX": 2, "radiusY": 2, "force": 1, "id": 1}]
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": "touchStart", "touchPoints": point})
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": "touchEnd", "touchPoints": []})

    def tap(self, name):
        """A finger's tap on the middle of the control's box."""
        self.tap_at(*self.page.script(
            "var r = document.querySelector('[data-control=\"' + arguments[0] + '\"]')"
            ".getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2];",
            name))

    def open_dialog_boxes(self):
        return self.page.script(
            "var d = document.querySelector('dialog[open]'), b = d.querySelector('button');"
            "return [d.getBoundingClientRect().toJSON(), b.getBoundingClientRect().toJSON()];")

    def assert_dialog_for_a_finger(self, width):
        dialog, button = self.open_dialog_boxes()
        self.assertAlmostEqual(dialog["left"], 0, delta=0.5)
        self.assertAlmostEqual(dialog["right"], width, delta=0.5)
        self.assertGreaterEqual(button["height"], TARGET - 0.01)
        for text, size in self.page.script(TEXT_SIZES):
            with self.subTest(text=text):
                self.assertGreaterEqual(size, FONT)
        self.tap_at(button["left"] + button["width"] / 2, button["top"] + button["height"] / 2)
        self.page.wait_for_no_dialog()

    def test_every_target_is_a_fingers_size(self):
        for screen, (width, height) in UPRIGHT.items():
            self.emulate(width, height)
            for name in TARGETS:
                with self.subTest(screen, control=name):
                    _, _, w, h = self.page.geometry(name)
                    self.assertGreaterEqual(w, TARGET - 0.01)
                    self.assertGreaterEqual(h, TARGET - 0.01)

    def test_every_text_is_large_enough_to_read_and_to_need_no_zoom(self):
        for screen, (width, height) in UPRIGHT.items():
            self.emulate(width, height)
            for text, size in self.page.script(TEXT_SIZES):
                with self.subTest(screen, text=text):
                    self.assertGreaterEqual(size, FONT)

    def test_the_whole_form_in_one_screen_filling_its_width(self):
        for screen, (width, height) in UPRIGHT.items():
            with self.subTest(screen):
                self.emulate(width, height)
                seen = self.page.script(RECTANGLES)
                self.assertLessEqual(seen["scrollWidth"], width, "sideways scrolling")
                self.assertLessEqual(seen["scrollHeight"], height, "scrolling")
                left, top, right, bottom = seen["window"]
                self.assertAlmostEqual(left, 0, delta=0.5)
                self.assertAlmostEqual(right, width, delta=0.5)
                rects = seen["rects"]
                for name, (l, t, r, b) in rects.items():
                    with self.subTest(screen, control=name):
                        self.assertGreaterEqual(l, -0.01)
                        self.assertGreaterEqual(t, -0.01)
                        self.assertLessEqual(r, width + 0.01)
                        self.assertLessEqual(b, height + 0.01)
                        # Inside its parent, and clear of its siblings.
                        parent = CONTROLS[name]["parent"]
                        if parent in rects:
                            pl, pt, pr, pb = rects[parent]
                            self.assertTrue(pl <= l and pt <= t and r <= pr and b <= pb)
                        for other, control in CONTROLS.items():
                            if other != name and control["parent"] == parent:
                                ol, ot, orr, ob = rects[other]
                                self.assertFalse(l < orr and ol < r and t < ob and ot < b,
                                                 "overlaps " + other)

    def test_the_same_controls_in_the_same_order(self):
        self.emulate(*UPRIGHT["phone"])
        self.assertEqual(self.page.script(
            "return Array.from(document.querySelectorAll('[data-control]'))"
            ".map(e => e.dataset.control)"), list(CONTROLS))

    def test_the_boxes_ask_a_phone_keyboard_for_no_correction_and_allow_a_minus(self):
        for name, control in CONTROLS.items():
            if control["kind"] != "edit":
                continue
            with self.subTest(box=name):
                self.assertEqual(self.page.script(
                    "var e = document.getElementById(arguments[0]);"
                    "return ['inputmode', 'autocapitalize', 'autocorrect', 'spellcheck']"
                    ".map(a => e.getAttribute(a));", name),
                    ["text", "off", "off", "false"])

    def test_a_large_box_fits_its_font_to_its_width_on_the_phone(self):
        self.emulate(*UPRIGHT["small phone"])
        # Up to a dozen digits the text keeps the phone's size; past that the shared fitting rule
        # shrinks it as in the window, down to its own least size.
        for text, least in (("999999", FONT), ("-" + "9" * 11, FONT), ("-" + "9" * 30, 8)):
            with self.subTest(text=text):
                self.page.type_into("eCevap", text)
                size, scroll, client = self.page.script(
                    "var e = document.getElementById('eCevap');"
                    "return [parseFloat(getComputedStyle(e).fontSize), e.scrollWidth,"
                    " e.clientWidth];")
                self.assertLessEqual(scroll, client, "the text does not fit")
                self.assertGreaterEqual(size, least)
                if text == "999999":
                    # The phone's box is wide enough for the table's large font.
                    self.assertEqual(size, CONTROLS["eCevap"]["fontPixels"])

    def test_a_large_box_refits_its_font_when_the_phone_turns(self):
        width, height = UPRIGHT["small phone"]
        self.emulate(width, height)
        self.page.type_into("eCevap", "9" * 10)
        fitted = (
            "var e = document.getElementById('eCevap');"
            "return [parseFloat(getComputedStyle(e).fontSize), e.scrollWidth <= e.clientWidth];")
        upright, fits = self.page.script(fitted)
        self.assertTrue(fits)
        for turned, (w, h) in (("sideways", (height, width)), ("upright", (width, height))):
            with self.subTest(turned):
                self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                    "width": w, "height": h, "deviceScaleFactor": 2, "mobile": True})
                self.page.wait_until(lambda: self.page.script(fitted)[1], 5,
                                     "the text to fit the box " + turned)
                size = self.page.script(fitted)[0]
                if turned == "sideways":
                    self.assertLess(size, upright)
                else:
                    self.assertEqual(size, upright)

    def test_worked_example_by_taps(self):
        for screen, (width, height) in UPRIGHT.items():
            with self.subTest(screen):
                self.emulate(width, height)
                for key in ("b1", "b2", "Button3"):
                    self.tap(key)
                self.assertEqual(self.page.text("eSayi1"), "12")
                self.assertEqual(self.page.text("eSayi2"), "3")
                self.tap("rCarp")
                self.assertTrue(self.page.checked("rCarp"))
                self.tap("rTopla")
                self.assertTrue(self.page.checked("rTopla"))
                self.tap("eCevap")
                self.assertEqual(self.page.focused_name(), "eCevap")
                self.page.keys("15")
                self.tap("bDogruMu")
                dialog = self.page.wait_for_dialog()
                self.assertEqual(dialog["id"], "verdict")
                self.assertEqual(dialog["text"], "CEVABINIZ:15" + RIGHT)
                self.assert_dialog_for_a_finger(width)
                self.assertEqual(self.page.text("eSonuc"), "15")
                self.assertEqual(self.page.text("eDogru"), "1")
                self.assertEqual(self.page.text("eYanlis"), "0")

    def test_a_division_by_zero_and_its_error_box_by_taps(self):
        for screen, (width, height) in UPRIGHT.items():
            with self.subTest(screen):
                self.emulate(width, height)
                self.tap("b1")
                self.tap("rBol")
                self.assertTrue(self.page.checked("rBol"))
                self.tap("bDogruMu")
                dialog = self.page.wait_for_dialog()
                self.assertEqual(dialog["id"], "errorBox")
                self.assertTrue(dialog["icon"])
                self.assert_dialog_for_a_finger(width)

    def test_other_screens_keep_the_window(self):
        for screen, (width, height, touch) in WINDOW_SCREENS.items():
            with self.subTest(screen):
                self.emulate(width, height, touch)
                scale = self.page.script(
                    "return document.querySelector('.window').getBoundingClientRect().width")
                scale /= FORM["clientWidth"] + 6
                self.assertAlmostEqual(scale, min(1, width / (FORM["clientWidth"] + 6)),
                                       delta=0.01)
                for name, control in CONTROLS.items():
                    with self.subTest(screen, control=name):
                        l, t, w, h = self.page.geometry(name)
                        self.assertAlmostEqual(l, control["left"] * scale, delta=1)
                        self.assertAlmostEqual(t, control["top"] * scale, delta=1)
                        self.assertAlmostEqual(w, control["width"] * scale, delta=1)
                        self.assertAlmostEqual(h, control["height"] * scale, delta=1)
                self.assertEqual(self.page.script(
                    "return getComputedStyle(document.getElementById('b1')).fontSize"),
                    "%dpx" % FORM["windowFontPixels"])


if __name__ == "__main__":
    unittest.main()
